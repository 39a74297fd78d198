#include "desktop/services/AndroidStandIns.h"

#include "Sandbox.h"
#include "desktop/services/SqliteSettings.h"

namespace Desktop
{
namespace
{
using namespace std::chrono_literals;

class AndroidStandInsTest : public Sandbox
{
protected:
    static constexpr auto LIMIT = 20ms;

    // Counts the reports in `reports` and keeps the latest text in `told`. `android` is declared
    // after the settings and the watchdog it is made from, so it is destroyed before them.
    AndroidStandIns& Start(bool realTime)
    {
        android.emplace(settings, watchdog, realTime);
        android->SetReceiver("SystemControlFNK", [this](const std::string& method, const std::string& text) {
            EXPECT_EQ(method, "ANRDetected");
            ++reports;
            told = text;
        });
        android->CallStatic("SystemControlFNK", "create", {});
        android->CallStatic("SystemControlFNK", "start", {});
        return *android;
    }

    void Stall()
    {
        std::this_thread::sleep_for(5 * LIMIT);
        android->Poll();
    }

    SqliteSettings settings{folder / "player.db"};
    Watchdog watchdog{LIMIT};
    std::optional<AndroidStandIns> android;
    int reports = 0;
    std::string told;
};

TEST_F(AndroidStandInsTest, AStallIsReportedUnlessSuspended)
{
    watchdog.SetSuspended(true);
    Start(true);
    Stall();
    EXPECT_EQ(reports, 0);

    watchdog.SetSuspended(false);
    // A single stall is not relied on to bring the report, so up to 100 are made, about ten
    // seconds in all. The loop ends at the first report.
    for (int tries = 0; reports == 0 && tries < 100; ++tries)
        Stall();
    EXPECT_EQ(reports, 1);
}

TEST_F(AndroidStandInsTest, AStallIsToldWithItsLength)
{
    Start(true);
    auto silence = 0ms;
    for (int tries = 0; reports == 0 && tries < 100; ++tries)
    {
        const auto before = std::chrono::steady_clock::now();
        Stall();
        // Overwritten in each round, so what remains is the length of the round that brought the
        // report, the upper bound for the length told.
        silence = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before);
    }
    ASSERT_EQ(reports, 1);
    int toldMilliseconds = -1;
    EXPECT_EQ(std::sscanf(told.c_str(), "The main loop stalled for %d ms", &toldMilliseconds), 1) << told;
    EXPECT_GE(toldMilliseconds, LIMIT.count());
    EXPECT_LE(toldMilliseconds, silence.count());
    // sscanf returns 1 once the number is read, whether or not " ms" follows, so the ending needs
    // its own check.
    EXPECT_TRUE(told.ends_with(" ms")) << told;
}

TEST_F(AndroidStandInsTest, AForcedStallCountsInTheBackgroundWhichStaysQuietAfterwards)
{
    watchdog.SetSuspended(true);
    Start(true).CallStatic("SystemControlFNK", "forceANR", {});
    android->Poll();
    EXPECT_EQ(reports, 1);
    Stall();
    EXPECT_EQ(reports, 1);
}

TEST_F(AndroidStandInsTest, TheGamesLoopIsWatchedForStallsButNotInTheBackground)
{
    DesktopServices services({.dataFolder = folder / "data", .clock = clock});
    Platform::AndroidBridge& bridge = services.Get().android;
    bridge.SetReceiver("SystemControlFNK", [this](const std::string&, const std::string&) { ++reports; });
    bridge.CallStatic("SystemControlFNK", "create", {});
    bridge.CallStatic("SystemControlFNK", "start", {});
    // Past the five seconds that the game's own watchdog allows.
    constexpr auto Silence = 6s;

    services.SetInBackground(true);
    std::this_thread::sleep_for(Silence);
    services.Poll();
    EXPECT_EQ(reports, 0);

    services.SetInBackground(false);
    std::this_thread::sleep_for(Silence);
    services.Poll();
    // One report, not two: the six seconds in the background must not be reported after the
    // return.
    EXPECT_EQ(reports, 1);
}

TEST_F(AndroidStandInsTest, OnAVirtualClockOnlyAForcedStallCounts)
{
    Start(false);
    Stall();
    android->CallStatic("SystemControlFNK", "forceANR", {});
    EXPECT_EQ(reports, 0);
    android->Poll();
    EXPECT_EQ(reports, 1);
    Stall();
    EXPECT_EQ(reports, 1);
}

TEST(Watchdog, ALoopThatBeatsHasNotStalled)
{
    constexpr auto LIMIT = 100ms;
    Watchdog watchdog(LIMIT);
    auto beforeLastBeat = std::chrono::steady_clock::now();
    watchdog.Start();
    // 30 frames of 10 ms add up to three limits, so a watchdog that ignored the beats would report
    // a stall.
    for (int frame = 0; frame < 30; ++frame)
    {
        std::this_thread::sleep_for(10ms);
        const auto since = std::exchange(beforeLastBeat, std::chrono::steady_clock::now());
        const bool stalled = watchdog.Beat().has_value();
        // `since` was taken before the previous beat and this time after the present one, so
        // together they enclose the gap between the two. On a slow machine a stall is accepted if
        // that gap could really have reached 100 ms.
        EXPECT_TRUE(!stalled || std::chrono::steady_clock::now() - since >= LIMIT);
    }
}

TEST_F(AndroidStandInsTest, SharedPreferencesOutliveTheRunApartFromTheGamesKeys)
{
    const auto call = [](const DesktopServices& services, const std::string& method, const std::string& text) {
        return services.Get().android.CallStatic("AndroidSharedPreferencesBridge", method,
                                                 {Platform::AndroidBridge::CurrentActivity{}, "key", text});
    };
    EXPECT_EQ(call(Launch(), "getString", "default"), "default");
    {
        const auto services = Launch();
        call(services, "saveString", "value");
        // The prefix keeps these values apart from the game's own keys in the same database, which
        // is why the last check finds no plain "key".
        EXPECT_EQ(SqliteSettings(folder / "data/player.db").GetString("SharedPreferences/key"), "value");
    }
    EXPECT_EQ(call(Launch(), "getString", "default"), "value");
    EXPECT_FALSE(Launch().Get().settings.HasKey("key"));
}

TEST_F(AndroidStandInsTest, AnUnknownMethodIsLogged)
{
    Start(false).CallStatic("com.facebook.ads.AdSettings", "setDataProcessingOptions", {std::vector<std::string>{}});
    android->CallStatic("SystemControlFNK", "stop", {});
    EXPECT_EQ(CountLogged("Nothing stands in"), 1);
    EXPECT_EQ(CountLogged("SystemControlFNK.stop"), 1);
}
} // namespace
} // namespace Desktop
