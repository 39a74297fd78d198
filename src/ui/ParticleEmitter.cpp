/*
 * Simulates particles by age alone: position, size and alpha are computed from it when painting,
 * so Update only adds time. Spawn fixes each particle's random values, and Retire removes those
 * whose time is over and reports the attracted ones. Play, Emit and the steady flow all go through
 * Spawn.
 */
#include "ui/ParticleEmitter.h"

#include "engine/Easing.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "ui/paint/Painter.h"

#include <algorithm>

namespace
{
float Draw(Vec2 range)
{
    return Random().Range(range[0], range[1]);
}
} // namespace

void ParticleEmitter::Play()
{
    _flowing = _style.rate > 0;
    Emit(_style.burst);
}

void ParticleEmitter::Emit(int count)
{
    for (int i = 0; i < count; ++i)
        Spawn(_style.stagger * static_cast<float>(i));
    // An inactive emitter would not age its particles, so they are retired at once and their
    // arrivals still reported.
    if (!IsActiveAndEnabled())
        Retire(true);
}

void ParticleEmitter::Update()
{
    // The fraction owed carries over between frames: a rate of 30 at 60 frames a second adds 0.5
    // each time and sends a particle every second frame.
    if (_flowing)
        for (_owed += _style.rate * Time::Delta(); _owed >= 1; --_owed)
            Spawn(0);
    if (_particles.empty())
        return;

    for (Particle& particle : _particles)
        particle.age += Time::Delta();
    // Comes before Retire, so the frame that loses the last particle is redrawn too.
    Object().Invalidate();
    Retire(false);
}

void ParticleEmitter::OnDisable()
{
    Stop();
    Retire(true);
}

void ParticleEmitter::Paint(Painter& painter, const Rect& /*rect*/)
{
    if (_particles.empty() || !_style.sprite)
        return;

    const Affine& worldToScreen = Runtime::Current().WorldToScreen();
    const Region& region = painter.Cache().GetSprite(_style.sprite, _style.size[1] * worldToScreen.Scale());
    for (const Particle& particle : _particles)
    {
        if (particle.age < 0)
            continue;
        const float life = particle.age / particle.lifetime;
        // Particles grow to full size within their first twelfth of a second.
        const float appearing = std::min(particle.age * 12, 1.0f);
        const float size = particle.size * appearing * (1 + (_style.growth - 1) * life);
        // Fades over the last third of life: at 0.9 the alpha is 0.3. Attracted particles stay
        // opaque until they arrive.
        const float alpha = particle.attracted ? 1 : std::min((1 - life) * 3, 1.0f);
        const Color color = particle.color * GetColor().WithAlpha(GetAlpha() * alpha);
        painter.SetTransform(worldToScreen * Affine::Compose(PositionOf(particle), particle.spin * particle.age, 1));
        // The size is the width; the height follows the sprite's proportions.
        painter.Draw(region, Rect::Around(Vec2{0}, region.size * (size / region.size.x)), {color, color});
    }
}

void ParticleEmitter::Spawn(float delay)
{
    // One draw a statement: the order within an expression is the compiler's choice.
    const Rect area = Object().LocalRect();
    const float x = Draw({area.min.x, area.max.x});
    const float y = Draw({area.min.y, area.max.y});
    const Vec2 heading = Direction(Draw(_style.direction));
    // A braced list is evaluated from left to right, so these draws keep their order as well. The
    // least lifetime prevents a division by zero in Paint, and the world-space origin keeps a
    // particle from following its emitter.
    _particles.push_back({.age = -delay,
                          .lifetime = std::max(Draw(_style.lifetime), 0.01f),
                          .origin = Object().ToWorld().Apply(Vec2{x, y}),
                          .velocity = heading * Draw(_style.speed),
                          .size = Draw(_style.size),
                          .spin = Draw(_style.spin),
                          .color = _style.colors.empty() ? Color{} : Random().Pick(_style.colors),
                          .attracted = static_cast<bool>(_attractor),
                          .attractor = _attractor});
}

void ParticleEmitter::Retire(bool all)
{
    // They leave the list before anyone hears of it, since a handler may well emit or deactivate.
    int arrivals = 0;
    std::erase_if(_particles, [&](const Particle& particle) {
        const bool over = all || particle.age >= particle.lifetime;
        // Goes by the flag and not the reference, so an arrival counts even if the attractor is no
        // longer set.
        arrivals += over && particle.attracted;
        return over;
    });
    for (; arrivals > 0; --arrivals)
        onArrived.Raise();
}

Vec2 ParticleEmitter::PositionOf(const Particle& particle) const
{
    const float t = particle.age;
    const Vec2 free = particle.origin + particle.velocity * t - Vec2{0, _style.gravity * t * t / 2};
    if (!particle.attractor)
        return free;
    // Blends from free flight to the attractor's present position: a quarter of the way at half
    // the lifetime, all of it at the end, even if the target moves.
    return free + (particle.attractor->WorldPosition() - free) * Evaluate(Ease::InQuad, t / particle.lifetime);
}
