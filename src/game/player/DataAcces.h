#pragma once

#include "engine/Event.h"
#include "game/player/ConsumableType.h"
#include "game/player/GameMode.h"
#include "platform/Clock.h"

#include <string_view>

/// The player's progress between runs. Nothing is cached, and every write is saved at once; open a
/// Platform::Settings::Batch around writes that belong together.
///
/// A stored value that is damaged or impossible reads as its default, and sums stop at the limits of an int.
namespace DataAcces
{
inline constexpr std::string_view MENU_SCENE = "Menu";
inline constexpr std::string_view GAME_SCENE = "Game";
/// The key of the board's count of levels since the last coins word.
inline constexpr std::string_view MatchesWithCoinsWord = "wdk4/81YLXk";

/// Raised after every write of the coins, also one that changes nothing.
inline Event<> OnCoinsModified;

// Score and level.
int GetCurrentScore();
/// Stores the score.
void SetCurrentProgress(int currentScore);
void AddCurrentScore(int scoreToAdd);
/// The level to be played next, from 1.
int GetCurrentLevel();
void SetCurrentLevel(int level);
void NextLevel();
/// The mode of the next game scene.
GameMode GetCurrentGameMode();
void SetCurrentGameMode(GameMode gameMode);
int GetCurrentBackgroundIndex();
void SetCurrentBackgroundIndex(int index);

// Coins, and the streak of won levels that pays them.
int GetCurrentCoins();
void SetCurrentCoins(int currentCoins);
/// A negative amount spends; the caller checks the balance.
void AddCurrentCoins(int coinsToAdd);
int GetCurrentCoinsProgress();
void SetCurrentCoinsProgress(int progress);
int GetCurrentCoinsProgressTarget();
void SetCurrentCoinsProgressTarget(int target);
/// Games begun without a usable power-up since coins were last offered for an ad.
int GetCurrentRewardedCoinsMatches();
void SetCurrentRewardedCoinsMatches(int value);
void AddCurrentRewardedCoinsMatches();

// The stocks of the power-ups.
int GetCurrentBombs();
void SetCurrentBombs(int quantity);
void AddBombs(int quantity);
int GetCurrentFans();
void SetCurrentFans(int quantity);
void AddFans(int quantity);
int GetCurrentHints();
void SetCurrentHints(int quantity);
void AddHints(int quantity);

// The daily puzzle.
/// Puzzles done in the present five-day cycle, from 0 to 4.
int GetCurrentDailyProgress();
void SetCurrentDailyProgress(int progress);
/// True from 00:00 UTC after the day on which the last one was completed.
bool IstDailyAvailable();
void SetDailyCompleted();
Platform::DateTime GetLastDailyCompletedTime();
/// Completed cycles, which is the number of stickers earned.
int GetCurrentBadges();
void AddCurrentBadges();

// Login days.
/// Counts one day if more than 24 hours have passed since the last that was counted. The first call only starts the
/// clock.
void SetLastDailyLoginTime();
Platform::DateTime GetLastDailyLoginTime();
int GetLoginDaysCount();
void SetLoginDaysCount(int days);
void AddLoginDayCount(int daysToAdd);
/// The count of login days at which the reward was last claimed.
int GetLastLoginRewardClaimed();
void SetLastLoginRewardClaimed(int dayClaimed);

// Launches. A time that was never stored reads as now.
/// Records the time of this launch, and of the first if this is it.
void SetCurrentLoginTime();
Platform::DateTime GetCurrentLoginTime();
Platform::DateTime GetFirstLoginTime();
/// Launches after the first.
int GetSesionCount();
void SetSesionCount(int count);
/// The very first call stores 0, whatever the count.
void AddSesionCount(int count);
bool GetMenuShown();
void SetMenuShown(bool shown);

// The rate reminder.
/// Counts a launch.
void RateSession();
/// True during the second launch.
bool IsRateSession();
/// True from the second launch on.
bool ShowDaily();
/// False for good once the player has rated or declined, and from RatedIsShown until RestartRateShown.
bool CanShowRate();
void RatedIsShown();
void RestartRateShown();
void SetRatedAlready();
void DontShowRateAnymore();
void StartRateCountdown();
/// The one write that waits for the next save.
void RestartShowRateCountdown();
} // namespace DataAcces
