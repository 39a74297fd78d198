#pragma once

#include "engine/Easing.h"
#include "engine/Tween.h"

#include <optional>

/// The working state behind a Tween handle: one property, or a timeline of other tweens, or a bare delay.
struct TweenState
{
    struct Step
    {
        double offset;
        std::shared_ptr<TweenState> tween;
    };

    /// Brings the tween to `time` seconds after its creation, and calls what falls due.
    void Seek(double time);
    bool IsOver() const { return done || life.expired(); }
    /// Delay and all loops; endless loops count as one.
    double Length() const;

    const Tracked* target = nullptr;
    Lifeline life;
    TweenProperty property;
    /// Makes this a punch or a shake: the offset from the resting value at a progress from 0 to 1.
    std::function<TweenValue(float)> wobble;
    std::vector<Step> steps;

    TweenValue origin{0};
    std::optional<TweenValue> from;
    TweenValue to{0};
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    std::function<void()> onStart;
    std::function<void()> onComplete;

    double elapsed = 0;
    double lastAppended = 0;
    int cycle = 0;
    bool started = false;
    bool done = false;
    bool nested = false;

private:
    void Begin();
    void Write(float progress) const;
    void SeekSteps(double time) const;
    void Rewind();
};
