/*
 * Walks through the levels that introduce the power-up buttons, judging them by what a finger can
 * reach on screen. A tutorial overlay covers the buttons except the new one until it has been
 * dismissed, and the dismissal is kept in the settings. The long test plays ten levels in a row
 * and carries its own score and coin totals along, to compare with the stored ones at the start of
 * each level.
 */
#include "scenes/game/PowerUpTest.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace
{
class PowerUpTutorial : public PowerUpTest
{
protected:
    static constexpr const char* BUTTONS[] = {"SpinButton", "HintButton", "FanButton", "BombButton"};

    int UsableButtons() const
    {
        return static_cast<int>(std::ranges::count_if(BUTTONS, [this](const char* name) { return CanTap(name); }));
    }

    /// What the coins word of this board pays, if it has one.
    static int CoinsOnTheList()
    {
        // The coins word is the one whose first coin is active. It pays one less than its letter
        // count, because its first letter has no coin: STAR pays 3.
        for (const std::string& word : WordsLeft())
            if (GetBoard()._wordColumn->EntryOf(word)->_coins.front()->Object().IsActiveInHierarchy())
                return Rules::LetterCount(word) - 1;
        return 0;
    }

    /// Takes or closes whatever the result screen puts in the way.
    void GoToTheNextLevel()
    {
        // The reference tests false once that board is gone, which is how the loop learns that the
        // next level has taken over.
        const Ref<Board> won = GetBoard();
        for (int turn = 0; turn < 20 && won; ++turn)
        {
            Run(3);
            const auto buttons = {"AcceptButton", "CloseButton", "NextLevelButton"};
            // The earliest name in the list wins, so a popup is accepted or closed before the next
            // level is asked for.
            const auto offered = std::ranges::find_if(buttons, [this](const char* name) { return CanTap(name); });
            if (offered == buttons.end())
                continue;
            Tap(*offered);
            RunUntil([&won] { return !won; }, 2);
        }
        ASSERT_FALSE(won);
    }
};

TEST_F(PowerUpTutorial, ItComesBackUntilItHasBeenTapped)
{
    // The first overlay is left untapped, so the second opening has to show it again.
    ASSERT_TRUE(Open(3));
    Run(2);
    ASSERT_TRUE(Open(3));
    Run(2);
    EXPECT_THAT(TextOf("Explanation"), testing::HasSubstr("hint"));
    EXPECT_EQ(UsableButtons(), 1) << "only the new one is not covered";

    Use("HintButton");
    EXPECT_THAT(Hinted(), SizeIs(1));
    EXPECT_EQ(settings.GetInt("tutorialShown3"), 3);
    ASSERT_TRUE(Open(3));
    EXPECT_FALSE(CanTap("TutorialOverlay"));
    EXPECT_EQ(UsableButtons(), 2);
}

TEST_F(PowerUpTutorial, ATapBeforeItHasFadedInDismissesItForGood)
{
    Load(6);
    Run(1);
    Tap("TutorialOverlay");
    Run(4);
    EXPECT_FALSE(Find("TutorialOverlay").IsActive());
    EXPECT_EQ(settings.GetInt("tutorialShown6"), 6);
    EXPECT_EQ(UsableButtons(), 3);
    EXPECT_TRUE(Solve());
}

TEST_F(PowerUpTutorial, TheFirstTenLevelsCanBePlayedByTouchesAlone)
{
    int score = 0;
    int coins = 0;
    Load(1);
    for (int level = 1; level <= 10; ++level)
    {
        SCOPED_TRACE(level);
        Run(3);
        ASSERT_EQ(TextOf("Header"), fmt::format("Level {}", level));
        EXPECT_EQ(DataAcces::GetCurrentScore(), score);
        EXPECT_EQ(DataAcces::GetCurrentCoins(), coins);

        ASSERT_EQ(CanTap("TutorialOverlay"), level % 3 == 0);
        if (level % 3 == 0)
        {
            Tap("TutorialOverlay");
            Run(0.2f);
        }
        ASSERT_EQ(UsableButtons(), 1 + level / 3);
        // Integer division picks the button: levels 1 and 2 use the spin, 3 to 5 the hint, 6 to 8
        // the fan, 9 and 10 the bomb.
        Use(BUTTONS[level / 3]);

        const bool completesStreak = level == 3 || level == 7;
        // Both totals look at the words still left, so they must be taken before the board is
        // solved.
        score += static_cast<int>(WordsLeft().size());
        coins += CoinsOnTheList() + (completesStreak ? 25 : 0);
        ASSERT_TRUE(Solve());
        ASSERT_NO_FATAL_FAILURE(GoToTheNextLevel());
    }
    EXPECT_EQ(DataAcces::GetCurrentLevel(), 11);
    EXPECT_EQ(DataAcces::GetCurrentScore(), score);
    EXPECT_EQ(DataAcces::GetCurrentCoins(), coins);
    // The two streak rewards make exactly 50, so anything above that came from a coins word.
    EXPECT_GT(coins, 50) << "one of the boards had a coins word";
    EXPECT_THAT(Stocks(), ElementsAre(0, 0, 1));
}
} // namespace
