/*
 * Plays the game from the first launch over several days, using the buttons a player would use. A
 * test goes from the menu into a board, wins it and lets the helper clear the way back, then moves
 * the clock on and relaunches to reach the next day. What was earned must show up in the menu
 * afterwards.
 */
#include "game/player/StickersManager.h"
#include "scenes/menu/MenuFixture.h"

#include <algorithm>

using testing::ElementsAre;
using namespace std::chrono_literals;

namespace
{
/// A new player's first days, by finger alone.
class JourneyTest : public MenuFixture
{
protected:
    // The scene is there before the board accepts input, so this waits for an active game first
    // and then gives it two more seconds.
    void WinTheBoard()
    {
        AwaitScene("Game");
        ASSERT_TRUE(app.RunUntil([] { return Player::GetBoard().IsGameActive(); }));
        app.Run(2);
        ASSERT_TRUE(app.Solve());
    }

    /// Claims and closes whatever the result screen puts in the way.
    void ReturnToTheMenu()
    {
        // The fixture's own tap would insist on one certain button. Here it is unknown what comes
        // next, so one look a second takes what is offered, with claiming before closing and
        // closing before leaving.
        for (int second = 0; second < 90 && SceneManager::ActiveName() != "Menu"; ++second)
        {
            app.Run(1);
            const auto buttons = {"ClaimButton", "CloseButton", "MenuButton"};
            const auto offered = std::ranges::find_if(buttons, [this](const char* name) { return app.CanTap(name); });
            if (offered != buttons.end())
                app.Tap(*offered);
        }
        AwaitMenu();
    }
};

TEST_F(JourneyTest, TheFirstLaunchLeadsIntoLevelOneAndBack)
{
    AwaitMenu();
    EXPECT_THAT(TextsOf("PlayButton"), ElementsAre("Level 1"));
    Tap("PlayButton");
    WinTheBoard();
    ReturnToTheMenu();
    EXPECT_THAT(TextsOf("PlayButton"), ElementsAre("Level 2"));
    EXPECT_THAT(TextsOf("Score"), ElementsAre(testing::Ne("0")));
}

TEST_F(JourneyTest, TheSecondLaunchADayLaterGivesTheLoginRewardAndThenTheRateReminder)
{
    AwaitMenu();
    // More than a full day, so the date changes whatever the hour of the first launch.
    RelaunchAfter(25h);
    EXPECT_TRUE(IsShown("DailyLoginPopup"));
    EXPECT_FALSE(IsShown("RateReminderPopup"));

    Tap("ClaimButton");
    Tap("ClaimButton");
    EXPECT_EQ(DataAcces::GetCurrentCoins(), 25);
    // The reminder has to wait until the login reward is out of the way, so the two never compete
    // for the screen.
    EXPECT_TRUE(IsShown("RateReminderPopup"));
    Tap("CloseButton");

    RelaunchAfter(1h);
    EXPECT_TRUE(app.CanTap("PlayButton")) << "neither comes back on the third launch";
}

TEST_F(JourneyTest, FiveDailyPuzzlesOnFiveDaysGiveTheFirstSticker)
{
    // Otherwise the rate reminder would come up on the second launch and cover the daily button.
    DataAcces::DontShowRateAnymore();
    AwaitMenu();
    for (int day = 1; day <= 5; ++day)
    {
        SCOPED_TRACE(day);
        // Looked at before each day's puzzle, so four finished puzzles must still have brought
        // nothing and the fifth makes the difference.
        EXPECT_TRUE(StickersManager::Instance()->GetUnlockedSticker().empty());
        if (day > 1)
        {
            RelaunchAfter(25h);
            Tap("ClaimButton");
            Tap("ClaimButton");
        }
        Tap("DailyButton");
        Tap("StartButton");
        ASSERT_NO_FATAL_FAILURE(WinTheBoard());
        ASSERT_NO_FATAL_FAILURE(ReturnToTheMenu());
    }

    EXPECT_EQ(StickersManager::Instance()->GetUnlockedSticker().size(), 1u);
    // Daily puzzles leave the normal levels where they were.
    EXPECT_THAT(TextsOf("PlayButton"), ElementsAre("Level 1"));
    Tap("DailyButton");
    EXPECT_FALSE(app.CanTap("StartButton"));
    EXPECT_EQ(app.Find("NextSticker").Get<Image>()->GetSprite().Name(), "Art/Stickers/owl_locked");
}
} // namespace
