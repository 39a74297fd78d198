/*
 * Drives the AdMob adapter through the ads manager over the fake SDK. A test sets the fields and
 * the fake's answers, calls StartAds for the consent step and the initialization, then fires SDK
 * events by hand through the record of an ad and checks the requests, log lines and events that
 * follow. What the SDK reports reaches listeners on a later frame, so a step comes between firing
 * and checking. Tests with several configurations call Relaunch, which builds a new manager but
 * keeps the fake SDK's state.
 */
#include "packages/ads/Networks.h"

namespace Fennrook
{
namespace
{
using Sdk = Platform::AdMob;
using Extras = std::map<std::string, std::string>;

struct AdmobTest : Networks
{
    Fake::AdMob& sdk = app.adMob;
    // Looks up the newest banner on each call, so after a retry or a replacement it names another
    // record than before.
    Fake::AdMob::Record& Banner() { return sdk.Last(Sdk::Format::Banner); }
};

TEST_F(AdmobTest, TheConsentFlagsReachTheConfigurationAndEveryRequest)
{
    const struct
    {
        bool child;
        bool gdpr;
        // Stays empty outside GDPR, where the flag is not set at all; under GDPR it equals the
        // child flag.
        std::optional<bool> underAge;
    } cases[] = {{false, false, {}}, {true, false, {}}, {false, true, false}, {true, true, true}};
    for (const auto& [child, gdpr, underAge] : cases)
    {
        Relaunch();
        consent->m_tagForChildDirectedTreatment = child;
        // The requirement lives in the fake SDK and outlasts Relaunch, so the cases without GDPR
        // have to come first. Obtained lets the consent step pass without a form to dismiss.
        if (gdpr)
            sdk.consent.Require(Platform::Consent::Status::Obtained);
        StartAds();

        EXPECT_EQ(sdk.consent.updates.back(), child);
        EXPECT_EQ(sdk.configuration->childDirected, child);
        EXPECT_EQ(sdk.configuration->underAgeOfConsent, underAge);
        EXPECT_EQ(sdk.configuration->maxAdContentRating, "G");
        // The extra npa=1 asks AdMob for ads that are not personalized. It follows the child flag
        // alone; GDPR by itself does not add it.
        EXPECT_EQ(sdk.Last(Sdk::Format::Rewarded).request.extras, (child ? Extras{{"npa", "1"}} : Extras{}));
    }
}

TEST_F(AdmobTest, AStartThatReportsFailureStillLetsLoadsGoAhead)
{
    // The reported failure must not hold back the automatic requests: the app open ad still loads.
    sdk.startSucceeds = false;
    StartAds();
    EXPECT_TRUE(ads->appOpen().loaded());
    EXPECT_EQ(app.Logged("[ADMOB] Initialization SUCCESS. Version 9.9"), 1);
}

TEST_F(AdmobTest, TheUnitFollowsThePhaseOrTheTestSwitch)
{
    // Each phase lasts 100 and the played times sit on the borders: 100 already belongs to the
    // high tier and 200 to the medium one. Both the phase without ads (0) and the time after the
    // last phase (300) use the normal units.
    const std::pair<int, std::string> tiers[] = {{0, "normal"}, {100, "high"}, {200, "medium"}, {300, "normal"}};
    for (const auto& [played, tier] : tiers)
    {
        Relaunch();
        app.settings.SetInt(AdPhaseTimer::PLAYED_TIME_PPKEY, played);
        ads->SetAdsConfiguration({.TimeNoAds = 100, .TimeHighCPM = 100, .TimeMediumCPM = 100});
        StartAds();
        ads->LoadBanner();
        EXPECT_EQ(Banner().unitId, "b-" + tier);
        EXPECT_EQ(sdk.Last(Sdk::Format::Interstitial).unitId, "i-" + tier);
    }

    Relaunch();
    // Records from earlier launches survive Relaunch. Without clearing them, the count below would
    // not be one ad for each format.
    sdk.ads.clear();
    ads->m_testAds = true;
    StartAds();
    ads->LoadBanner();
    ASSERT_EQ(sdk.ads.size(), AD_FORMAT_COUNT);
    for (const auto& ad : sdk.ads)
        EXPECT_EQ(ad->unitId, sdk.GetTestUnitId(ad->format));
}

TEST_F(AdmobTest, ABannerIsCollapsibleOnlyWhenAskedAndAtAnEdge)
{
    StartAds();
    // The extra names the edge towards which the banner collapses, so a corner such as BottomLeft
    // gets none even when it is asked for.
    const std::tuple<Sdk::Position, bool, Extras> cases[] = {
        {Sdk::Position::Bottom, true, {{"collapsible", "bottom"}}},
        {Sdk::Position::Top, true, {{"collapsible", "top"}}},
        {Sdk::Position::BottomLeft, true, {}},
        {Sdk::Position::Bottom, false, {}},
    };
    for (const auto& [position, collapsible, extras] : cases)
    {
        // The old banner goes first, so that ShowBanner has to create one at the new position.
        ads->DestroyBanner();
        adMob->m_bannerPosition = position;
        ads->ShowBanner(collapsible);
        EXPECT_EQ(Banner().position, position);
        EXPECT_EQ(Banner().request.extras, extras);
    }
}

TEST_F(AdmobTest, TheBannersSizeAndHeightFollowTheModeAndTheDevice)
{
    using enum AdmobAdsNetwork::BannerSize;
    StartAds();
    // Heights in pixels are the ad's height in dp times dotsPerInch / 160: a 50 dp banner at 480
    // gives 50 * 3 = 150, and a 90 dp leaderboard at 160 gives 90 * 1 = 90. At the lower density
    // the same screen is wider in dp, which is why STANDARD then picks the leaderboard.
    // GetBannerHeight returns the share of a screen 1920 pixels high.
    const std::tuple<AdmobAdsNetwork::BannerSize, float, Sdk::Size, float> cases[] = {
        {ADAPTIVE, 480, Sdk::Size::AdaptiveFullWidth, 270},
        {STANDARD, 480, Sdk::Size::Banner, 150},
        {STANDARD, 160, Sdk::Size::Leaderboard, 90},
    };
    for (const auto& [mode, dotsPerInch, size, pixels] : cases)
    {
        ads->DestroyBanner();
        adMob->m_bannerSize = mode;
        app.device.screen.dotsPerInch = dotsPerInch;
        ads->ShowBanner(false);
        EXPECT_EQ(Banner().size, size);
        EXPECT_FLOAT_EQ(ads->GetBannerHeight(), pixels / 1920);
    }
}

TEST_F(AdmobTest, ABannerThatFailedIsDestroyedAndTheRetryShowsANewOne)
{
    StartAds();
    sdk.loadError = "no fill";
    ads->ShowBanner(false);
    // True as soon as the banner exists, before its load has ended; the failure then destroys the
    // banner and makes this false.
    EXPECT_TRUE(adMob->IsBannerAdLoaded());
    app.Step(2);
    EXPECT_FALSE(adMob->IsBannerAdLoaded());
    EXPECT_TRUE(Banner().destroyed);
    EXPECT_EQ(app.Logged("Error: no fill"), 1);

    sdk.loadError.reset();
    // Long enough for the retry, which creates a second banner and shows it without another call
    // to ShowBanner.
    app.Run(2.1f);
    EXPECT_EQ(sdk.Count(Sdk::Format::Banner), 2);
    EXPECT_TRUE(Banner().shown);
    EXPECT_EQ(app.Logged("[BANNER.OnLoadedEvent]\t\nADMOB"), 1);
    EXPECT_EQ(app.Logged("[BANNER.OnLoadedEvent]\t\nADMOB\t\nAd Unit ID"), 0) << "a banner names no unit";
    ads->HideBanner();
    EXPECT_FALSE(Banner().shown);
}

TEST_F(AdmobTest, AReplacedBannerIsReleasedAndWhatItSaidLastIsDropped)
{
    StartAds();
    ads->ShowBanner(false);
    // The fake holds its records by pointer, so this reference stays valid when a second banner is
    // added.
    const Fake::AdMob::Record& first = Banner();
    // The failure is reported but its frame has not run when the banner is destroyed. If it were
    // still delivered, it would be taken for a failure of the new banner.
    first.events.loadFailed("late");
    ads->DestroyBanner();
    ads->ShowBanner(false);
    Listen(BANNER);
    app.Step(2);

    EXPECT_TRUE(first.released);
    EXPECT_EQ(heard, Texts{"loaded"});
    EXPECT_TRUE(Banner().shown);
}

TEST_F(AdmobTest, ALoadThatWasGivenUpDoesNotReport)
{
    ads->m_autoRequestAdFormats.clear();
    StartAds();
    Listen(REWARDED);
    ads->LoadRewarded();
    // Gives the ad up before its load has reported. The result that arrives later must raise no
    // event, and the SDK object must still be released.
    ads->rewarded().Free();
    app.Step(3);
    EXPECT_EQ(heard, Texts{});
    EXPECT_TRUE(sdk.Last(Sdk::Format::Rewarded).released);
}

TEST_F(AdmobTest, RevenueIsInSinglePrecisionAndNamesTheResponse)
{
    StartAds();
    ads->ShowBanner(false);
    // Amounts arrive in millionths: 1500 is 0.0015, which becomes 0.001500000013038516 once it has
    // passed through a float. The expected values are those of the float, so computing in double
    // throughout would fail the exact comparison.
    Banner().events.paid({1500, "EUR"});
    sdk.Last(Sdk::Format::RewardedInterstitial).events.paid({123456789, "USD"});
    app.Step();

    ASSERT_EQ(revenue.size(), 2u);
    EXPECT_EQ(revenue[0], (AdRevenueData{.platform = "Admob",
                                         .currency = "EUR",
                                         .revenue = 0.001500000013038516,
                                         .networkName = "FakeAdapter",
                                         .type = "BANNER",
                                         .unitId = Banner().responseId}));
    EXPECT_EQ(revenue[1].revenue, 123.45679473876953);
    EXPECT_EQ(revenue[1].type, "REWARDED_INTERSTITIAL");
}

TEST_F(AdmobTest, ShuttingDownDestroysTheAdsThatExist)
{
    // Just two formats get an ad, so ShutDown also has to cope with formats that have none.
    ads->m_autoRequestAdFormats = {BANNER, REWARDED};
    StartAds();
    adMob->ShutDown();
    ASSERT_EQ(sdk.ads.size(), 2u);
    EXPECT_TRUE(sdk.ads[0]->destroyed && sdk.ads[1]->destroyed);
    EXPECT_FALSE(adMob->IsRewardedAdLoaded());
}

struct FullScreenCase
{
    AdFormat format;
    Sdk::Format sdkFormat;
    const char* unitId;
    // Whether the format hands the SDK a callback for the reward when it is shown.
    bool pays;
};

// Adds only the parameter interface, because AdmobTest already derives from testing::Test and
// TestWithParam would bring in a second copy of it.
struct AdmobFullScreenTest : AdmobTest, testing::WithParamInterface<FullScreenCase>
{
};

TEST_P(AdmobFullScreenTest, IsRetriedShownReportedAFrameLaterAndReplaced)
{
    const auto [format, sdkFormat, unitId, pays] = GetParam();
    AdFormatBase& object = ads->GetAdFormatBase(format);
    ads->m_autoRequestAdFormats = {format};
    Listen(format);
    // Makes the first load fail. The error is cleared before the retry is due, so the second load
    // succeeds without a new request from the test.
    sdk.loadError = "no fill";
    StartAds();
    sdk.loadError.reset();
    app.Run(2);
    EXPECT_EQ(TakeHeard(), (Texts{"load failed", "loaded"}));

    const Fake::AdMob::Record& ad = sdk.Last(sdkFormat);
    EXPECT_EQ(ad.unitId, unitId);
    ASSERT_TRUE(object.Show());
    EXPECT_TRUE(ad.shown);
    ASSERT_EQ(static_cast<bool>(ad.earnedReward), pays);
    ad.events.opened();
    ad.events.impressionRecorded();
    ad.events.clicked();
    // The SDK's callbacks have run but nothing is passed on until the next frame, which then
    // delivers them in the order they came.
    EXPECT_EQ(heard, Texts{});
    app.Step();
    EXPECT_EQ(TakeHeard(), (Texts{"shown", "impression", "clicked"}));
    EXPECT_EQ(app.Logged("OnShowEvent]\t\nADMOB\t\nAd Unit ID: " + ad.responseId), 1);

    if (pays)
        ad.earnedReward({"coins", 2.5});
    // Closing releases the ad and requests a replacement, hence the final "loaded". The reward was
    // reported first and has to be heard before the close.
    ad.events.closed();
    app.Step(3);
    EXPECT_EQ(TakeHeard(), (pays ? Texts{"earned 2.5 coins", "closed", "loaded"} : Texts{"closed", "loaded"}));
    EXPECT_TRUE(ad.released);

    ASSERT_TRUE(object.Show());
    // A refusal to show has to end the showing state just as a close does.
    sdk.Last(sdkFormat).events.failedToShow("busy");
    app.Step();
    EXPECT_FALSE(object.showing());
    EXPECT_EQ(app.Logged("Error: busy"), 1);
}

// The last argument names each run after its format; googletest accepts only letters, digits and
// underscores in such names.
INSTANTIATE_TEST_SUITE_P(
    Formats, AdmobFullScreenTest,
    testing::Values(FullScreenCase{AdFormat::INTERSTITIAL, Sdk::Format::Interstitial, "i-normal", false},
                    FullScreenCase{AdFormat::REWARDED, Sdk::Format::Rewarded, "r", true},
                    FullScreenCase{AdFormat::REWARDED_INTERSTITIAL, Sdk::Format::RewardedInterstitial, "ri", true},
                    FullScreenCase{AdFormat::APP_OPEN, Sdk::Format::AppOpen, "ao", false}),
    [](const auto& test) { return std::string(ToString(test.param.format)); });
} // namespace
} // namespace Fennrook
