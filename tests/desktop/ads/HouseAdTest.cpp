#include "desktop/ads/HouseAdCover.h"
#include "desktop/ads/HouseAdMob.h"
#include "packages/localization/Localization.h"
#include "support/TestApp.h"
#include "ui/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Desktop
{
namespace
{
using Platform::AdMob;

/// House ads behind AdMob's interface, on a clock that can stall.
class HouseAdMobTest : public testing::Test
{
protected:
    HouseAdMobTest() { app.Add<Fennrook::Localization>(); }

    void Step()
    {
        continuations.RunWaiting();
        app.Step();
    }

    void Run(float seconds)
    {
        for (long frames = std::lround(seconds * 60); frames > 0; --frames)
            Step();
    }

    static bool Shows(std::string_view name)
    {
        const GameObject* found = SceneRoot().Find(name);
        return found && found->IsActiveInHierarchy();
    }

    TestApp app;
    Continuations continuations;
    HouseAds house{continuations};
    HouseConsent consent{app.device, app.settings, continuations};
    HouseAdMob adMob{house, consent};
};

/// A rewarded ad, shown.
class RewardedHouseAd : public HouseAdMobTest
{
protected:
    RewardedHouseAd()
    {
        adMob.LoadFullScreen(AdMob::Format::Rewarded, "unit", {},
                             [this](std::shared_ptr<AdMob::FullScreenAd> loaded, const std::string&) { ad = loaded; });
        Run(0.1f);
        ad->Show([this](const AdMob::Reward&) { ++rewards; });
    }

    std::shared_ptr<AdMob::FullScreenAd> ad;
    int rewards = 0;
};

TEST_F(RewardedHouseAd, AStalledFramePaysNoUnwatchedReward)
{
    Run(1);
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
    Run(0.5f);
    EXPECT_EQ(secondsLeft(), "5");
    EXPECT_FALSE(Shows("ContinueButton"));
    Run(1);
    EXPECT_EQ(secondsLeft(), "4");
    Run(4);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(Shows("ContinueButton"));
}

TEST_F(RewardedHouseAd, TwoClosesInOneFrameAreToldOnce)
{
    Run(0.5f);
    HouseAdCover& cover = *app.Find("HouseAd").Get<HouseAdCover>();
    int closes = 0;
    cover.onClosed.Add(&app, [&closes] { ++closes; });
    cover.Close();
    cover.Close();
    Step();
    EXPECT_EQ(closes, 1) << "the close button and the back key together";
    EXPECT_FALSE(Shows("HouseCover"));
}

TEST_F(RewardedHouseAd, FadesInWithinAFifthOfASecond)
{
    Run(0.2f);
    ASSERT_TRUE(Shows("HouseCover"));
    EXPECT_FLOAT_EQ(app.Find("HouseAd").Get<CanvasGroup>()->GetAlpha(), 1);
}

TEST_F(HouseAdMobTest, ABannerShownWhileItLoadsAppearsOnceLoaded)
{
    const auto banner = adMob.CreateBanner("unit", AdMob::Size::Banner, AdMob::Position::Bottom);
    banner->Load({});
    banner->Show();
    EXPECT_FALSE(Shows("HouseBanner"));
    Run(0.1f);
    EXPECT_TRUE(Shows("HouseBanner"));
}

TEST_F(HouseAdMobTest, ABannerHiddenWhileItLoadsStaysAwayOnceLoaded)
{
    const auto banner = adMob.CreateBanner("unit", AdMob::Size::Banner, AdMob::Position::Bottom);
    banner->Load({});
    banner->Show();
    banner->Hide();
    Run(0.1f);
    EXPECT_FALSE(Shows("HouseBanner"));
}

TEST_F(HouseAdMobTest, ABannerDestroyedWhileItLoadsNeitherLoadsNorAppears)
{
    int loads = 0;
    const auto banner = adMob.CreateBanner("unit", AdMob::Size::Banner, AdMob::Position::Bottom);
    banner->Subscribe({.loaded = [&loads] { ++loads; }});
    banner->Load({});
    banner->Show();
    banner->Destroy();
    Run(0.1f);
    EXPECT_EQ(loads, 0);
    EXPECT_FALSE(Shows("HouseBanner"));
}

TEST_F(HouseAdMobTest, ABannerDestroyedInTheFrameItAppearsRecordsNoImpression)
{
    for (const bool destroyed : {false, true})
    {
        int impressions = 0;
        std::vector<std::int64_t> paid;
        const auto banner = adMob.CreateBanner("unit", AdMob::Size::Banner, AdMob::Position::Bottom);
        banner->Subscribe({.impressionRecorded = [&impressions] { ++impressions; },
                           .paid = [&paid](const AdMob::AdValue& value) { paid.push_back(value.micros); }});
        banner->Load({});
        Run(0.1f);
        banner->Show();
        if (destroyed)
            banner->Destroy();
        Run(0.1f);
        EXPECT_EQ(impressions, destroyed ? 0 : 1) << destroyed;
        EXPECT_EQ(paid, destroyed ? std::vector<std::int64_t>{} : std::vector<std::int64_t>{0}) << "a house ad pays 0";
    }
}
} // namespace
} // namespace Desktop
