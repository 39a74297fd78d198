#pragma once

#include "engine/Event.h"
#include "ui/Graphic.h"
#include "ui/Sprite.h"

/// What an emitter sends out. Each pair is a range from which every particle draws its own value.
struct ParticleStyle
{
    Sprite sprite;
    /// One is picked for each particle; none means white.
    std::vector<Color> colors;

    /// Sent out by Play at once, or `stagger` seconds apart.
    int burst = 1;
    float stagger = 0;
    /// Particles a second from Play until Stop.
    float rate = 0;

    /// Seconds; for an attracted particle, the time it takes to arrive.
    Vec2 lifetime{1};
    Vec2 size{48};
    Vec2 speed{0};
    /// Degrees anticlockwise from the x axis.
    Vec2 direction{0, 360};
    /// Degrees a second.
    Vec2 spin{0};
    float gravity = 0;
    /// The size at the end of life, as a factor.
    float growth = 1;
};

/// Sends particles out from anywhere in its object's rectangle. They fly in world space on game time, and fade away or,
/// if the emitter has an attractor, curve toward it.
///
/// Every attracted particle arrives exactly once: those still under way when the emitter is deactivated or destroyed
/// arrive then, as do those of an emitter that is not active to begin with.
class ParticleEmitter : public Graphic
{
public:
    explicit ParticleEmitter(ParticleStyle style) : _style(std::move(style)) {}

    void Play();
    /// Ends the steady flow; what is in the air flies on.
    void Stop() { _flowing = false; }
    /// One burst of that many, whatever the style says.
    void Emit(int count);

    /// For the particles sent from now on.
    void SetAttractor(Ref<GameObject> attractor) { _attractor = std::move(attractor); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    Event<> onArrived;

private:
    struct Particle
    {
        /// Negative until it is sent.
        float age;
        float lifetime;
        Vec2 origin;
        Vec2 velocity;
        float size;
        float spin;
        Color color;
        bool attracted;
        Ref<GameObject> attractor;
    };

    void Update() override;
    void OnDisable() override;
    void Paint(Painter& painter, const Rect& rect) override;

    void Spawn(float delay);
    void Retire(bool all);
    Vec2 PositionOf(const Particle& particle) const;

    ParticleStyle _style;
    Ref<GameObject> _attractor;
    std::vector<Particle> _particles;
    bool _flowing = false;
    float _owed = 0;
};
