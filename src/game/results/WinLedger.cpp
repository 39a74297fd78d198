/*
 * Holds what a win still owes and writes it to storage. Open fills _owed, and each step takes its
 * item out as it stores it, so a repeated step finds nothing left. Settle runs the same steps over
 * whatever the result screen did not get to.
 */
#include "game/results/WinLedger.h"

#include "engine/Application.h"
#include "game/player/DataAcces.h"
#include "game/player/FlyingCoins.h"
#include "platform/Settings.h"
#include "rules/CoinStreak.h"

namespace
{
/// Held against the level that is to be played after the win.
constexpr int FIRST_LEVEL_WITH_TALLY = 5;
} // namespace

void WinLedger::Open(const Win& win)
{
    if (std::exchange(_opened, true))
        return;

    const bool normal = win.mode == GameMode::Normal;
    // A normal win moves the level on afterwards, so winning level 4 is enough, as 5 comes next. A
    // daily win leaves the level alone and needs 5 already.
    _countsSecretWords = DataAcces::GetCurrentLevel() >= FIRST_LEVEL_WITH_TALLY - (normal ? 1 : 0);
    const int found = _countsSecretWords ? win.secretWordsFound : 0;
    // Coins are owed for the full set only: at 5 coins a word, 3 of 3 give 15 and 2 of 3 give
    // none.
    _owed = {.level = normal,
             .points = win.points,
             .secretWordPoints = found,
             .secretWordCoins = found == win.secretWords ? found * _coinsPerSecretWord : 0,
             .streak = normal,
             .day = !normal};
}

void WinLedger::AdvanceLevel()
{
    if (std::exchange(_owed.level, false))
        DataAcces::NextLevel();
}

void WinLedger::StorePoints()
{
    if (_owed.points > 0)
        DataAcces::AddCurrentScore(std::exchange(_owed.points, 0));
}

void WinLedger::StoreSecretWordPoint()
{
    if (_owed.secretWordPoints == 0)
        return;
    --_owed.secretWordPoints;
    DataAcces::AddCurrentScore(1);
}

void WinLedger::PaySecretWords()
{
    FlyingCoins::Instance()->Owe(std::exchange(_owed.secretWordCoins, 0));
}

void WinLedger::AdvanceStreak()
{
    if (!std::exchange(_owed.streak, false))
        return;

    const int progress = DataAcces::GetCurrentCoinsProgress();
    const int target = DataAcces::GetCurrentCoinsProgressTarget();
    // With a target of 5, progress 3 becomes 4, and the next win completes the streak.
    if (progress < target - 1)
    {
        DataAcces::SetCurrentCoinsProgress(progress + 1);
        return;
    }

    // The new target and the reset progress belong together, so they go into one save.
    const Platform::Settings::Batch together(Services().settings);
    DataAcces::SetCurrentCoinsProgressTarget(Rules::NextCoinStreakTarget(target, DataAcces::GetCurrentLevel()));
    DataAcces::SetCurrentCoinsProgress(0);
    FlyingCoins::Instance()->Owe(_coinsPerStreak);
}

bool WinLedger::MarkDay()
{
    if (!std::exchange(_owed.day, false))
        return false;

    const Platform::Settings::Batch together(Services().settings);
    DataAcces::SetDailyCompleted();
    const int progress = DataAcces::GetCurrentDailyProgress() + 1;
    const bool completesCycle = progress >= DAYS_PER_STICKER;
    // With four days done, this one makes five: the count returns to 0 and a badge is added.
    DataAcces::SetCurrentDailyProgress(completesCycle ? 0 : progress);
    if (completesCycle)
        DataAcces::AddCurrentBadges();
    return completesCycle;
}

// May run twice, on quitting and on being disabled. The second time nothing is left in _owed.
void WinLedger::Settle()
{
    if (!_opened)
        return;

    const Platform::Settings::Batch together(Services().settings);
    // The level comes first: the streak's next target depends on it.
    AdvanceLevel();
    StorePoints();
    while (_owed.secretWordPoints > 0)
        StoreSecretWordPoint();
    PaySecretWords();
    AdvanceStreak();
    MarkDay();
    // Comes last, so that it covers the coins handed over by the steps above.
    FlyingCoins::Instance()->Settle();
}
