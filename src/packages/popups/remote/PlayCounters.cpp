/*
 * Keeps the running totals that popup conditions are tested against. Time is held as a closed sum
 * plus one open span: StartClock opens the span, and Save adds it to the sum and closes it.
 */
#include "packages/popups/remote/PlayCounters.h"

#include "engine/Application.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "rules/SaturatedSum.h"

namespace Fennrook
{
namespace
{
/// Not the frame's time, which is still that of the last frame when a suspended game regains focus.
double Now()
{
    return Services().clock.Seconds();
}

bool IsDue(int count, int first, int step)
{
    // With first 3 and step 2 this holds at 3, 5 and 7; with a step below 1, at 3 alone. The test
    // for count >= first is needed because (1 - 3) % 2 is also 0.
    if (first < 0)
        return true;
    return step >= 1 ? count >= first && (count - first) % step == 0 : count == first;
}
} // namespace

void PlayCounters::Load()
{
    const Platform::Settings& settings = Services().settings;
    _gamesPlayedCount = settings.GetInt(PP_gamesPlayedCount);
    _sessionTotalTime = settings.GetFloat(PP_sessionTotalSeconds);
    _sessionCount = settings.GetInt(PP_sessionCount);
    StartClock();
}

void PlayCounters::Save()
{
    // The open span must be added before the start time is reset, or it would be lost. A second
    // Save in a row adds nothing.
    _sessionTotalTime = sessionTotalSeconds();
    _sessionLastStartTime.reset();

    Platform::Settings& settings = Services().settings;
    settings.SetFloat(PP_sessionTotalSeconds, static_cast<float>(_sessionTotalTime));
    settings.SetInt(PP_sessionCount, _sessionCount);
    settings.SetInt(PP_gamesPlayedCount, _gamesPlayedCount);
    settings.Save();
}

void PlayCounters::StartClock()
{
    // Moving the start of a running clock would drop the time since it was started.
    if (!_sessionLastStartTime)
        _sessionLastStartTime = Now();
}

void PlayCounters::AddSession()
{
    _sessionCount = Rules::SaturatedSum(_sessionCount, 1);
}

void PlayCounters::AddGames(int count)
{
    _gamesPlayedCount = Rules::SaturatedSum(_gamesPlayedCount, count);
}

double PlayCounters::sessionTotalSeconds() const
{
    // With 120 seconds in the sum and a span opened at 1000, the answer at 1030 is 150.
    return _sessionTotalTime + (_sessionLastStartTime ? Now() - *_sessionLastStartTime : 0);
}

bool PlayCounters::Satisfy(const Conditions& conditions) const
{
    // The moment itself is not tested here. A time_minutes of 10 holds from 600 seconds on.
    return IsDue(_sessionCount, conditions.session_count, conditions.session_step) &&
           (conditions.time_minutes < 0 || sessionTotalMinutes() >= static_cast<float>(conditions.time_minutes)) &&
           IsDue(_gamesPlayedCount, conditions.games_played, conditions.games_step);
}
} // namespace Fennrook
