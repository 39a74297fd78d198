/*
 * Runs the LevelPlay adapter against a fake SDK. The fake keeps a record of each ad object with
 * its unit, state and event handlers; the tests fire those handlers as the SDK would and check
 * what the game hears, whether it is stopped and when an ad object is released. Stopping covers
 * time, sound and the SDK's own pause flag, and an ad and a paused app can both ask for it.
 */
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "packages/ads/Networks.h"

namespace Fennrook
{
namespace
{
using Sdk = Platform::LevelPlay;

struct LevelPlayTest : Networks
{
    // The manager picks its adapters by country on the first frame, so this has to be set before.
    LevelPlayTest() { app.device.country = "RU"; }

    // All three parts must agree. RunsAt is not the plain opposite, so a game that is half stopped
    // fails both.
    bool IsStopped() const { return Time::GetScale() == 0 && app.audio.paused && sdk.gamePaused; }
    bool RunsAt(float scale) const { return Time::GetScale() == scale && !app.audio.paused && !sdk.gamePaused; }

    /// Shows the loaded interstitial, and returns its events.
    const Sdk::AdEvents& DisplayInterstitial()
    {
        // Takes the newest ad, which the caller must have loaded. The record stays readable after
        // the ad is released.
        const Fake::LevelPlay::Record& ad = *sdk.interstitials.back();
        EXPECT_TRUE(ads->interstitial().Show());
        EXPECT_TRUE(ad.shown);
        ad.events.displayed("unit");
        return ad.events;
    }

    Fake::LevelPlay& sdk = app.levelPlay;
};

TEST_F(LevelPlayTest, StartsWithTheAppKeyWhichAlsoStandsInForAMissingUnit)
{
    consent->m_tagForChildDirectedTreatment = true;
    levelPlay->m_rewardedAdUnitId = "rewarded";
    ads->m_testAds = true;
    StartAds();
    EXPECT_EQ(sdk.appKey, "key");
    EXPECT_EQ(sdk.metaData.at("is_child_directed"), "true");
    // No interstitial unit is set, so the app key is used for it. Test ads are on, yet the ids
    // stay as configured.
    EXPECT_EQ(sdk.interstitials.at(0)->unitId, "key");
    EXPECT_EQ(sdk.rewardedAds.at(0)->unitId, "rewarded");
}

TEST_F(LevelPlayTest, AFailedStartIsLoggedAndNothingLoads)
{
    sdk.initError = "bad key";
    StartAds();
    app.Run(3);
    EXPECT_EQ(app.Logged("[LEVELPLAY] Init failed: bad key"), 1);
    EXPECT_FALSE(ads->IsInitialized());
    EXPECT_TRUE(sdk.interstitials.empty());
}

TEST_F(LevelPlayTest, AnInterstitialStopsTheGameUntilItClosesAndIsThenReplaced)
{
    StartAds();
    // Listening begins after the start, so the loaded heard below belongs to the replacement.
    Listen(INTERSTITIAL);
    const Sdk::AdEvents& events = DisplayInterstitial();
    EXPECT_TRUE(IsStopped());
    events.clicked("unit");
    events.closed("unit");
    EXPECT_TRUE(RunsAt(1));
    EXPECT_TRUE(sdk.interstitials.at(0)->released);
    app.Step();
    EXPECT_EQ(heard, (Texts{"shown", "impression", "clicked", "closed", "loaded"}));

    ads->interstitial().Show();
    sdk.interstitials.back()->events.displayFailed("unit", "busy");
    EXPECT_TRUE(RunsAt(1));
    EXPECT_FALSE(ads->interstitial().showing());
    EXPECT_EQ(app.Logged("LEVELPLAY\t\nAd Unit ID: unit\t\nError: busy"), 1);
}

TEST_F(LevelPlayTest, ARewardedAdIsRetriedAndPaysWithoutAnImpressionEvent)
{
    Listen(REWARDED);
    sdk.loadError = "no fill";
    StartAds();
    sdk.loadError.reset();
    // The first retry comes after 2 seconds and now succeeds.
    app.Run(2);

    ads->ShowRewarded();
    const Sdk::AdEvents& events = sdk.rewardedAds.back()->events;
    events.displayed("unit");
    EXPECT_TRUE(IsStopped());
    events.rewarded("unit", {"coins", 3});
    events.closed("unit");
    EXPECT_TRUE(RunsAt(1));
    // The list ends at closed because no frame runs after it in which the replacement could
    // report.
    EXPECT_EQ(heard, (Texts{"load failed", "loaded", "shown", "earned 3 coins", "closed"}));
}

TEST_F(LevelPlayTest, PausesNestInEitherOrder)
{
    StartAds();
    Time::SetScale(0.5f);
    // First the app resumes while the ad is still up, then the ad closes while the app is still
    // paused. Either way the game stays stopped until both have ended. It then returns to 0.5, so
    // the second pause must not save the 0 set by the first as the scale to restore.
    for (const bool adEndsFirst : {false, true})
    {
        const Sdk::AdEvents& events = DisplayInterstitial();
        app.GetRuntime().SetPaused(true);
        adEndsFirst ? events.closed("unit") : app.GetRuntime().SetPaused(false);
        EXPECT_TRUE(IsStopped());
        adEndsFirst ? app.GetRuntime().SetPaused(false) : events.closed("unit");
        EXPECT_TRUE(RunsAt(0.5f));
        app.Step();
    }
}

TEST_F(LevelPlayTest, AResumeWithoutItsPauseChangesNothing)
{
    Time::SetScale(0.5f);
    StartAds();
    // This ad was not displayed, so its close has no pause to end and must not set the scale to 1.
    sdk.rewardedAds.back()->events.closed("unit");
    EXPECT_TRUE(RunsAt(0.5f));

    DisplayInterstitial();
    // Sends the resume notice directly, with no pause before it. It must not end the pause that
    // belongs to the ad.
    app.GetRuntime().world.NotifyPause(false);
    EXPECT_TRUE(IsStopped());
}

TEST_F(LevelPlayTest, RemovingAnAdThatIsOnScreenLetsTheGameRunOn)
{
    StartAds();
    DisplayInterstitial();
    ads->RemoveAds();
    // No closed event came, so the removal itself has to end the ad's pause; otherwise the game
    // would stay frozen.
    EXPECT_TRUE(RunsAt(1));

    ads->ShowRewarded();
    sdk.rewardedAds.back()->events.displayed("unit");
    EXPECT_TRUE(IsStopped());
    ads->rewarded().Free();
    EXPECT_TRUE(RunsAt(1));
}

TEST_F(LevelPlayTest, ABannerIsLoadedOnlyOnceItSaysSoAndNeverPauses)
{
    StartAds();
    Listen(BANNER);
    sdk.loadError = "no fill";
    ads->ShowBanner(true);
    EXPECT_FALSE(levelPlay->IsBannerAdLoaded());
    sdk.loadError.reset();
    app.Run(2.1f);

    // Index 1 is the retry, since the first banner object failed to load.
    const Fake::LevelPlay::Record& banner = *sdk.banners.at(1);
    EXPECT_TRUE(banner.shown);
    banner.events.displayed("unit");
    EXPECT_TRUE(RunsAt(1));
    banner.events.leftApplication("unit");
    // For a banner, leftApplication is passed on as clicked and displayFailed as closed.
    banner.events.displayFailed("unit", "x");
    EXPECT_EQ(heard, (Texts{"load failed", "loaded", "shown", "clicked", "closed"}));

    ads->HideBanner();
    EXPECT_FALSE(banner.shown);
    ads->DestroyBanner();
    EXPECT_TRUE(banner.released);
    EXPECT_FALSE(levelPlay->IsBannerAdLoaded());
}

TEST_F(LevelPlayTest, TheBannersSizeHeightAndPlaceFollowThePresetsAndTheScreen)
{
    using enum LevelPlayBannerSizePreset;
    using Place = LevelPlayBannerPositionPreset;
    StartAds();
    // For Smart the screen height in dp decides. 2400 * 160 / 440 = 873 and 1920 * 160 / 400 = 768
    // give a banner of 90 dp, while 1920 * 160 / 440 = 698 and exactly 720 give 50.
    const std::tuple<LevelPlayBannerSizePreset, float, int, Sdk::Size, float, Place, Sdk::Position> cases[] = {
        {Banner, 160, 1920, Sdk::Size::Banner, 50, Place::Bottom, Sdk::Position::BottomCenter},
        {Large, 160, 1920, Sdk::Size::Large, 90, Place::Top, Sdk::Position::TopCenter},
        {Rectangle, 160, 1920, Sdk::Size::MediumRectangle, 250, Place::Bottom, Sdk::Position::BottomCenter},
        {Smart, 440, 2400, Sdk::Size::Adaptive, 90, Place::Top, Sdk::Position::TopCenter},
        {Smart, 440, 1920, Sdk::Size::Adaptive, 50, Place::Bottom, Sdk::Position::BottomCenter},
        {Smart, 400, 1920, Sdk::Size::Adaptive, 90, Place::Bottom, Sdk::Position::BottomCenter},
        {Smart, 160, 720, Sdk::Size::Adaptive, 50, Place::Bottom, Sdk::Position::BottomCenter},
    };
    for (const auto& [preset, dotsPerInch, height, size, dp, place, position] : cases)
    {
        // The old banner has to go first, so that the next show makes one with the new presets.
        ads->DestroyBanner();
        levelPlay->m_bannerSize = preset;
        levelPlay->m_bannerPosition = place;
        app.device.screen = {.height = height, .dotsPerInch = dotsPerInch};
        ads->ShowBanner(false);
        EXPECT_EQ(sdk.banners.back()->size, size);
        EXPECT_EQ(sdk.banners.back()->position, position);
        // GetBannerHeight is a fraction of the screen height; this turns it back into dp.
        EXPECT_FLOAT_EQ(ads->GetBannerHeight() * static_cast<float>(height) * 160 / dotsPerInch, dp);
    }
}

TEST_F(LevelPlayTest, ImpressionDataBecomesRevenueUntilTheShutDown)
{
    StartAds();
    const Sdk::ImpressionData impression{0.1, "BID", "network", "banner", "id", "name", "auction", "placement"};
    // An event without data adds no revenue, nor does the one after the shut-down, so a single
    // entry remains.
    sdk.events.impression(std::nullopt);
    sdk.events.impression(impression);
    levelPlay->ShutDown();
    sdk.events.impression(impression);

    EXPECT_THAT(revenue, testing::ElementsAre(AdRevenueData{"LevelPlay", "USD", 0.1, "BID", "network", "banner", "id",
                                                            "name", "auction", "placement"}));
    EXPECT_TRUE(sdk.rewardedAds.back()->released);
}
} // namespace
} // namespace Fennrook
