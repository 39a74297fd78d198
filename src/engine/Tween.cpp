/*
 * Creates tweens and changes their settings through weak handles, while the tweener keeps the
 * states alive and moves them on. Launch registers each new state, and Configure lets a setting
 * through only while the tween is neither over nor gone. A Sequence is a tween without a property,
 * whose duration grows as other tweens are placed on its timeline.
 */
#include "engine/Tween.h"

#include "engine/Runtime.h"
#include "engine/TweenState.h"

namespace
{
std::shared_ptr<TweenState> Launch(const Tracked& target, TweenProperty property, float seconds)
{
    auto state = std::make_shared<TweenState>();
    // The address serves for comparison when tweens are killed or looked up, while life tells
    // whether the target still exists.
    state->target = &target;
    state->life = target.GetLifeline();
    state->property = std::move(property);
    state->duration = std::max(seconds, 0.0f);
    Runtime::Current().tweener.Add(state);
    return state;
}

template <class Change>
Tween Configure(const std::weak_ptr<TweenState>& handle, Change change)
{
    if (const auto state = handle.lock(); state && !state->IsOver())
        change(*state);
    return Tween(handle);
}

void Jump(TweenState& state, TweenValue start)
{
    state.from = start;
    // With no duration the goal is written instead, so From(0.0f) on a zero-second fade to 1
    // leaves 1 and not 0.
    state.property.set(state.duration > 0 ? start : state.to);
}
} // namespace

Tween Tween::SetEase(Ease ease) const
{
    return Configure(_state, [&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetEase(Curve curve) const
{
    return Configure(_state, [&](TweenState& state) { state.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const
{
    return Configure(_state, [&](TweenState& state) { state.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    return Configure(_state, [&](TweenState& state) {
        state.loops = count;
        state.loopType = type;
    });
}

Tween Tween::From() const
{
    // An object at 3 with a goal of 8 jumps to 8 and heads back to 3.
    return Configure(_state, [](TweenState& state) { Jump(state, std::exchange(state.to, state.origin)); });
}

Tween Tween::StartAt(TweenValue start) const
{
    return Configure(_state, [&](TweenState& state) { Jump(state, start); });
}

Tween Tween::SetOnStart(std::function<void()> call) const
{
    return Configure(_state, [&](TweenState& state) { state.onStart = std::move(call); });
}

Tween Tween::SetOnComplete(std::function<void()> call) const
{
    return Configure(_state, [&](TweenState& state) { state.onComplete = std::move(call); });
}

bool Tween::IsActive() const
{
    const auto state = _state.lock();
    return state && !state->IsOver();
}

float Tween::Length() const
{
    const auto state = _state.lock();
    return state ? static_cast<float>(state->Length()) : 0;
}

void Tween::Kill() const
{
    Configure(_state, [](TweenState& state) {
        state.done = true;
        // Rewind clears done when an outer sequence loops, but without its lifeline a killed step
        // stays over.
        state.life.reset();
    });
}

Sequence::Sequence(const Tracked& owner) : Tween(Launch(owner, {}, 0)) {}

Sequence& Sequence::Append(const Tween& step)
{
    // The empty interval moves lastAppended to the present end, where Join then places the step.
    return AppendInterval(0).Join(step);
}

Sequence& Sequence::Join(const Tween& step)
{
    Configure(_state, [child = step._state.lock()](TweenState& state) {
        if (!child)
            return;
        // From here on Tweener::Step skips the child, and the sequence drives it.
        child->nested = true;
        state.steps.push_back({state.lastAppended, child});
        // The child's length is read once, here. After appended steps of 1 and 2 seconds, a joined
        // one of 3 starts at 1 and makes the duration 4.
        state.duration = std::max(state.duration, static_cast<float>(state.lastAppended + child->Length()));
    });
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    Configure(_state, [seconds](TweenState& state) {
        // A Join after this starts together with the interval, not after it.
        state.lastAppended = state.duration;
        state.duration += seconds;
    });
    return *this;
}

Tween MakeTween(const Tracked& target, TweenProperty property, TweenValue to, float seconds)
{
    const auto state = Launch(target, std::move(property), seconds);
    // Read before a zero-second tween writes its goal, or From() would have no old value to return
    // to.
    state->origin = state->property.get();
    state->to = to;
    if (seconds <= 0)
        state->property.set(to);
    return Tween(state);
}

Tween MakeWobble(const Tracked& target, TweenProperty property, std::function<TweenValue(float)> offset, float seconds)
{
    const auto state = Launch(target, std::move(property), seconds);
    state->wobble = std::move(offset);
    return Tween(state);
}

void KillTweens(const Tracked& target)
{
    Runtime::Current().tweener.Kill(target);
}
