/*
 * Drives the menu scene in a simulated app and checks what the player would see or trigger. The
 * tests set saved values through DataAcces, wait for a scene or for the finished menu, then tap,
 * press keys or let time run. Results are read back from labels, sprites, scene changes, the
 * device or the save, so what is saved has to be in place before the menu loads.
 */
#include "engine/Time.h"
#include "game/menu/MenuManager.h"
#include "scenes/menu/MenuFixture.h"
#include "ui/Image.h"

#include <algorithm>

using testing::ElementsAre;

namespace
{
class MenuSceneTest : public MenuFixture
{
protected:
    // Changes just the device's numbers, so callers run a frame or load a scene before they
    // measure anything.
    void Resize(int width, int height)
    {
        app.device.screen.width = width;
        app.device.screen.height = height;
    }
};

TEST_F(MenuSceneTest, AppearsWithinThreeSecondsOfTheLaunch)
{
    AwaitScene("Loader");
    EXPECT_THAT(TextsOf("Loading"), ElementsAre("Loading…"));
    AwaitScene("Menu");
    EXPECT_LT(Time::Real(), 3);
}

TEST_F(MenuSceneTest, ShowsTheLevelTheScoreAndItsRank)
{
    // The scores 69 and 70 sit on either side of the first rank boundary.
    const struct
    {
        int score;
        const char* title;
        const char* badge;
    } cases[] = {{69, "Beginner", "Art/Ranks/rank0"},
                 {70, "Apprentice", "Art/Ranks/rank1"},
                 {5000, "Legend", "Art/Ranks/rank7"}};

    DataAcces::SetCurrentLevel(48);
    AwaitMenu();
    for (const auto& [score, title, badge] : cases)
    {
        // The score is stored before the reload, so the freshly loaded menu has to pick it up.
        DataAcces::SetCurrentProgress(score);
        ReloadMenu();
        EXPECT_THAT(TextsOf("ScoreArea"), ElementsAre(title, std::to_string(score)));
        EXPECT_EQ(app.Find("RankBadge").Get<Image>()->GetSprite().Name(), badge);
    }
    EXPECT_THAT(TextsOf("PlayButton"), ElementsAre("Level 48"));
}

TEST_F(MenuSceneTest, TheFirstStartOfPlayWins)
{
    // Starting from Daily lets the last check prove that the first tap set Normal and that
    // PlayDaily did not set it back.
    DataAcces::SetCurrentGameMode(GameMode::Daily);
    AwaitMenu();
    int loads = 0;
    SceneManager::OnActiveSceneChanged().Add(&app, [&loads] { ++loads; });

    app.Tap("PlayButton");
    app.Tap("PlayButton");
    MenuManager::Instance()->PlayDaily();
    // The daily outro would be over by now.
    app.Run(0.9f);
    EXPECT_EQ(loads, 0);
    app.Run(3);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(SceneManager::ActiveName(), "Game");
    EXPECT_EQ(DataAcces::GetCurrentGameMode(), GameMode::Normal);
}

TEST_F(MenuSceneTest, PlayingBeforeTheIntroEndsDoesNotUseUpTheRateReminder)
{
    DataAcces::RateSession();
    AwaitScene("Menu");
    Tap("PlayButton");
    AwaitScene("Game");
    EXPECT_TRUE(DataAcces::CanShowRate());
}

TEST_F(MenuSceneTest, APopupOpenedDuringTheOutroDoesNotBlockTheGame)
{
    // AwaitMenu rather than AwaitScene, so that Escape falls into the outro and not into the
    // intro.
    AwaitMenu();
    app.Tap("PlayButton");
    app.Press(Key::Escape);
    AwaitScene("Game");
    EXPECT_TRUE(app.RunUntil([this] { return app.CanTap("BackButton"); }, 5));
}

TEST_F(MenuSceneTest, TheBackgroundPansBothWaysAndNeverShowsItsEdge)
{
    AwaitScene("Menu");
    const GameObject& background = app.Find("Background");
    const std::pair<int, int> windows[] = {{1080, 2400}, {1920, 1080}, {900, 920}, {400, 2000}, {1080, 1920}};

    float leftmost = 0;
    float rightmost = 0;
    // Five single steps and 55 more make 60 a round, which the loop counts as one second.
    for (int second = 0; second < 65; ++second)
    {
        for (const auto& [width, height] : windows)
        {
            Resize(width, height);
            app.Step();
            const Rect screen = SceneRoot().WorldRect();
            // The intersection equals the screen only while the background covers it completely.
            ASSERT_EQ(background.WorldRect().Intersection(screen), screen) << width << "x" << height;
        }
        app.Step(55);
        // Sampled while the last size in the list, 1080x1920, is in force, so the limit of 390 is
        // checked for that window.
        leftmost = std::min(leftmost, background.GetPosition().x);
        rightmost = std::max(rightmost, background.GetPosition().x);
    }
    EXPECT_NEAR(leftmost, -390, 1);
    EXPECT_NEAR(rightmost, 390, 1);
}

TEST_F(MenuSceneTest, WhatSlidesInAndOutIsParkedOutOfSightOnAnyWindow)
{
    const auto expectParked = [this] {
        for (const char* name : {"TopButtons", "RateButton", "PromotionButton"})
            for (const Graphic* graphic : app.Find(name).GetInChildren<Graphic>())
                EXPECT_FALSE(app.GetStage().IsVisible(*graphic)) << name;
    };

    AwaitMenu();
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1080, 3200}})
    {
        Resize(width, height);
        // One frame after the load the entrance has hardly begun; after the tap, 1.05 seconds give
        // the exit time to finish.
        SceneManager::Load("Menu");
        app.Step();
        expectParked();
        AwaitMenu();
        app.Tap("PlayButton");
        app.Run(1.05f);
        expectParked();
    }
}

TEST_F(MenuSceneTest, TheCornerButtonsPromoteRateAndOfferCoins)
{
    AwaitMenu();
    Tap("PromotionButton");
    EXPECT_THAT(app.device.openedUrls, ElementsAre(app.config.links.crossPromotion));

    Tap("RateButton");
    EXPECT_EQ(app.review.requests, 1);
    EXPECT_THAT(app.Sent("manual_rate"), ElementsAre(ElementsAre("home")));
    EXPECT_FALSE(DataAcces::CanShowRate());

    Tap("CoinsButton");
    EXPECT_TRUE(IsShown("RewardedCoinsPopup"));
}

TEST_F(MenuSceneTest, TheLKeyPaysFiveCoinRewards)
{
    AwaitMenu();
    app.Press(Key::L);
    for (int i = 0; i < 5; ++i)
    {
        // The balance is read anew before each claim, so the check sees one reward and not the
        // running total.
        const int before = DataAcces::GetCurrentCoins();
        Tap("ClaimButton");
        EXPECT_THAT(DataAcces::GetCurrentCoins() - before, testing::AnyOf(10, 20, 30, 40));
    }
    EXPECT_TRUE(app.CanTap("PlayButton"));
}
} // namespace
