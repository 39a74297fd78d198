/*
 * Decides whether a banner request becomes a collapsible or a normal banner, and replaces a
 * collapsible once its time is up. New games are first counted up to a starting game; from then on
 * a countdown spaces the collapsibles. The banner calls themselves go to AdsManager, while
 * SetCollapsible keeps the flags and the timer in step with them and raises the visibility event.
 * When the feature is off, requests pass straight through.
 */
#include "packages/ads/core/collapsible/CollapsibleBannerManager.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "packages/ads/core/AdsManager.h"
#include "platform/Settings.h"

namespace Fennrook
{
// A negative number becomes 1 and a negative time the default, while 0 is kept. A Frequency of 0
// acts like 1: the countdown starts at -1 instead of 0, and both are due at once.
void CollapsibleBannerConfiguration::RemoveNegatives()
{
    for (int* field : {&Enabled, &StartingGame, &Frequency})
        if (*field < 0)
            *field = 1;
    if (MaxSecondsInGame < 0)
        MaxSecondsInGame = CollapsibleBannerConfiguration{}.MaxSecondsInGame;
}

void CollapsibleBannerManager::Start()
{
    _currentGame = Services().settings.GetInt(CURRENT_GAME);
}

void CollapsibleBannerManager::Initialize()
{
    const CollapsibleBannerConfiguration& config = _collapsibleBannerConfig;
    // A count saved by an earlier run can already meet the starting game; the counting stage is
    // then skipped and the first collapsible waits for a full countdown.
    if (_currentGame >= config.StartingGame)
    {
        _stage = Stage::Collapsibles;
        RestartCountdown();
    }
    Trace(fmt::format("Collapsible manager:\nstartingGame: {}\nfrequency: {}\nmaxTime: {}", config.StartingGame,
                      config.Frequency, config.MaxSecondsInGame));
}

void CollapsibleBannerManager::ShowBanner(bool isCollapsible, bool newGame)
{
    const auto ads = AdsManager::Instance();
    if (DEBUG_forceCollapsibleAlways)
        _collapsibleBannerConfig.Enabled = 0;
    if (!IsEnabled())
    {
        ads->ShowBanner(isCollapsible);
        return;
    }

    Trace("Collapsible Manager -> ShowBanner");
    if (!newGame)
    {
        // Within a game, a collapsible comes back only if one was started and not yet stopped. The
        // countdown is not touched, so hiding and showing the banner costs no games.
        const bool resumes = isCollapsible && _collapsibleBannerEnabled;
        ads->ShowBanner(resumes);
        if (resumes)
            SetCollapsible(CollapsibleAction::Resume);
        return;
    }

    Trace("Collapsible Manager -> New Game");
    const bool due = _stage == Stage::Collapsibles ? CountDownToCollapsible(isCollapsible) : CountTowardsStartingGame();
    if (!due)
    {
        ads->ShowBanner(false);
        return;
    }

    Trace("Collapsible Manager -> Show collapsible");
    RestartCountdown();
    // Shown before SetCollapsible: with a limit of 0 that call already swaps in the normal banner,
    // and a collapsible shown after it would replace that one.
    ads->ShowBanner(true);
    SetCollapsible(CollapsibleAction::Start);
}

void CollapsibleBannerManager::HideBanner()
{
    AdsManager::Instance()->HideBanner();
    // A pause keeps the enabled flag and the elapsed time, which ShowBanner needs to resume the
    // same collapsible.
    if (IsEnabled() && _collapsibleBannerEnabled)
        SetCollapsible(CollapsibleAction::Pause);
}

void CollapsibleBannerManager::DestroyBanner()
{
    AdsManager::Instance()->DestroyBanner();
    if (IsEnabled())
        SetCollapsible(CollapsibleAction::Stop);
}

bool CollapsibleBannerManager::CountTowardsStartingGame()
{
    Trace("Collapsible Manager -> _stage == Stage.NoCollapsibles");
    ++_currentGame;
    Trace(fmt::format("Collapsible Manager -> _currentGame: {}", _currentGame));
    if (_currentGame < _collapsibleBannerConfig.StartingGame)
        return false;

    // With a starting game of 3 and a stored count of 0, games 1 and 2 return false above and game
    // 3 gets here. The count is saved so that later runs begin in the collapsible stage.
    SetCollapsiblesStage();
    return true;
}

bool CollapsibleBannerManager::CountDownToCollapsible(bool isCollapsible)
{
    Trace("Collapsible Manager -> _stage == Stage.Collapsibles");
    // A request for a normal banner does not use up a step of the countdown.
    if (!isCollapsible)
        return false;

    Trace(fmt::format("Collapsible Manager -> _gamesToCollapsible: {}", _gamesToCollapsible));
    if (_gamesToCollapsible <= 0)
        return true;

    --_gamesToCollapsible;
    Trace(fmt::format("Collapsible Manager -> _gamesToCollapsible: {}", _gamesToCollapsible));
    return false;
}

void CollapsibleBannerManager::SetCollapsiblesStage()
{
    _stage = Stage::Collapsibles;
    Trace("Collapsible Manager -> _stage == Stage.Collapsibles");
    Services().settings.SetInt(CURRENT_GAME, _currentGame);
    Services().settings.Save();
}

void CollapsibleBannerManager::RestartCountdown()
{
    // With a Frequency of 3 the counter starts at 2; two requests lower it to 1 and 0, and the
    // third is due.
    _gamesToCollapsible = _collapsibleBannerConfig.Frequency - 1;
}

void CollapsibleBannerManager::SetCollapsible(CollapsibleAction action)
{
    // Two running timers would both add to _elapsedTime and use up the limit twice as fast, so the
    // old one stops before another starts.
    _visibleTime.Stop();
    switch (action)
    {
    case CollapsibleAction::Start:
    case CollapsibleAction::Resume:
        // The flags come first: with a limit of 0 the routine stops the collapsible before it returns.
        _collapsibleBannerEnabled = true;
        _collapsibleBannerVisible = true;
        _visibleTime = StartRoutine(CountVisibleTime(action == CollapsibleAction::Resume));
        break;
    case CollapsibleAction::Stop:
        _collapsibleBannerEnabled = false;
        _collapsibleBannerVisible = false;
        _elapsedTime = 0;
        break;
    case CollapsibleAction::Pause:
        _collapsibleBannerVisible = false;
        break;
    }
    // Passes the field, not what the action implies: if the routine has already stopped the
    // collapsible, this still reports false.
    OnCollapsibleBannerChangedVisibility.Raise(_collapsibleBannerVisible);
}

Routine CollapsibleBannerManager::CountVisibleTime(bool resume)
{
    // A resumed count goes on from the whole seconds already reached: paused at 3.7 seconds with a
    // limit of 10, it continues from 3 and runs 7 more.
    if (!resume)
        _elapsedTime = 0;
    while (_elapsedTime < _collapsibleBannerConfig.MaxSecondsInGame)
    {
        co_await RealSeconds(1);
        ++_elapsedTime;
    }
    Trace("OnMaxCollapsibleBannerShowTimeReached");
    OnMaxCollapsibleBannerShowTimeReached();
}

void CollapsibleBannerManager::OnMaxCollapsibleBannerShowTimeReached()
{
    // This class's own DestroyBanner also resets the flags and the time. The normal banner is then
    // asked of AdsManager directly, which keeps it out of the game counting.
    DestroyBanner();
    AdsManager::Instance()->ShowBanner(false);
}

void CollapsibleBannerManager::Trace(const std::string& text) const
{
    if (_printLog)
        AdsManager::Instance()->Log(text, AdFormat::BANNER);
}
} // namespace Fennrook
