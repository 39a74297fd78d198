/*
 * Works out where a tween stands from the time since its creation, not from its last position.
 * Seek turns that time into a loop and a place within it, moves the nested steps, writes the
 * property and then calls onComplete. Callbacks may kill the tween on the way, so its end is
 * checked for more than once.
 */
#include "engine/TweenState.h"

#include "engine/Runtime.h"
#include "engine/Time.h"

#include <algorithm>

void TweenState::Seek(double time)
{
    const double local = time - delay;
    if (IsOver() || local < -Time::TOLERANCE)
        return;
    if (!started)
        Begin();
    if (IsOver())
        return;

    const bool ends = duration <= 0 || (loops > 0 && local + Time::TOLERANCE >= double{duration} * loops);
    // Three loops of 0.5 seconds are in loop 2 at 1.2, counting from 0. At 1.5 they end, still in
    // loop 2, so that the last loop is written in full.
    const int reached = ends ? std::max(loops, 1) - 1 : static_cast<int>(std::max(local, 0.0) / duration);
    if (std::exchange(cycle, reached) != reached)
    {
        // The loop being left plays to its end first, so that callbacks still due in it are not
        // lost.
        SeekSteps(duration);
        for (const Step& step : steps)
            step.tween->Rewind();
    }

    const double within = ends ? duration : std::max(local, 0.0) - double{duration} * cycle;
    SeekSteps(within);
    if (property.set)
        Write(ends ? 1 : static_cast<float>(within / duration));

    // Done is set before the call, so the tween already counts as over inside onComplete.
    if (ends && !std::exchange(done, true) && onComplete)
        onComplete();
}

double TweenState::Length() const
{
    return delay + double{duration} * std::max(loops, 1);
}

void TweenState::Begin()
{
    started = true;
    if (onStart)
        onStart();
    // A start that was given, or sampled before a Rewind, is kept.
    if (from || !property.get)
        return;

    // A punch that interrupts another must return to where the first began, not to where it happened to be.
    const TweenState* running = wobble ? Runtime::Current().tweener.FindWobble(*this) : nullptr;
    from = running ? *running->from : property.get();
}

void TweenState::Write(float progress) const
{
    if (wobble)
    {
        property.set(progress < 1 ? *from + wobble(progress) : *from);
        return;
    }

    const float t = loopType == LoopType::Yoyo && cycle % 2 == 1 ? 1 - progress : progress;
    const float eased = curve ? curve->Evaluate(t) : Evaluate(ease, t);
    const float laps = loopType == LoopType::Incremental ? static_cast<float>(cycle) : 0;
    // The goal is written as it is, free of rounding. An incremental tween from 0 to 10 in loop 2,
    // eased to 0.5, gives 25.
    property.set(eased + laps == 1 ? to : *from + (to - *from) * (eased + laps));
}

void TweenState::SeekSteps(double time) const
{
    // The end of a timeline is the end of every step, whatever rounding has made of their sum.
    const double reach = time >= duration ? time + 1 : time;
    for (std::size_t i = 0; i < steps.size() && !done; ++i)
        steps[i].tween->Seek(reach - steps[i].offset);
}

void TweenState::Rewind()
{
    started = false;
    done = false;
    cycle = 0;
    for (const Step& step : steps)
        step.tween->Rewind();
}
