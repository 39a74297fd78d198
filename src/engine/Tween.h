#pragma once

#include "engine/Color.h"
#include "engine/Easing.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <glm/ext/vector_float4.hpp>

#include <string_view>

class GameObject;
struct TweenState;

enum class LoopType
{
    Restart,
    /// Every other loop runs backwards.
    Yoyo,
    /// Each loop adds to the last.
    Incremental,
};

/// A number, a point or a colour, as the tween engine sees it.
using TweenValue = glm::vec4;

inline TweenValue ToTweenValue(float value)
{
    return {value, 0, 0, 0};
}
inline TweenValue ToTweenValue(Vec2 value)
{
    return {value, 0, 0};
}
inline TweenValue ToTweenValue(Color value)
{
    return {value.r, value.g, value.b, value.a};
}

struct TweenProperty
{
    std::string_view name;
    std::function<TweenValue()> get;
    std::function<void(TweenValue)> set;
};

/// Names an animation, which plays by itself from the moment it is made; a handle to one that is over does nothing.
///
/// Tweens run on game time, with the out-quad ease unless told otherwise. They go on while their target is inactive
/// and die silently with it. An ordinary tween samples its start after its delay; a duration of zero applies at once.
class Tween
{
public:
    static constexpr int ENDLESS = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;

    /// Swaps the ends: the value given becomes the start, which is jumped to now, and the present value the goal.
    Tween From() const;
    /// Jumps to `start` now, and heads for the goal from there.
    template <class Value>
    Tween From(Value start) const
    {
        return StartAt(ToTweenValue(start));
    }

    /// When the delay is over. `handler` is anything that Bind takes.
    template <class Owner, class Handler>
    Tween OnStart(Owner* owner, Handler handler) const
    {
        return SetOnStart(Bind(owner, std::move(handler)));
    }
    template <class Owner, class Handler>
    Tween OnComplete(Owner* owner, Handler handler) const
    {
        return SetOnComplete(Bind(owner, std::move(handler)));
    }

    bool IsActive() const;
    /// Seconds from its making to its end, with an endless loop counted once.
    float Length() const;
    /// Stops where it is, without completing.
    void Kill() const;

protected:
    std::weak_ptr<TweenState> _state;

private:
    friend class Sequence;

    Tween StartAt(TweenValue start) const;
    Tween SetOnStart(std::function<void()> call) const;
    Tween SetOnComplete(std::function<void()> call) const;
};

/// A timeline of tweens, filled in the frame in which it is made. Its steps are configured before they are added.
class Sequence : public Tween
{
public:
    /// The sequence dies with `owner`.
    explicit Sequence(const Tracked& owner);

    /// After all that is there.
    Sequence& Append(const Tween& step);
    /// Together with the step appended last.
    Sequence& Join(const Tween& step);
    Sequence& AppendInterval(float seconds);
    template <class Owner, class Handler>
    Sequence& AppendCallback(Owner* owner, Handler handler)
    {
        return Append(Sequence(*owner).OnComplete(owner, std::move(handler)));
    }
};

/// Animates any property of `target`; the functions below and in Tweens.h are made of this.
Tween MakeTween(const Tracked& target, TweenProperty property, TweenValue to, float seconds);
/// A tween that leaves the property where it found it, adding `offset(progress)` meanwhile.
Tween MakeWobble(const Tracked& target, TweenProperty property, std::function<TweenValue(float)> offset, float seconds);

/// Kills every tween of this object or component, and every sequence that it owns.
void KillTweens(const Tracked& target);
