#include "desktop/ads/HouseAdMob.h"
#include "packages/localization/Localization.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Desktop
{
namespace
{
using Platform::AdMob;

/// A rewarded house ad behind AdMob's interface, shown on a clock that can stall.
class RewardedHouseAd : public testing::Test
{
protected:
    RewardedHouseAd()
    {
        app.Add<Fennrook::Localization>();
        adMob.LoadFullScreen(AdMob::Format::Rewarded, "unit", {},
                             [this](std::shared_ptr<AdMob::FullScreenAd> loaded, const std::string&) { ad = loaded; });
        Run(0.1f);
        ad->Show([this](const AdMob::Reward&) { ++rewards; });
    }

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

    TestApp app;
    Continuations continuations;
    HouseAds house{continuations};
    HouseConsent consent{app.device, app.settings, continuations};
    HouseAdMob adMob{house, consent};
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
} // namespace
} // namespace Desktop
