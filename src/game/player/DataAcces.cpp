/*
 * Keeps the player's progress in the settings store, with one key object per value and thin
 * functions over them. Nothing is cached here, so a getter always asks the store, and a setter
 * saves as part of its write. Ranges and fallbacks belong to the key objects and are applied on
 * reading. Coins also have an event, which makes SetCurrentCoins the one way to change them that
 * listeners hear of.
 */
#include "game/player/DataAcces.h"

#include "engine/Application.h"
#include "engine/Time.h"
#include "game/player/StoredDates.h"
#include "platform/Settings.h"
#include "rules/CoinStreak.h"
#include "rules/SaturatedSum.h"

#include <algorithm>
#include <limits>

namespace
{
using Limits = std::numeric_limits<int>;

Platform::Settings& Store()
{
    return Services().settings;
}

/// A stored number. One outside its range reads as the fallback.
struct NumberKey
{
    std::string_view name;
    int fallback = 0;
    int lowest = Limits::min();
    int highest = Limits::max();

    bool Exists() const { return Store().HasKey(name); }
    int Get() const
    {
        const int value = Store().GetInt(name, fallback);
        // The stored number itself is left as it is. A level of 0 lies below its lowest value, 1,
        // and so reads as 1.
        return value >= lowest && value <= highest ? value : fallback;
    }
    int Plus(int amount) const { return Rules::SaturatedSum(Get(), amount); }
    // Stores any value unchecked, as the range is applied by Get. A daily progress of 5 would be
    // stored, yet read as 0.
    void Set(int value) const
    {
        Store().SetInt(name, value);
        Store().Save();
    }
    // Starts from the checked value, so a level stored as 0 counts as 1 and becomes 2.
    void Add(int amount) const { Set(Plus(amount)); }
};

/// A stored moment.
struct TimeKey
{
    std::string_view name;

    // Empty when the stored text does not parse as a time. Callers that must tell a missing moment
    // from a present one need this, as Get answers with the current time instead.
    std::optional<Platform::DateTime> Find() const { return StoredDates::ParseTime(Store().GetString(name)); }
    Platform::DateTime Get() const { return Find().value_or(Time::UtcNow()); }
    void SetToNow() const
    {
        Store().SetString(name, StoredDates::FormatTime(Time::UtcNow()));
        Store().Save();
    }
};

// These strings are in players' saves: never change one.
constexpr NumberKey ScoreKey{"f293u2398uh"};
constexpr NumberKey LevelKey{.name = "d8f4KfssH85", .fallback = 1, .lowest = 1};
// The range keeps the cast in GetCurrentGameMode to 0 or 1.
constexpr NumberKey GameModeKey{.name = "dgbsdfvrrs65", .lowest = 0, .highest = 1};
constexpr NumberKey CurrentBackground{"fg7*34%6dff_"};
constexpr NumberKey CoinsKey{"h2g0u9fh23"};
constexpr NumberKey CoinsProgressKey{"sk5&`s52^`++"};
// A stored target below 1 reads as the first target, just as a missing one does.
constexpr NumberKey CoinsProgressTargetKey{
    .name = "s8*5++$%fjkG", .fallback = Rules::FIRST_COIN_STREAK_TARGET, .lowest = 1};
constexpr NumberKey RewardedCoinsAdMatches{"rd845*8fDDa_"};
// The fallback is the starting stock of this and the next two: until something is written they
// read as 3, so a first AddBombs(1) stores 4.
constexpr NumberKey BombKey{.name = "bdgfobfgdi8rf", .fallback = 3};
constexpr NumberKey FanKey{.name = "vseiuc2asev", .fallback = 3};
constexpr NumberKey HintKey{.name = "adfvr-e9rv3", .fallback = 3};
constexpr NumberKey DailyProgressKey{.name = "sf65s23)89`a", .lowest = 0, .highest = 4};
// Only a name and not a TimeKey, because it holds a day without a time and goes through FormatDay
// and ParseDay.
constexpr std::string_view DailyCompletedTime = "df17/*6((d$%";
constexpr NumberKey DailyProgressBadgesKey{.name = "des98wnm442", .lowest = 0};
constexpr TimeKey LastLoginDate{"fw39w34splbf!"};
constexpr NumberKey LoginDaysCount{"rvvseuy23<+pvd"};
constexpr NumberKey LastLoginDailyClaimed{"p.,cvb'dsfgs1"};
constexpr TimeKey FirstLoginTimeKey{"fadfbarer34vavaceq"};
constexpr TimeKey CurrentLoginTimeKey{"rcsono3393n2od"};
constexpr NumberKey SessionsCountKey{"vtsunc387coq19u"};
constexpr NumberKey MenuShownKey{"fdvozyvac32bcasldkjbca"};
constexpr NumberKey RateSessionKey{"rateSession"};
constexpr NumberKey RatedShown{"uv4ghh483efcitt8cc"};
constexpr NumberKey DontShowRateKey{"nlghdkn28<kdpd"};
constexpr NumberKey RatedKey{"sfgnghn9+023fgbbae"};
constexpr TimeKey ShowRateCountdownKey{"ns47w38v4n4brd0sdf"};

constexpr std::chrono::days ONE_DAY{1};
} // namespace

namespace DataAcces
{
// A table reads better than sixty one-line bodies.
// clang-format off
int GetCurrentScore()                           { return ScoreKey.Get(); }
void SetCurrentProgress(int currentScore)       { ScoreKey.Set(currentScore); }
void AddCurrentScore(int scoreToAdd)            { ScoreKey.Add(scoreToAdd); }
int GetCurrentLevel()                           { return LevelKey.Get(); }
void SetCurrentLevel(int level)                 { LevelKey.Set(level); }
void NextLevel()                                { LevelKey.Add(1); }
GameMode GetCurrentGameMode()                   { return static_cast<GameMode>(GameModeKey.Get()); }
void SetCurrentGameMode(GameMode gameMode)      { GameModeKey.Set(static_cast<int>(gameMode)); }
int GetCurrentBackgroundIndex()                 { return CurrentBackground.Get(); }
void SetCurrentBackgroundIndex(int index)       { CurrentBackground.Set(index); }

int GetCurrentCoins()                           { return CoinsKey.Get(); }
// Goes through SetCurrentCoins and not CoinsKey.Add, which would leave the coin counter untold.
void AddCurrentCoins(int coinsToAdd)            { SetCurrentCoins(CoinsKey.Plus(coinsToAdd)); }
int GetCurrentCoinsProgress()                   { return CoinsProgressKey.Get(); }
void SetCurrentCoinsProgress(int progress)      { CoinsProgressKey.Set(progress); }
int GetCurrentCoinsProgressTarget()             { return CoinsProgressTargetKey.Get(); }
void SetCurrentCoinsProgressTarget(int target)  { CoinsProgressTargetKey.Set(target); }
int GetCurrentRewardedCoinsMatches()            { return RewardedCoinsAdMatches.Get(); }
void SetCurrentRewardedCoinsMatches(int value)  { RewardedCoinsAdMatches.Set(value); }
void AddCurrentRewardedCoinsMatches()           { RewardedCoinsAdMatches.Add(1); }

int GetCurrentBombs()                           { return BombKey.Get(); }
void SetCurrentBombs(int quantity)              { BombKey.Set(quantity); }
void AddBombs(int quantity)                     { BombKey.Add(quantity); }
int GetCurrentFans()                            { return FanKey.Get(); }
void SetCurrentFans(int quantity)               { FanKey.Set(quantity); }
void AddFans(int quantity)                      { FanKey.Add(quantity); }
int GetCurrentHints()                           { return HintKey.Get(); }
void SetCurrentHints(int quantity)              { HintKey.Set(quantity); }
void AddHints(int quantity)                     { HintKey.Add(quantity); }

int GetCurrentDailyProgress()                   { return DailyProgressKey.Get(); }
void SetCurrentDailyProgress(int progress)      { DailyProgressKey.Set(progress); }
// The completion is stored as a day, so the wait ends at the next UTC midnight and not 24 hours
// later: a daily finished at 23:00 is followed by a new one an hour after.
bool IstDailyAvailable()                        { return Time::UtcNow() - GetLastDailyCompletedTime() >= ONE_DAY; }
int GetCurrentBadges()                          { return DailyProgressBadgesKey.Get(); }
void AddCurrentBadges()                         { DailyProgressBadgesKey.Add(1); }

Platform::DateTime GetLastDailyLoginTime()      { return LastLoginDate.Get(); }
int GetLoginDaysCount()                         { return LoginDaysCount.Get(); }
void SetLoginDaysCount(int days)                { LoginDaysCount.Set(days); }
void AddLoginDayCount(int daysToAdd)            { LoginDaysCount.Add(daysToAdd); }
int GetLastLoginRewardClaimed()                 { return LastLoginDailyClaimed.Get(); }
void SetLastLoginRewardClaimed(int dayClaimed)  { LastLoginDailyClaimed.Set(dayClaimed); }

Platform::DateTime GetCurrentLoginTime()        { return CurrentLoginTimeKey.Get(); }
Platform::DateTime GetFirstLoginTime()          { return FirstLoginTimeKey.Get(); }
int GetSesionCount()                            { return SessionsCountKey.Get(); }
void SetSesionCount(int count)                  { SessionsCountKey.Set(count); }
// The first call stores 0 whatever the count, and later ones add to it: three calls with 1 leave
// 0, 1 and 2.
void AddSesionCount(int count)                  { SessionsCountKey.Add(SessionsCountKey.Exists() ? count : 0); }
bool GetMenuShown()                             { return MenuShownKey.Get() != 0; }
void SetMenuShown(bool shown)                   { MenuShownKey.Set(shown ? 1 : 0); }

void RateSession()                              { RateSessionKey.Add(1); }
// True only while the counter stands at 2, so a third RateSession ends it. ShowDaily turns true at
// the same point but stays so as the counter grows.
bool IsRateSession()                            { return RateSessionKey.Get() == 2; }
bool ShowDaily()                                { return RateSessionKey.Get() > 1; }
void RatedIsShown()                             { RatedShown.Set(1); }
void RestartRateShown()                         { RatedShown.Set(0); }
void SetRatedAlready()                          { RatedKey.Set(1); }
void DontShowRateAnymore()                      { DontShowRateKey.Set(1); }
void StartRateCountdown()                       { ShowRateCountdownKey.SetToNow(); }
void RestartShowRateCountdown()                 { Store().DeleteKey(ShowRateCountdownKey.name); }
// clang-format on

void SetCurrentCoins(int currentCoins)
{
    CoinsKey.Set(currentCoins);
    // Must follow the write, since CoinsScore reads the stored amount when it is told. It is
    // raised even if the amount is unchanged.
    OnCoinsModified.Raise();
}

void SetDailyCompleted()
{
    Store().SetString(DailyCompletedTime, StoredDates::FormatDay(Time::UtcNow()));
    Store().Save();
}

Platform::DateTime GetLastDailyCompletedTime()
{
    // A day long past makes the daily available to a player who has not yet completed one, or
    // whose stored day does not parse.
    constexpr std::chrono::sys_days NEVER = std::chrono::year{1900} / 1 / 1;
    return StoredDates::ParseDay(Store().GetString(DailyCompletedTime)).value_or(NEVER);
}

void SetLastDailyLoginTime()
{
    // Find and not Get, which would pass a missing date off as a login made just now, so that no
    // first date would ever be stored.
    const std::optional<Platform::DateTime> last = LastLoginDate.Find();
    // Within a day the old date stays, so the day is measured from the last login that counted.
    // After one on Monday at 10:00, Tuesday at 09:00 changes nothing and Tuesday at 11:00 counts.
    // Exactly 24 hours is still too early.
    if (last && Time::UtcNow() - *last <= ONE_DAY)
        return;

    const Platform::Settings::Batch together(Store());
    // A first login stores its date but leaves the count alone. After an absence of several days
    // the count still grows by only one.
    if (last)
        AddLoginDayCount(1);
    LastLoginDate.SetToNow();
}

void SetCurrentLoginTime()
{
    const Platform::Settings::Batch together(Store());
    CurrentLoginTimeKey.SetToNow();
    // A first login that can be read is never overwritten; only a missing or unreadable one is
    // set, to the present time.
    if (!FirstLoginTimeKey.Find())
        FirstLoginTimeKey.SetToNow();
}

bool CanShowRate()
{
    // For the first two keys it is their presence that counts and not their value, so storing 0
    // would not lift them. RestartRateShown clears only the third condition.
    return !DontShowRateKey.Exists() && !RatedKey.Exists() && RatedShown.Get() != 1;
}
} // namespace DataAcces
