/*
 * Checks the layer that decides, game by game, whether a requested collapsible banner is granted
 * or a normal one takes its place. Its rules are a starting game, a frequency and a limit on the
 * visible seconds within a game. The tests read the outcome from the ad manager's currentBanner
 * and from the visibility reports that the fixture collects.
 */
#include "packages/ads/core/ScriptedAds.h"

#include "packages/ads/core/collapsible/CollapsibleBannerManager.h"

namespace Fennrook
{
namespace
{
class CollapsibleBanner : public ScriptedAds
{
protected:
    CollapsibleBanner() { StartBanners(); }

    // Needs a manager that has not started yet, so after a relaunch AddAds has to go first.
    void StartBanners()
    {
        banners = app.Add<CollapsibleBannerManager>();
        banners->OnCollapsibleBannerChangedVisibility.Add(&app, [this](bool visible) { reported.push_back(visible); });
        StartAds();
    }

    /// One letter a game, asked for and answered: C for collapsible, n for normal.
    std::string Play(std::string_view asked)
    {
        std::string shown;
        for (const char kind : asked)
        {
            // The second argument opens a new game; false, as other tests pass it, stays within
            // the current one.
            banners->ShowBanner(kind == 'C', true);
            shown += ads->currentBanner() == BannerType::COLLAPSIBLE ? 'C' : 'n';
            banners->DestroyBanner();
        }
        return shown;
    }

    Ref<CollapsibleBannerManager> banners;
    std::vector<bool> reported;
};

TEST_F(CollapsibleBanner, ComesEveryOtherGameFromTheSecondAndRemembersThatItHasBegun)
{
    EXPECT_EQ(Play("CCCnnCCC"), "nCnnnCnC");

    app.Relaunch();
    EXPECT_EQ(app.settings.GetInt("878_iji843uu/(-,eo9o99ej-"), 2);
    AddAds();
    StartBanners();
    banners->SetCollapsibleBannerCofiguration({.Frequency = 3});
    banners->StartInitialization();
    // The starting game is behind it, so a full cycle of 3 runs first and games 3 and 6 are
    // collapsible. A launch that had forgotten would begin with game 2, as above.
    EXPECT_EQ(Play("CCCCCC"), "nnCnnC");
}

TEST_F(CollapsibleBanner, GivesWayToANormalOneAfterItsVisibleTime)
{
    banners->SetCollapsibleBannerCofiguration({.StartingGame = 1, .MaxSecondsInGame = 10});
    banners->HideBanner();
    banners->ShowBanner(true, true);
    app.Run(4.5f);
    banners->HideBanner();
    app.Run(20);
    banners->ShowBanner(true, false);
    banners->ShowBanner(true, false);
    // 4.5 + 5.5 are exactly the 10 visible seconds allowed. The 20 hidden ones do not count, and
    // the repeated show neither restarts nor doubles the count.
    app.Run(5.5f);
    EXPECT_EQ(ads->currentBanner(), BannerType::COLLAPSIBLE);

    app.Run(1);
    EXPECT_EQ(ads->currentBanner(), BannerType::NORMAL);
    banners->ShowBanner(true, false);
    EXPECT_EQ(ads->currentBanner(), BannerType::NORMAL);
    // The hide before the first show reports nothing, whereas a repeated show reports again.
    EXPECT_EQ(reported, (std::vector{true, false, true, true, false}));
}

TEST_F(CollapsibleBanner, ANormalBannerAskedForWithinTheGameIsNormal)
{
    banners->SetCollapsibleBannerCofiguration({.StartingGame = 1});
    banners->ShowBanner(true, true);
    EXPECT_EQ(ads->currentBanner(), BannerType::COLLAPSIBLE);
    banners->ShowBanner(false, false);
    EXPECT_EQ(ads->currentBanner(), BannerType::NORMAL);
    banners->ShowBanner(true, false);
    EXPECT_EQ(ads->currentBanner(), BannerType::COLLAPSIBLE);
}

TEST_F(CollapsibleBanner, IsNeverVisibleWithALimitOfZero)
{
    banners->SetCollapsibleBannerCofiguration({.StartingGame = 1, .MaxSecondsInGame = 0});
    banners->ShowBanner(true, true);
    EXPECT_EQ(ads->currentBanner(), BannerType::NORMAL);
    EXPECT_FALSE(banners->isCollapsibleBannerVisible());
    EXPECT_THAT(reported, testing::Each(false));
}

TEST_F(CollapsibleBanner, PassesRequestsThroughWhenForced)
{
    banners->DEBUG_forceCollapsibleAlways = true;
    EXPECT_EQ(Play("CCnC"), "CCnC");
    EXPECT_THAT(reported, testing::IsEmpty());
}

TEST(CollapsibleBannerConfigurationTest, ReplacesNegativesAndKeepsZeros)
{
    CollapsibleBannerConfiguration config{-1, -5, 0, -30};
    config.RemoveNegatives();
    // -5 becomes 1 and not 5: a negative gets a fixed replacement, not its absolute value.
    EXPECT_EQ(config, (CollapsibleBannerConfiguration{1, 1, 0, 30}));
}
} // namespace
} // namespace Fennrook
