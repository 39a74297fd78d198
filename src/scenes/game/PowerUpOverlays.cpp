/*
 * Builds the full-screen pictures for the hint, the fan and the bomb. AddOverlay makes the common
 * part, a dimmed screen with rays and a picture on a stage, and an animator with an entry and a
 * "Close" trigger. Each builder then adds an endless movement to its own picture and returns that
 * animator.
 */
#include "scenes/game/PowerUpOverlays.h"

#include "engine/Tweens.h"
#include "scenes/game/GameLayout.h"
#include "scenes/widgets/Effects.h"
#include "ui/Canvas.h"

namespace Scenes
{
namespace
{
constexpr Spot PICTURE{{0, 0}, Vec2{560}};

/// Pops `sprite` in before rays of that colour, and returns its object.
GameObject& AddOverlay(GameObject& object, Sprite sprite, Color light)
{
    object.Fill().Add<Canvas>(GameLayout::CELEBRATION_ORDER);
    CanvasGroup& group = object.Add<CanvasGroup>();
    AddDimmer(object, 0.7f);
    GameObject& stage = AddObject(object, "Stage", GameLayout::BOARD);
    AddRays(stage, light.WithAlpha(0.7f), Inside());

    Animator& animator = object.Add<Animator>();
    animator.DefineEntry([&]() -> Tween {
        return Sequence(object)
            .Append(TweenScale(stage, 1, 0.3f).From(0.0f).SetEase(Ease::OutBack))
            .Join(TweenFade(group, 1, 0.15f).From(0.0f));
    });
    // This runs after AddOverlay has returned. The captured references name scene objects that are
    // still there by then, but the parameters sprite and light are not, so the animations must not
    // use them.
    animator.DefineTrigger("Close", [&]() -> Tween {
        return Sequence(object)
            .Append(TweenFade(group, 0, 0.25f).SetEase(Ease::InQuad))
            .Join(TweenScale(stage, 0, 0.25f).SetEase(Ease::InBack));
    });
    return AddImage(stage, "Picture", std::move(sprite), PICTURE).Object();
}
} // namespace

Animator& BuildHintOverlay(GameObject& object)
{
    GameObject& bulb = AddOverlay(object, "Art/Overlays/hint", Theme::GOLD);
    // Swings between -7 and 7 degrees, turning back at each end.
    TweenRotate(bulb, 7, 0.3f).From(-7.0f).SetLoops(Tween::ENDLESS, LoopType::Yoyo);
    // AddOverlay has put the animator on this object, so the pointer is not null.
    return *object.Get<Animator>();
}

Animator& BuildFanOverlay(GameObject& object)
{
    GameObject& fan = AddOverlay(object, "Art/Overlays/fan_base", Theme::GREEN.top);
    GameObject& blades = AddImage(fan, "Blades", "Art/Overlays/fan_blades", PICTURE).Object();
    // A full turn ends where it began, and the even speed hides the seam between loops.
    TweenRotate(blades, -360, 0.4f).SetEase(Ease::Linear).SetLoops(Tween::ENDLESS);
    return *object.Get<Animator>();
}

Animator& BuildBombOverlay(GameObject& object)
{
    GameObject& bomb = AddOverlay(object, "Art/Overlays/bomb", Theme::RED.top);
    // The pulse scales the picture and not the stage, whose scale belongs to the entry and the
    // closing.
    TweenScale(bomb, 1.12f, 0.14f).SetLoops(Tween::ENDLESS, LoopType::Yoyo);
    return *object.Get<Animator>();
}
} // namespace Scenes
