/*
 * Checks how stored playing time and device memory decide the ad phase, what a phase permits, and
 * how remote JSON becomes the configuration. The manager adds playing time in ticks of 10 seconds
 * and saves it to the settings, where the tests seed and read it. Stored time and configuration
 * are set before StartAds, because the first phase is worked out from them.
 */
#include "packages/ads/core/ScriptedAds.h"

#include "engine/Runtime.h"
#include "packages/ads/core/RemoteAdsConfigurationSetter.h"
#include "packages/events/FirebaseManager.h"

#include <climits>

namespace Fennrook
{
namespace
{
using enum AdPhase;

// Has to equal the key under which the manager saves the time.
constexpr std::string_view PLAYED_TIME_KEY = "tSy6F9)@LCBjldNik1+d86%";

class AdPhases : public ScriptedAds
{
protected:
    int PlayedSeconds() const { return app.settings.GetInt(PLAYED_TIME_KEY); }

    AdsConfiguration ReadRemote(std::string text)
    {
        app.remoteConfig.values["AdSettings"] = std::move(text);
        if (!FirebaseManager::Instance())
            app.Add<FirebaseManager>();
        app.Step();
        // Puts a marker in force, so that a value the remote text failed to replace shows up as
        // 999.
        ads->SetAdsConfiguration({.TimeNoAds = 999});
        app.Add<RemoteAdsConfigurationSetter>().SetAdsConfigurationFromRemote();
        return ads->AdsConfig();
    }
};

TEST_F(AdPhases, StartFromTheStoredTimeAndTheDevicesMemory)
{
    // The durations add up: high CPM begins at 100, medium at 100 + 50 = 150, normal at 150 + 100
    // = 250. 2047 MB falls under the default memory limit, where 250 is still short of the 300
    // seconds without ads. In the last row the high phase ends at 300 + INT_MAX, a sum that must
    // not wrap round to a negative number.
    const struct
    {
        int played;
        int megabytes;
        AdPhase phase;
    } cases[] = {{99, 2048, NO_ADS},      {100, 2048, HIGH_CPM}, {150, 2048, MEDIUM_CPM},
                 {250, 2048, NORMAL_CPM}, {250, 2047, NO_ADS},   {INT_MAX - 1, 2047, HIGH_CPM}};

    for (const auto& [played, megabytes, phase] : cases)
    {
        app.Relaunch();
        AddAds();
        app.settings.SetInt(PLAYED_TIME_KEY, played);
        app.device.memoryMegabytes = megabytes;
        ads->SetAdsConfiguration({.TimeNoAds = 100,
                                  .TimeHighCPM = 50,
                                  .TimeMediumCPM = 100,
                                  .LowEndTimeNoAds = 300,
                                  .LowEndTimeHighCPM = INT_MAX});
        StartAds();
        EXPECT_EQ(ads->CurrentAdPhase(), phase) << played << " s, " << megabytes << " MB";
    }
    // A tick of 10 on top of INT_MAX - 1 stops at INT_MAX.
    Skip(10);
    EXPECT_EQ(PlayedSeconds(), INT_MAX);
}

TEST_F(AdPhases, AdvanceOneStepATickAndStopCountingAtTheLast)
{
    std::vector<std::pair<int, AdPhase>> changes;
    ads->OnAdPhaseChanged.Add(&app, [&](AdPhase phase) { changes.emplace_back(PlayedSeconds(), phase); });
    ads->SetAdsConfiguration({.TimeNoAds = 20, .TimeHighCPM = 0, .TimeMediumCPM = 25});
    StartAds();

    Skip(3600);
    EXPECT_EQ(PlayedSeconds(), 10) << "an hour in the background is one tick";
    ads->RemoveAds();
    app.Run(30);
    EXPECT_EQ(PlayedSeconds(), 10);
    ads->RestoreAds();
    // A second restore must not start a second counter, which would make the next 10 seconds count
    // as 20.
    ads->RestoreAds();
    app.Run(10);
    EXPECT_EQ(PlayedSeconds(), 20);

    app.Run(60);
    // HIGH_CPM lasts 0 seconds but still gets one tick, from 20 to 30. MEDIUM_CPM ends at 20 + 0 +
    // 25 = 45, and 50 is the first tick past that. Counting then stops, although the run went on.
    EXPECT_EQ(changes, (decltype(changes){{20, HIGH_CPM}, {30, MEDIUM_CPM}, {50, NORMAL_CPM}}));
    app.Relaunch();
    EXPECT_EQ(PlayedSeconds(), 50);
}

TEST_F(AdPhases, AMinimisedGameDoesNotUseUpTheTimeWithoutAds)
{
    ads->SetAdsConfiguration({.TimeNoAds = 30});
    StartAds();

    app.GetRuntime().SetPaused(true);
    app.Run(60);
    app.GetRuntime().SetPaused(false);
    app.Run(5);
    // A tick counts 10 seconds however late it comes, so the minute in pause does not add 60.
    EXPECT_EQ(PlayedSeconds(), 10);
    EXPECT_EQ(ads->CurrentAdPhase(), NO_ADS);
}

TEST_F(AdPhases, TheFirstShowsOnlyTheAdsThatThePlayerAsksFor)
{
    ads->SetAdsConfiguration({.TimeNoAds = 100, .TimeBetweenFullScreenAds = -1});
    StartAdsLoaded({INTERSTITIAL, REWARDED, APP_OPEN});
    ads->ShowBanner(true);
    ads->HideBanner();
    ads->DestroyBanner();
    ads->ShowInterstitial();
    ads->ShowAppOpenAd();
    ads->ShowRewarded();
    EXPECT_EQ(network->TakeCalls(), Calls{"show REWARDED"});
}

TEST_F(AdPhases, TheTestingPresetSkipsThem)
{
    ads->m_avoidNoAdsPhaseForTest = true;
    ads->SetAdsConfiguration({.TimeNoAds = 100});
    StartAdsLoaded({INTERSTITIAL});
    app.Run(1.1f);
    EXPECT_TRUE(ads->WillInterstitialBeShown());
}

TEST_F(AdPhases, RemoteSettingsReplaceTheConfigurationWhole)
{
    EXPECT_EQ(ReadRemote(R"({"TimeNoAds":1, "TimeHighCPM":2, "TimeMediumCPM":3, "RAM_Limit_GB":4, "LowEndTimeNoAds":5,
        "LowEndTimeHighCPM":6, "LowEndTimeMediumCPM":7, "TimeBetweenFullScreenAds":8.5, "ActionWithANR":9,
        "NativeAdOrder":10, "Other":[]})"),
              (AdsConfiguration{1, 2, 3, 4, 5, 6, 7, 8.5f, 9, 10}));
    // Negative durations fall back to their defaults, a negative memory limit becomes 0, and a
    // negative spacing is kept as it is.
    EXPECT_EQ(ReadRemote(R"({"TimeNoAds":-1, "TimeHighCPM":-5, "TimeMediumCPM":-4, "RAM_Limit_GB":-1,
        "LowEndTimeNoAds":-3, "LowEndTimeHighCPM":-6, "LowEndTimeMediumCPM":-7, "TimeBetweenFullScreenAds":-2})"),
              (AdsConfiguration{.RAM_Limit_GB = 0, .TimeBetweenFullScreenAds = -2}));
    EXPECT_EQ(app.Logged("ERROR retrieving"), 0);

    // One value of the wrong type discards the lot: in the last case TimeNoAds is not 60 but its
    // default.
    for (const char* bad : {"", "{", "[]", R"({"TimeNoAds":60, "TimeHighCPM":"soon"})"})
        EXPECT_EQ(ReadRemote(bad), AdsConfiguration{}) << bad;
    EXPECT_EQ(app.Logged("ERROR retrieving json from RemoteConfig with key 'AdSettings'"), 4);
}
} // namespace
} // namespace Fennrook
