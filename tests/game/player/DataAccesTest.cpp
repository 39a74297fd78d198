/*
 * Checks the saved player values of DataAcces against a fake settings store and a clock that the
 * tests set by hand. Two tables drive the broad tests: NUMBERS pairs a key with its getter, setter
 * and default, while OTHERS holds values that a dedicated operation writes. The tests after them
 * cover impossible and overflowing input, the daily puzzle's UTC day, the counting of login days
 * and launches, and the rate gate. Values are mostly read back after Relaunch, so that the save is
 * tested and not just the call. The last test follows the Persistance component across a scene
 * load.
 */
#include "game/player/DataAcces.h"
#include "game/player/Persistance.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

#include <climits>

using namespace DataAcces;
using namespace std::chrono_literals;
using testing::Contains;
using testing::Pair;

namespace
{
// The exact start of a UTC day, so that offsets such as 23h + 59min and 24h fall on either side of
// a change of date.
constexpr Platform::DateTime MIDNIGHT = std::chrono::sys_days{std::chrono::year{2026} / 3 / 7};

struct Number
{
    const char* key;
    int (*get)();
    void (*set)(int);
    // What the getter returns when the key is absent, and also when it holds a string instead of a
    // number.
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

// Turns the gate round to fit Stored::shows, which has to be false on an empty store, where
// CanShowRate is true.
bool RateGateIsShut()
{
    return !CanShowRate();
}

// One call would leave the count at 1, for which IsRateSession is still false; its row in the
// table expects 2 to be saved.
void CountTwoLaunches()
{
    RateSession();
    RateSession();
}

/// A value that is written by an operation of its own rather than set to a number.
struct Stored
{
    const char* key;
    void (*write)();
    // The exact value expected in the store. It is later put back as the store's sole entry, so it
    // must be enough for the reader by itself.
    Fake::Settings::Value saved;
    /// Whether its reader sees it; false on an empty store. Null for the one value that nothing reads.
    bool (*shows)();
};

// Written at midnight and read an hour later, so that a time read from the store differs from an absent one, which
// reads as now.
const Stored OTHERS[] = {
    {"df17/*6((d$%", SetDailyCompleted, "2026#3#7", [] { return !IstDailyAvailable(); }},
    {"des98wnm442", AddCurrentBadges, 1, [] { return GetCurrentBadges() == 1; }},
    {"dgbsdfvrrs65", [] { SetCurrentGameMode(GameMode::Daily); }, 1,
     [] { return GetCurrentGameMode() == GameMode::Daily; }},
    {"fdvozyvac32bcasldkjbca", [] { SetMenuShown(true); }, 1, GetMenuShown},
    {"rateSession", CountTwoLaunches, 2, IsRateSession},
    {"uv4ghh483efcitt8cc", RatedIsShown, 1, RateGateIsShut},
    {"nlghdkn28<kdpd", DontShowRateAnymore, 1, RateGateIsShut},
    {"sfgnghn9+023fgbbae", SetRatedAlready, 1, RateGateIsShut},
    {"fw39w34splbf!", SetLastDailyLoginTime, "2026-03-07T00:00:00.000Z",
     [] { return GetLastDailyLoginTime() == MIDNIGHT; }},
    {"fadfbarer34vavaceq", SetCurrentLoginTime, "2026-03-07T00:00:00.000Z",
     [] { return GetFirstLoginTime() == MIDNIGHT; }},
    {"rcsono3393n2od", SetCurrentLoginTime, "2026-03-07T00:00:00.000Z",
     [] { return GetCurrentLoginTime() == MIDNIGHT; }},
    {"ns47w38v4n4brd0sdf", StartRateCountdown, "2026-03-07T00:00:00.000Z", nullptr},
};
} // namespace

TEST(DataAcces, EachNumberHasItsDefaultAndIsSavedUnderItsKey)
{
    for (const Number& number : NUMBERS)
    {
        SCOPED_TRACE(number.key);
        TestApp app;
        EXPECT_EQ(number.get(), number.fallback);
        // Reading a default must not write it: a getter that saved its fallback would fail here.
        EXPECT_TRUE(app.settings.values.empty());

        // 4 differs from each fallback in the table (0, 1 and 3), so a setter that saved nothing
        // cannot pass by chance. It is also within the range of the daily progress, where 5 would
        // read as 0.
        number.set(4);
        app.Relaunch();
        EXPECT_EQ(app.settings.GetInt(number.key), 4);
        EXPECT_EQ(number.get(), 4);

        // A string under a number's key counts as no value, even when its text is a valid number.
        app.settings.SetString(number.key, "4");
        EXPECT_EQ(number.get(), number.fallback);
    }
}

TEST(DataAcces, EveryOtherValueIsSavedUnderItsKeyAndReadFromIt)
{
    for (const Stored& value : OTHERS)
    {
        SCOPED_TRACE(value.key);
        TestApp app;
        app.clock.SetUtcNow(MIDNIGHT);
        value.write();
        app.Relaunch();
        EXPECT_THAT(app.settings.values, Contains(Pair(value.key, value.saved)));
        if (!value.shows)
            continue;

        app.clock.SetUtcNow(MIDNIGHT + 1h);
        // The reader must be false without the key, so the later true can come only from the
        // restored pair. This also tells apart two rows written by one operation:
        // SetCurrentLoginTime saves both the first and the current login time, and each reader is
        // checked against its own key.
        app.settings.values.clear();
        EXPECT_FALSE(value.shows());
        app.settings.values = {{value.key, value.saved}};
        EXPECT_TRUE(value.shows());
    }
}

TEST(DataAcces, ImpossibleValuesReadAsTheDefault)
{
    TestApp app;
    SetCurrentLevel(0);
    SetCurrentCoinsProgressTarget(0);
    // A mode that is not recognised is accepted by the setter and read back as Normal.
    SetCurrentGameMode(static_cast<GameMode>(7));
    EXPECT_EQ(GetCurrentLevel(), 1);
    EXPECT_EQ(GetCurrentCoinsProgressTarget(), 3);
    EXPECT_EQ(GetCurrentGameMode(), GameMode::Normal);

    // The values just outside the accepted range. 4 is read back as saved in the table test, while
    // -1 and 5 fall back to 0.
    for (const int progress : {-1, 5})
    {
        SetCurrentDailyProgress(progress);
        EXPECT_EQ(GetCurrentDailyProgress(), 0);
    }
}

TEST(DataAcces, SumsStopAtTheLimits)
{
    TestApp app;
    // INT_MAX - 1 + 50 does not fit in an int, and signed overflow is undefined in C++, so the sum
    // has to stop at INT_MAX. The hints below test the lower limit, where -5 + INT_MIN stops at
    // INT_MIN.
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
    // Notes how many saves had been made when each notice arrived. The result {1, 2} shows that
    // the first save came before its notice, and that adding 0 still saves and announces.
    OnCoinsModified.Add(&app, [&] { savesAtEachNotice.push_back(app.settings.saves.size()); });

    AddCurrentCoins(5);
    AddCurrentCoins(0);
    EXPECT_EQ(savesAtEachNotice, (std::vector<std::size_t>{1, 2}));
}

TEST(DataAcces, TheDailyPuzzleComesBackAtMidnightUtc)
{
    TestApp app;
    EXPECT_TRUE(IstDailyAvailable());

    // The last minute of the day still writes 7 March. At 24h the date has changed, so the puzzle
    // is back after one minute: the calendar day decides, not the time elapsed.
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
    // Among these are too few parts (2027#3), a month 13, a 30 February, a fourth part and a year
    // too large for an int. A date that cannot be read must not count as completed.
    for (const char* text : {"", "soon", "2027#3", "2027#13#1", "2027#2#30", "2027#3#7#1", "99999999999#1#1"})
    {
        app.settings.SetString("df17/*6((d$%", text);
        EXPECT_TRUE(IstDailyAvailable()) << text;
    }
}

TEST(DataAcces, ALoginDayCountsMoreThan24HoursAfterTheLastOneCounted)
{
    TestApp app;
    // Times since midnight with the days counted by then. Exactly 24h is not enough, but 1 ms more
    // counts and becomes the new base. 47h is under 23 hours after that base, so it adds nothing,
    // and 200h adds a single day however many have passed.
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
    // The shape is right but 31 February and 25:00 do not exist. Such a time counts no day, and
    // the call saves the present time in its place, which is why a login 25 hours later counts as
    // 1.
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
        // The first launch leaves the count at 0, so the three launches read 0, 1 and 2.
        AddSesionCount(1);
        RateSession();
        app.Relaunch();

        EXPECT_EQ(GetFirstLoginTime(), MIDNIGHT);
        EXPECT_EQ(GetCurrentLoginTime(), MIDNIGHT + launch * 1h);
        EXPECT_EQ(GetSesionCount(), launch);
        // True on the second launch alone, whereas ShowDaily stays true from the second launch on.
        EXPECT_EQ(IsRateSession(), launch == 1);
        EXPECT_EQ(ShowDaily(), launch >= 1);
    }
}

TEST(DataAcces, TheRateGateShutsForALaunchOrForGood)
{
    for (const auto answer : {SetRatedAlready, DontShowRateAnymore})
    {
        // A new app for each answer, or the first answer would keep the gate shut for the second.
        TestApp app;
        RatedIsShown();
        EXPECT_FALSE(CanShowRate());
        RestartRateShown();
        EXPECT_TRUE(CanShowRate());

        answer();
        app.Relaunch();
        // This call reopened the gate after a mere showing; after an answer it must have no
        // effect.
        RestartRateShown();
        EXPECT_FALSE(CanShowRate());
    }
}

TEST(Persistance, TheFirstOutlivesItsSceneAndLaterOnesRemoveThemselves)
{
    TestApp app({{"Only", [](GameObject& root) { root.AddChild("Persistance").Add<Persistance>(); }}});
    app.Step();
    const Ref<Persistance> first = Persistance::Instance();
    // Loading the scene builds another Persistance. The search below finds just the first, so the
    // newcomer has removed itself.
    SceneManager::Load(0);
    app.Step();

    EXPECT_EQ(SceneRoot().GetInChildren<Persistance>(), std::vector{first.Get()});
    // Bombs, fans and hints each start from their default of 3, and 3 + 2 = 5.
    first->GiveAllPU(2);
    EXPECT_EQ(std::tuple(GetCurrentBombs(), GetCurrentFans(), GetCurrentHints()), std::tuple(5, 5, 5));
}
