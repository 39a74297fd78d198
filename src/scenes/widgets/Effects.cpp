/*
 * Sets up decorative effects: a turning image driven by an Animator's entry clip, and particle
 * styles that are plain values for AddParticles to hand to a new emitter.
 */
#include "scenes/widgets/Effects.h"

#include "engine/Tweens.h"
#include "ui/Animator.h"

namespace Scenes
{
Image& AddRays(GameObject& parent, Color color, const Spot& spot)
{
    Image& rays = AddImage(parent, "Rays", "Art/Effects/rays", spot, color);
    // As the entry clip, the turn starts at 0 each time the animator is enabled and is killed when
    // it is disabled. A whole turn ends where it began, so at constant speed the loops join
    // without a jerk.
    rays.Object().Add<Animator>().DefineEntry([&object = rays.Object()] {
        return TweenRotate(object, -360, 24).From(0.0f).SetEase(Ease::Linear).SetLoops(Tween::ENDLESS);
    });
    return rays;
}

ParticleEmitter& AddParticles(GameObject& parent, std::string name, ParticleStyle style, const Spot& spot)
{
    return AddObject(parent, std::move(name), spot).Add<ParticleEmitter>(std::move(style));
}

ParticleStyle Confetti(int count)
{
    // The directions fan out 45 degrees to either side of straight up, and gravity then pulls the
    // pieces back.
    return {.sprite = "Art/Effects/confetti",
            .colors = {std::begin(Theme::BRIGHTS), std::end(Theme::BRIGHTS)},
            .burst = count,
            .lifetime = {1.3f, 2.1f},
            .size = {32, 54},
            .speed = {600, 1400},
            .direction = {45, 135},
            .spin = {-420, 420},
            .gravity = 1700};
}

ParticleStyle Sparkles()
{
    return {.sprite = "Art/Effects/spark",
            .colors = {Theme::GOLD, Theme::ORANGE.top, Theme::WHITE},
            .burst = 10,
            .rate = 24,
            .lifetime = {0.6f, 1.0f},
            .size = {36, 72},
            .speed = {160, 380},
            .spin = {-120, 120},
            .growth = 0.4f};
}
} // namespace Scenes
