#include "HouseScreen.h"
#include "desktop/ads/HouseAdCover.h"
#include "desktop/ads/HouseAdMob.h"
#include "desktop/ads/HouseLevelPlay.h"
#include "ui/Canvas.h"

#include <gmock/gmock.h>

namespace Desktop
{
namespace
{
using Platform::AdMob;
using Platform::LevelPlay;

/// House ads behind both SDKs' interfaces, on a clock that can stall.
class HouseAdTest : public HouseScreen
{
protected:
    /// What a player can read on the ads.
    static std::vector<std::string> Read()
    {
        // Labels come from the whole scene, so the tests ask whether a text is among them and do
        // not compare the full list.
        std::vector<std::string> texts;
        for (const Label* label : SceneRoot().GetInChildren<Label>())
            texts.push_back(label->GetText());
        return texts;
    }

    // The order counts, as members are built from top to bottom: adMob and levelPlay take the
    // house and consent made before them.
    HouseAds house{continuations};
    HouseConsent consent{app.device, app.settings, continuations};
    HouseAdMob adMob{house, consent};
    HouseLevelPlay levelPlay{house};
};

/// A rewarded ad, shown.
class RewardedHouseAd : public HouseAdTest
{
protected:
    RewardedHouseAd()
    {
        adMob.LoadFullScreen(AdMob::Format::Rewarded, "unit", {},
                             [this](std::shared_ptr<AdMob::FullScreenAd> loaded, const std::string&) { ad = loaded; });
        // The ad arrives by callback during these six frames; until then the pointer is null and
        // Show cannot be called.
        Run(0.1f);
        ad->Show([this](const AdMob::Reward&) { ++rewards; });
    }

    std::shared_ptr<AdMob::FullScreenAd> ad;
    int rewards = 0;
};

TEST_F(RewardedHouseAd, AStalledFramePaysNoUnwatchedReward)
{
    Run(1);
    // The clock jumps a minute within one frame. Counted in full, that would pay at once; instead
    // the seconds before and after it come to little more than four of the five needed, and the
    // final second completes them.
    app.clock.Advance(60);
    Step();
    Run(3);
    EXPECT_EQ(rewards, 0) << "a minute that nobody saw pays nothing";

    Run(1);
    EXPECT_EQ(rewards, 1);
}

TEST_F(RewardedHouseAd, CountsDownTheSecondsStillToWatchAndOnlyThenOffersTheWayOn)
{
    const auto secondsLeft = [this] { return app.Find("HouseAd").Get<HouseAdCover>()->secondsLeft->GetText(); };
    // Part seconds are rounded up: after 0.5 of 5 seconds 4.5 remain and read as 5, and a second
    // later 3.5 read as 4.
    Run(0.5f);
    EXPECT_EQ(secondsLeft(), "5");
    EXPECT_THAT(Read(), testing::IsSupersetOf({"Your reward is on its way", "5"}));
    EXPECT_THAT(Read(), testing::Not(testing::Contains("Reward earned!")));
    EXPECT_FALSE(Shows("ContinueButton"));
    Run(1);
    EXPECT_EQ(secondsLeft(), "4");
    Run(4);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(Shows("ContinueButton"));
    EXPECT_THAT(Read(), testing::Contains("Reward earned!"));
    EXPECT_THAT(Read(), testing::Not(testing::Contains("Your reward is on its way")));
}

TEST_F(RewardedHouseAd, TwoClosesInOneFrameAreToldOnce)
{
    Run(0.5f);
    HouseAdCover& cover = *app.Find("HouseAd").Get<HouseAdCover>();
    int closes = 0;
    cover.onClosed.Add(&app, [&closes] { ++closes; });
    cover.Close();
    // No frame runs between the two calls, so the second one meets a cover that the first has just
    // closed.
    cover.Close();
    Step();
    EXPECT_EQ(closes, 1) << "the close button and the back key together";
    EXPECT_FALSE(Shows("HouseCover"));
}

TEST_F(RewardedHouseAd, FadesInWithinAFifthOfASecond)
{
    // Twelve frames, after which the alpha must have reached its full value and not merely come
    // near it.
    Run(0.2f);
    ASSERT_TRUE(Shows("HouseCover"));
    EXPECT_FLOAT_EQ(app.Find("HouseAd").Get<CanvasGroup>()->GetAlpha(), 1);
}

TEST_F(HouseAdTest, ABannerShownWhileItLoadsAppearsOnceLoaded)
{
    const auto banner = adMob.CreateBanner("unit", AdMob::Size::Banner, AdMob::Position::Bottom);
    banner->Load({});
    // The load has not been answered yet, so the wish to be shown has to be remembered until it
    // is.
    banner->Show();
    EXPECT_FALSE(Shows("HouseBanner"));
    Run(0.1f);
    EXPECT_TRUE(Shows("HouseBanner"));
}

TEST_F(HouseAdTest, ABannerHiddenWhileItLoadsStaysAwayOnceLoaded)
{
    const auto banner = adMob.CreateBanner("unit", AdMob::Size::Banner, AdMob::Position::Bottom);
    banner->Load({});
    banner->Show();
    // The later wish replaces the earlier one, which must not come back when the load is answered.
    banner->Hide();
    Run(0.1f);
    EXPECT_FALSE(Shows("HouseBanner"));
}

TEST_F(HouseAdTest, ABannerDestroyedWhileItLoadsNeitherLoadsNorAppears)
{
    int loads = 0;
    const auto banner = adMob.CreateBanner("unit", AdMob::Size::Banner, AdMob::Position::Bottom);
    banner->Subscribe({.loaded = [&loads] { ++loads; }});
    banner->Load({});
    banner->Show();
    // The answer to the load is still waiting at this point and must find nobody to tell.
    banner->Destroy();
    Run(0.1f);
    EXPECT_EQ(loads, 0);
    EXPECT_FALSE(Shows("HouseBanner"));
}

TEST_F(HouseAdTest, ABannerDestroyedInTheFrameItAppearsRecordsNoImpression)
{
    // The round without Destroy shows that an impression would be recorded under the same steps;
    // without it, the zero of the other round would prove little.
    for (const bool destroyed : {false, true})
    {
        int impressions = 0;
        std::vector<std::int64_t> paid;
        const auto banner = adMob.CreateBanner("unit", AdMob::Size::Banner, AdMob::Position::Bottom);
        banner->Subscribe({.impressionRecorded = [&impressions] { ++impressions; },
                           .paid = [&paid](const AdMob::AdValue& value) { paid.push_back(value.micros); }});
        banner->Load({});
        Run(0.1f);
        // Show and Destroy fall between the same two frames, after the load is complete.
        banner->Show();
        if (destroyed)
            banner->Destroy();
        Run(0.1f);
        EXPECT_EQ(impressions, destroyed ? 0 : 1) << destroyed;
        // An empty list means that no payment was told, while a list holding 0 means one payment
        // worth nothing.
        EXPECT_EQ(paid, destroyed ? std::vector<std::int64_t>{} : std::vector<std::int64_t>{0}) << "a house ad pays 0";
    }
}

/// What a full-screen ad told its network, in order, and what it paid.
struct Told
{
    // Filled through references held by the ad's callbacks, so it must outlive the ad that Show
    // returns.
    std::vector<std::string> events;
    std::vector<double> revenue;
};

struct Sdk
{
    // Also picks the branch in HouseInterstitial::Show, where anything but "AdMob" is taken for
    // LevelPlay.
    std::string name;
    /// Of a cover shown and closed.
    std::vector<std::string> toldOfACover;

    friend void PrintTo(const Sdk& sdk, std::ostream* out) { *out << sdk.name; }
};

/// An interstitial behind each SDK.
class HouseInterstitial : public HouseAdTest, public testing::WithParamInterface<Sdk>
{
protected:
    /// Loads one and shows it, and returns what keeps it alive.
    std::shared_ptr<void> Show(Told& told)
    {
        // Makes a callback that accepts any arguments and notes only the event's name, so one
        // helper serves callbacks of different signatures.
        const auto tell = [&told](std::string event) {
            return [&told, event](const auto&...) { told.events.push_back(event); };
        };
        if (GetParam().name == "AdMob")
        {
            std::shared_ptr<AdMob::FullScreenAd> ad;
            adMob.LoadFullScreen(
                AdMob::Format::Interstitial, "unit", {},
                [&ad](std::shared_ptr<AdMob::FullScreenAd> loaded, const std::string&) { ad = loaded; });
            Run(0.1f);
            // AdMob hands over the ad only once it is loaded, so subscribing has to wait until
            // then but still come before Show. A LevelPlay ad exists from the start and is
            // subscribed to before it loads.
            ad->Subscribe({.opened = tell("opened"),
                           .closed = tell("closed"),
                           .impressionRecorded = tell("impression"),
                           .paid = [&told](const AdMob::AdValue& value) { told.revenue.push_back(value.micros); }});
            ad->Show(tell("reward"));
            return ad;
        }
        // LevelPlay tells of impressions on the SDK and not on the ad, which is why its expected
        // events name none. Missing data becomes -1 and fails the comparison with 0.
        levelPlay.Subscribe({.impression = [&told](const std::optional<LevelPlay::ImpressionData>& data) {
            told.revenue.push_back(data ? data->revenue : -1);
        }});
        std::shared_ptr<LevelPlay::FullScreenAd> ad = levelPlay.CreateInterstitial("unit");
        ad->Subscribe({.displayed = tell("displayed"), .closed = tell("closed"), .rewarded = tell("reward")});
        ad->Load();
        Run(0.1f);
        ad->Show();
        return ad;
    }
};

INSTANTIATE_TEST_SUITE_P(Sdks, HouseInterstitial,
                         testing::Values(Sdk{"AdMob", {"opened", "impression", "closed"}},
                                         Sdk{"LevelPlay", {"displayed", "closed"}}),
                         [](const auto& test) { return test.param.name; });

TEST_P(HouseInterstitial, IsAPlainCoverThatCanBeClosedAtOnceAndPaysNothing)
{
    Told told;
    const std::shared_ptr<void> ad = Show(told);
    Step();
    ASSERT_TRUE(Shows("HouseCover"));
    // Longer than a rewarded ad takes to pay.
    for (int frame = 0; frame < 6 * 60; ++frame)
    {
        ASSERT_TRUE(app.CanTap("CloseButton")) << "frame " << frame;
        ASSERT_FALSE(Shows("RewardMeter")) << "frame " << frame;
        ASSERT_THAT(Read(), testing::Not(testing::Contains("Reward earned!"))) << "frame " << frame;
        Step();
    }
    EXPECT_TRUE(Shows("HouseCover")) << "it waits for the player";

    app.Tap("CloseButton");
    Step();
    EXPECT_FALSE(Shows("HouseCover"));
    // Compares order and number as well, so an event told twice or a reward fails the test.
    EXPECT_EQ(told.events, GetParam().toldOfACover) << "each once, and no reward";
    EXPECT_EQ(told.revenue, std::vector<double>{0}) << "one impression, worth nothing";
}
} // namespace
} // namespace Desktop
