#include "game/player/DataAcces.h"
#include "game/player/Persistance.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <climits>

using namespace DataAcces;
using namespace std::chrono_literals;

namespace
{
constexpr Platform::DateTime MIDNIGHT = std::chrono::sys_days{std::chrono::year{2026} / 3 / 7};

struct Number
{
    const char* key;
    int (*get)();
    void (*set)(int);
    int fallback;
};

// The keys are spelled out here because saves in the field depend on them.
constexpr Number NUMBERS[] = {
    {"f293u2398uh", GetCurrentScore, SetCurrentProgress, 0},
    {"h2g0u9fh23", GetCurrentCoins, SetCurrentCoins, 0},
    {"sk5&`s52^`++", GetCurrentCoinsProgress, SetCurrentCoinsProgress, 0},
    {"s8*5++$%fjkG", GetCurrentCoinsProgressTarget, SetCurrentCoinsProgressTarget, 3},
    {"bdgfobfgdi8rf", GetCurrentBombs, SetCurrentBombs, 3},
    {"vseiuc2asev", GetCurrentFans, SetCurrentFans, 3},
    {"adfvr-e9rv3", GetCurrentHints, SetCurrentHints, 3},
    {"sf65s23)89`a", GetCurrentDailyProgress, SetCurrentDailyProgress, 0},
    {"d8f4KfssH85", GetCurrentLevel, SetCurrentLevel, 1},
    {"fg7*34%6dff_", GetCurrentBackgroundIndex, SetCurrentBackgroundIndex, 0},
    {"rd845*8fDDa_", GetCurrentRewardedCoinsMatches, SetCurrentRewardedCoinsMatches, 0},
    {"rvvseuy23<+pvd", GetLoginDaysCount, SetLoginDaysCount, 0},
    {"p.,cvb'dsfgs1", GetLastLoginRewardClaimed, SetLastLoginRewardClaimed, 0},
    {"vtsunc387coq19u", GetSesionCount, SetSesionCount, 0},
};
} // namespace

TEST(DataAcces, EachNumberHasItsDefaultAndIsSavedUnderItsKey)
{
    for (const Number& number : NUMBERS)
    {
        SCOPED_TRACE(number.key);
        TestApp app;
        EXPECT_EQ(number.get(), number.fallback);
        EXPECT_TRUE(app.settings.values.empty());

        number.set(4);
        app.Relaunch();
        EXPECT_EQ(app.settings.GetInt(number.key), 4);
        EXPECT_EQ(number.get(), 4);

        app.settings.SetString(number.key, "4");
        EXPECT_EQ(number.get(), number.fallback);
    }
}

TEST(DataAcces, ImpossibleValuesReadAsTheDefault)
{
    TestApp app;
    SetCurrentLevel(0);
    SetCurrentCoinsProgressTarget(0);
    SetCurrentGameMode(static_cast<GameMode>(7));
    EXPECT_EQ(GetCurrentLevel(), 1);
    EXPECT_EQ(GetCurrentCoinsProgressTarget(), 3);
    EXPECT_EQ(GetCurrentGameMode(), GameMode::Normal);

    for (const int progress : {-1, 5})
    {
        SetCurrentDailyProgress(progress);
        EXPECT_EQ(GetCurrentDailyProgress(), 0);
    }
}

TEST(DataAcces, SumsStopAtTheLimits)
{
    TestApp app;
    SetCurrentCoins(INT_MAX - 1);
    AddCurrentCoins(50);
    EXPECT_EQ(GetCurrentCoins(), INT_MAX);

    SetCurrentHints(-5);
    AddHints(INT_MIN);
    EXPECT_EQ(GetCurrentHints(), INT_MIN);

    SetCurrentLevel(INT_MAX);
    NextLevel();
    EXPECT_EQ(GetCurrentLevel(), INT_MAX);
}

TEST(DataAcces, EveryWriteOfTheCoinsIsAnnouncedAfterItsSave)
{
    TestApp app;
    std::vector<std::size_t> savesAtEachNotice;
    OnCoinsModified.Add(&app, [&] { savesAtEachNotice.push_back(app.settings.saves.size()); });

    AddCurrentCoins(5);
    AddCurrentCoins(0);
    EXPECT_EQ(savesAtEachNotice, (std::vector<std::size_t>{1, 2}));
}

TEST(DataAcces, TheDailyPuzzleComesBackAtMidnightUtc)
{
    TestApp app;
    EXPECT_TRUE(IstDailyAvailable());

    app.clock.SetUtcNow(MIDNIGHT + 23h + 59min);
    SetDailyCompleted();
    EXPECT_EQ(app.settings.GetString("df17/*6((d$%"), "2026#3#7");
    EXPECT_FALSE(IstDailyAvailable());

    app.clock.SetUtcNow(MIDNIGHT + 24h);
    EXPECT_TRUE(IstDailyAvailable());
}

TEST(DataAcces, ADamagedDailyDateDoesNotLockThePuzzle)
{
    TestApp app;
    for (const char* text : {"", "soon", "2027#3", "2027#13#1", "2027#2#30", "2027#3#7#1", "99999999999#1#1"})
    {
        app.settings.SetString("df17/*6((d$%", text);
        EXPECT_TRUE(IstDailyAvailable()) << text;
    }
}

TEST(DataAcces, ALoginDayCountsMoreThan24HoursAfterTheLastOneCounted)
{
    TestApp app;
    const std::pair<std::chrono::milliseconds, int> launches[] = {{0h, 0},        {10h, 0}, {24h, 0},
                                                                  {24h + 1ms, 1}, {47h, 1}, {200h, 2}};
    for (const auto& [time, days] : launches)
    {
        app.clock.SetUtcNow(MIDNIGHT + time);
        SetLastDailyLoginTime();
        app.Relaunch();
        EXPECT_EQ(GetLoginDaysCount(), days) << time.count();
    }
    EXPECT_EQ(GetLastDailyLoginTime(), MIDNIGHT + 200h);
}

TEST(DataAcces, ADamagedLoginTimeStartsTheClockAgain)
{
    TestApp app;
    app.settings.SetString("fw39w34splbf!", "2026-02-31T25:00:00.000Z");
    SetLastDailyLoginTime();
    EXPECT_EQ(GetLoginDaysCount(), 0);

    app.clock.Advance(25 * 3600);
    SetLastDailyLoginTime();
    EXPECT_EQ(GetLoginDaysCount(), 1);
}

TEST(DataAcces, LaunchesAreCountedAndTheSecondIsForRating)
{
    TestApp app;
    for (int launch = 0; launch < 3; ++launch)
    {
        app.clock.SetUtcNow(MIDNIGHT + launch * 1h);
        SetCurrentLoginTime();
        AddSesionCount(1);
        RateSession();
        app.Relaunch();

        EXPECT_EQ(GetFirstLoginTime(), MIDNIGHT);
        EXPECT_EQ(GetCurrentLoginTime(), MIDNIGHT + launch * 1h);
        EXPECT_EQ(GetSesionCount(), launch);
        EXPECT_EQ(IsRateSession(), launch == 1);
        EXPECT_EQ(ShowDaily(), launch >= 1);
    }
}

TEST(DataAcces, TheRateGateShutsForALaunchOrForGood)
{
    for (const auto answer : {SetRatedAlready, DontShowRateAnymore})
    {
        TestApp app;
        RatedIsShown();
        EXPECT_FALSE(CanShowRate());
        RestartRateShown();
        EXPECT_TRUE(CanShowRate());

        answer();
        app.Relaunch();
        RestartRateShown();
        EXPECT_FALSE(CanShowRate());
    }
}

TEST(Persistance, TheFirstOutlivesItsSceneAndLaterOnesRemoveThemselves)
{
    TestApp app({{"Only", [](GameObject& root) { root.AddChild("Persistance").Add<Persistance>(); }}});
    app.Step();
    const Ref<Persistance> first = Persistance::Instance();
    SceneManager::Load(0);
    app.Step();

    EXPECT_EQ(SceneRoot().GetInChildren<Persistance>(), std::vector{first.Get()});
    first->GiveAllPU(2);
    EXPECT_EQ(std::tuple(GetCurrentBombs(), GetCurrentFans(), GetCurrentHints()), std::tuple(5, 5, 5));
}
