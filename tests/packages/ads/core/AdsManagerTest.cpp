/*
 * Covers the manager as a whole: starting its SDKs, choosing adapters by region, spacing
 * full-screen ads, paying rewards, greeting a returning player, removing and restoring ads, and
 * measuring the screen. The tests call the manager or raise events on a format object, then read
 * what the scripted adapter recorded. A test that relaunches the app has to add a new manager and
 * set its fields before the first frame.
 */
#include "packages/ads/core/ScriptedAds.h"

#include "engine/Runtime.h"

namespace Fennrook
{
namespace
{
using AdsManagerTest = ScriptedAds;

TEST_F(AdsManagerTest, WaitsToBeStartedAndPassesOnceEveryActiveSdkIsReady)
{
    // Neither of these is bound to a format, since AddAds filled the slots with network. That is
    // why idle can be shut down later.
    auto& idle = ads->Object().Add<ScriptedNetwork>();
    auto& absent = ads->Object().Add<ScriptedNetwork>();
    absent.active = false;
    ads->m_testAds = true;
    app.Run(1);
    EXPECT_EQ(network->TakeCalls(), Calls{});

    ads->StartInitialization();
    network->Ready();
    app.Run(5);
    EXPECT_EQ(ads->initializationStatus(), InitializationStatus::PENDING);
    idle.Ready();
    app.Run(1);
    EXPECT_TRUE(ads->IsInitialized());

    ads->ShutDownIdleNetworks();
    EXPECT_EQ(network->calls, (Calls{"test ids", "initialize", "create INTERSTITIAL"}));
    EXPECT_EQ(idle.calls, (Calls{"test ids", "initialize", "destroy all"}));
    // An inactive SDK is left alone: no ids, no initialisation, no shut-down call.
    EXPECT_EQ(absent.calls, Calls{});
    EXPECT_EQ(app.Logged("AdsNetwork SCRIPTED SDK is not active."), 1);
}

TEST_F(AdsManagerTest, PicksTheAdaptersOfTheRegion)
{
    using Region = LocationInfo::Region;
    // A forced region wins over the country, and an unknown country counts as outside Russia.
    const struct
    {
        std::optional<std::string> country;
        Region forced;
        bool russian;
    } cases[] = {{"RU", Region::NONE, true},
                 {"DE", Region::NONE, false},
                 {std::nullopt, Region::NONE, false},
                 {"RU", Region::NON_RUSSIA, false},
                 {"US", Region::RUSSIA, true}};

    for (const auto& [country, forced, russian] : cases)
    {
        app.Relaunch();
        AddAds();
        app.device.country = country;
        ads->m_debugRegion = forced;
        auto& other = ads->Object().Add<ScriptedNetwork>();
        // Fills the first slot, the banner's, and leaves the others empty. In the Russian region
        // app open thus has no adapter and the format is not in use.
        ads->m_russiaAdsNetworks = {other};
        app.Step();
        EXPECT_EQ(ads->banner().adsNetwork() == &other, russian) << country.value_or("none");
        EXPECT_EQ(ads->appOpen().isUsingFormat(), !russian);
    }
    EXPECT_EQ(app.Logged("Country: UNKNOWN, Region: NON_RUSSIA"), 1);
}

TEST_F(AdsManagerTest, IsHarmlessWithoutAdapters)
{
    app.Relaunch();
    // A bare manager takes the place of the fixture's. network is not set again, so it must not be
    // used here.
    ads = app.Add<AdsManager>();
    app.Step();
    ads->StartInitialization();
    // With no SDK to wait for, initialisation is complete at once, without another frame.
    EXPECT_TRUE(ads->IsInitialized());

    ads->ShowBanner(true);
    ads->HideBanner();
    ads->DestroyBanner();
    ads->LoadRewarded();
    ads->ShowRewarded();
    ads->ShowAppOpenAd();
    ads->RemoveAllAdFormats();
    ads->RestoreAds();
    EXPECT_EQ(ads->GetBannerHeight(), 0);
    EXPECT_EQ(app.Logged("Not using BANNER. Show cancelled"), 1);
    EXPECT_EQ(app.Logged("Not using REWARDED. Load cancelled"), 1);
}

TEST_F(AdsManagerTest, SpacesInterstitialsFromLaunchAndFromEveryFullScreenAdButAppOpen)
{
    network->servesRewardedInterstitial = true;
    StartAdsLoaded({INTERSTITIAL, REWARDED, APP_OPEN});
    // The default spacing is bracketed: 29 seconds are too few and 29 + 2 = 31 are enough. The
    // steps below repeat this pair after other ads have closed.
    Skip(29);
    ads->ShowInterstitial();
    EXPECT_EQ(network->TakeCalls(), Calls{});
    Skip(2);
    EXPECT_TRUE(ads->WillInterstitialBeShown());

    network->ShowsAndCloses(APP_OPEN);
    EXPECT_TRUE(ads->WillInterstitialBeShown());
    network->ShowsAndCloses(REWARDED);
    Skip(29);
    EXPECT_FALSE(ads->WillInterstitialBeShown());
    Skip(2);
    network->calls.clear();
    ads->ShowInterstitial();
    EXPECT_EQ(network->TakeCalls(), Calls{"show INTERSTITIAL"});

    network->ShowsAndCloses(INTERSTITIAL);
    // The close used the ad up. Without a new one the checks below would be false for lack of an
    // ad and say nothing about the wait.
    network->Loads(INTERSTITIAL);
    Skip(29);
    EXPECT_FALSE(ads->WillInterstitialBeShown());
    Skip(2);
    EXPECT_TRUE(ads->WillInterstitialBeShown());

    network->ShowsAndCloses(REWARDED_INTERSTITIAL);
    Skip(29);
    EXPECT_FALSE(ads->WillInterstitialBeShown()) << "after a rewarded interstitial";
    Skip(2);
    EXPECT_TRUE(ads->WillInterstitialBeShown());
}

TEST_F(AdsManagerTest, AnInterstitialThatHasShownOrFailedToShowIsNoLongerOnOffer)
{
    using Callback = void (AdFormatBase::*)(const AdCallbackInfo&);
    for (const Callback ended : {&AdFormatBase::OnShowEvent, &AdFormatBase::OnShowFailedEvent})
    {
        app.Relaunch();
        AddAds();
        StartAdsLoaded({INTERSTITIAL});
        Skip(31);
        ads->ShowInterstitial();
        // Raises the event without touching held, so the adapter still claims the ad. The format
        // must give it up on the event alone.
        std::invoke(ended, ads->interstitial(), network->Info());
        EXPECT_FALSE(ads->interstitial().loaded());
        EXPECT_FALSE(ads->WillInterstitialBeShown()) << "no before-ad popup for an ad that cannot come";
    }
}

TEST_F(AdsManagerTest, ARewardRunsTheLatestCallbackWhileItsOwnerLives)
{
    network->servesRewardedInterstitial = true;
    StartAdsLoaded({REWARDED, REWARDED_INTERSTITIAL});
    GameObject& owner = SceneRoot().AddChild("Owner");
    Calls heard;
    ads->OnRewardEarned.Add(&app, [&] { heard.emplace_back("earned"); });
    ads->OnRewardAmountEarned.Add(
        &app, [&](const std::string& label, double amount) { heard.push_back(fmt::format("{} {}", amount, label)); });

    ads->ShowRewarded([&] { heard.emplace_back("replaced"); });
    // The two rewarded formats share one callback, and the later request replaces the earlier one.
    ads->ShowRewardedInterstitial(Bind(&owner, [&] { heard.emplace_back("callback"); }));
    EXPECT_EQ(network->TakeCalls(), (Calls{"show REWARDED", "show REWARDED_INTERSTITIAL"}));
    ads->rewardedInterstitial().OnRewardEarnedEvent(network->Info(), {"coins", 5});
    owner.Destroy();
    app.Step();
    // The owner is gone, so the general events are raised but no callback runs. The replaced one
    // stays silent too, although this is the ad it was passed for.
    ads->rewarded().OnRewardEarnedEvent(network->Info(), {"gems", 1});
    EXPECT_EQ(heard, (Calls{"callback", "earned", "5 coins", "earned", "1 gems"}));
}

TEST_F(AdsManagerTest, GreetsEverySecondReturnUnlessTheGameSentThePlayerAway)
{
    const auto returnShowsAd = [this] {
        app.GetRuntime().SetPaused(true);
        app.GetRuntime().SetPaused(false);
        return network->TakeCalls() == Calls{"show APP_OPEN"};
    };
    StartAdsLoaded({APP_OPEN});

    // An ad is due on returns 2 and 4. The flag is still set on return 2, cancels that ad and is
    // used up, so return 4 shows one.
    ads->SetAppPausedInternally();
    EXPECT_FALSE(returnShowsAd());
    EXPECT_FALSE(returnShowsAd()) << "the flag outlives a return on which no ad is due";
    EXPECT_EQ(app.Logged("App paused internally/intentionally. Show AppOpenAd cancelled"), 1);
    EXPECT_FALSE(returnShowsAd());
    EXPECT_TRUE(returnShowsAd());

    network->ShowsAndCloses(APP_OPEN);
    network->Loads(APP_OPEN);
    // With the flag cleared, the frequency of 0 is what holds the ad back. It takes two returns to
    // show this, because at the default frequency one of them would be due.
    ads->UnsetAppPausedInternally();
    ads->m_appOpenAdFrequency = 0;
    network->calls.clear();
    EXPECT_FALSE(returnShowsAd());
    EXPECT_FALSE(returnShowsAd());
}

TEST_F(AdsManagerTest, AFullScreenAdThatWasShownOrClickedSkipsTheAppOpenAdOnTheWayBack)
{
    using Callback = void (AdFormatBase::*)(const AdCallbackInfo&);
    const std::pair<const char*, Callback> leaves[] = {
        {"on their own", nullptr}, {"shown", &AdFormatBase::OnShowEvent}, {"clicked", &AdFormatBase::OnClickEvent}};
    for (const auto& [how, callback] : leaves)
    {
        app.Relaunch();
        AddAds();
        // Makes an ad due on every return, so a missing one is the doing of the event.
        ads->m_appOpenAdFrequency = 1;
        StartAdsLoaded({APP_OPEN});
        if (callback)
            std::invoke(callback, ads->interstitial(), network->Info());
        app.GetRuntime().SetPaused(true);
        app.GetRuntime().SetPaused(false);
        EXPECT_EQ(network->TakeCalls() == Calls{"show APP_OPEN"}, callback == nullptr) << how;
    }
}

TEST_F(AdsManagerTest, RemovingAdsLeavesRewardedOnesAndRestoringBringsTheRestBack)
{
    int removals = 0;
    ads->OnAdsRemoved.Add(&app, [&] { ++removals; });
    StartAds({INTERSTITIAL, APP_OPEN});
    ads->LoadRewarded();
    network->calls.clear();
    ads->RemoveAds();
    ads->RemoveAllAdFormats();
    EXPECT_EQ(removals, 1);
    // INTERSTITIAL was loading and APP_OPEN waiting. With both gone, the queued rewarded request
    // gets its turn. The order of the destroy calls is left open.
    EXPECT_THAT(network->TakeCalls(), testing::UnorderedElementsAre("destroy BANNER", "destroy INTERSTITIAL",
                                                                    "destroy APP_OPEN", "create REWARDED"));
    EXPECT_EQ(app.Logged("[AdsManager.RemoveAds] Ads already removed."), 1);

    // A load reported after the removal leaves the ad with the adapter but not on offer. Restoring
    // therefore asks for APP_OPEN and for no new INTERSTITIAL.
    network->Loads(INTERSTITIAL);
    network->Loads(REWARDED);
    Skip(31);
    EXPECT_FALSE(ads->WillInterstitialBeShown());
    ads->ShowRewarded();
    ads->RestoreAds();
    EXPECT_EQ(network->TakeCalls(), (Calls{"show REWARDED", "create APP_OPEN"}));
    EXPECT_TRUE(ads->WillInterstitialBeShown());
}

TEST_F(AdsManagerTest, AdsRestoredAfterAStartWithoutThemKeepReloading)
{
    int removals = 0;
    ads->OnAdsRemoved.Add(&app, [&] { ++removals; });
    ads->SetInitMode(AdsManager::InitMode::REMOVE_ADS);
    StartAds({INTERSTITIAL});
    EXPECT_TRUE(ads->IsAdRemoved());
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(network->TakeCalls(), Calls{});

    ads->RestoreAds();
    network->Loads(INTERSTITIAL);
    network->ShowsAndCloses(INTERSTITIAL);
    // The second create follows the close, so reloading works although the start was made without
    // ads.
    EXPECT_EQ(network->TakeCalls(), (Calls{"create INTERSTITIAL", "create INTERSTITIAL"}));
}

TEST_F(AdsManagerTest, MeasuresTheScreen)
{
    app.Step();
    app.device.screen = {.width = 1080, .height = 2400, .dotsPerInch = 420};
    // 50 dp at 420 dpi are 50 * 420 / 160 = 131.25 pixels, and 131.25 / 2400 is 0.0547 of the
    // height.
    EXPECT_NEAR(ads->GetBannerHeight(), 0.0547, 0.0001);

    // Size and shape both count. 390 by 520 at 100 dpi has a diagonal of 650 pixels, 6.5 inches,
    // and is no tablet; 1200 by 1600 at 300 dpi has 2000 pixels, 6.67 inches, and is one. The
    // second row measures 17.9 inches but is ruled out by its 2:1 shape. An unknown density of 0
    // still gives a tablet.
    const std::pair<Platform::Screen, bool> tablets[] = {{{.width = 1600, .height = 2560, .dotsPerInch = 280}, true},
                                                         {{.width = 2560, .height = 1280, .dotsPerInch = 160}, false},
                                                         {{.width = 390, .height = 520, .dotsPerInch = 100}, false},
                                                         {{.width = 1200, .height = 1600, .dotsPerInch = 300}, true},
                                                         {{.width = 1080, .height = 1920, .dotsPerInch = 0}, true}};
    for (const auto& [screen, isTablet] : tablets)
    {
        app.device.screen = screen;
        EXPECT_EQ(AdsManager::IsTablet(), isTablet) << screen.width << 'x' << screen.height;
    }
}
} // namespace
} // namespace Fennrook
