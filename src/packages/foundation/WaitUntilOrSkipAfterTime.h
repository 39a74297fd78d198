#pragma once

#include "engine/Routine.h"
#include "engine/Time.h"

namespace Fennrook
{
/// Waits for a condition, but for no more than `timeToSkip` seconds of game time.
class WaitUntilOrSkipAfterTime final : public Until
{
public:
    WaitUntilOrSkipAfterTime(std::function<bool()> predicate, float timeToSkip)
        : Until(std::move(predicate)), _timeToSkip(timeToSkip), _startTime(Time::Now())
    {
    }

    bool IsOver() const override
    {
        return Until::IsOver() || Time::Now() - _startTime + Time::TOLERANCE >= _timeToSkip;
    }

private:
    float _timeToSkip;
    double _startTime;
};
} // namespace Fennrook
