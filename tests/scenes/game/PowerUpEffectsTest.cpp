/*
 * Follows each power-up from its press to its effect, mostly on the small board of `PowerUpTest`,
 * where the cells it touches are known. A paid press takes its charge at once, shows an overlay
 * for about a second and only then acts on the board. The tests step the time around these
 * moments, and press again, solve the board or leave the scene in between.
 */
#include "scenes/game/PowerUpTest.h"

#include <cmath>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace
{
using PowerUpEffects = PowerUpTest;

TEST_F(PowerUpEffects, AHintIsChargedAtOnceAndMarksAnUnfoundWordAfterItsOverlay)
{
    OpenSmall();
    Swipe("STAR");
    Swipe("PEAR");
    Tap("HintButton");
    EXPECT_EQ(DataAcces::GetCurrentHints(), 2);
    Run(0.9f);
    EXPECT_THAT(Hinted(), IsEmpty());

    Run(0.2f);
    // STAR and PEAR are found, so the hint can only point at FIG, which starts at cell 6.
    EXPECT_THAT(Hinted(), ElementsAre(6));
    EXPECT_TRUE(GetBoard()._wordColumn->EntryOf("FIG")->_hintIndicator->IsActive());
    EXPECT_EQ(BadgeOf("HintButton"), "2");
    EXPECT_EQ(SceneRoot().Find("HintOverlay"), nullptr);

    Run(1);
    Use("HintButton");
    Use("BombButton");
    EXPECT_THAT(Stocks(), ElementsAre(2, 3, 3)) << "there is nothing left to point at";
}

TEST_F(PowerUpEffects, AButtonRestsUntilASecondAfterItsEffect)
{
    OpenSmall();
    // The taps fall at 0, 0.55, 1.1 and 1.65 seconds. The overlay takes the first second and the
    // rest the next, so only the first tap is charged.
    for (int tap = 0; tap < 4; ++tap)
    {
        Tap("HintButton");
        Run(0.55f);
    }
    EXPECT_EQ(DataAcces::GetCurrentHints(), 2);
    Use("HintButton");
    EXPECT_THAT(Hinted(), SizeIs(2));
}

TEST_F(PowerUpEffects, TheFanTakesHalfOfTheFillersTwiceAndLeavesEveryWord)
{
    OpenSmall();
    Tap("FanButton");
    Run(OVERLAY_SECONDS + 1.2f);
    Use("FanButton");
    EXPECT_THAT(Blown(), SizeIs(4)) << "the second press came while the wind still blew";

    Use("FanButton");
    Use("FanButton");
    // These are the eight dots of the small board, taken in two lots of four. The last press found
    // none left and cost nothing: of three fans one remains.
    EXPECT_THAT(Blown(), ElementsAre(4, 7, 8, 11, 13, 16, 17, 24));
    EXPECT_EQ(DataAcces::GetCurrentFans(), 1);
    EXPECT_TRUE(Solve());
}

TEST_F(PowerUpEffects, TheBombMarksTheWordsThatAreLeftAsItsParticlesArrive)
{
    OpenSmall();
    Swipe("FIG");
    Tap("BombButton");
    Run(OVERLAY_SECONDS);
    // The column is marked as soon as the overlay ends, but the cells wait for the particles. The
    // board shakes in the meantime and must come back to its place.
    EXPECT_TRUE(GetBoard()._wordColumn->EntryOf("PEAR")->_bombIndicator->IsActive());
    EXPECT_THAT(Bombed(), IsEmpty());
    EXPECT_TRUE(RunUntil([this] { return Length(Find("BoardBody").GetPosition()) > 1; }, 1));

    Run(2);
    // The first cells of STAR and PEAR. FIG was found before and gets no mark.
    EXPECT_THAT(Bombed(), ElementsAre(0, 5));
    EXPECT_LT(Length(Find("BoardBody").GetPosition()), 0.01f);
}

TEST_F(PowerUpEffects, TheBombIsLockedForThreeSecondsAfterItsDraw)
{
    ASSERT_TRUE(Open(10));
    Tap("BombButton");
    // This is 3.6 seconds after the press: about one for the overlay and 2.6 of the lock, so the
    // next tap must do nothing. Half a second later the lock is over.
    Run(OVERLAY_SECONDS + 2.5f);
    Tap("BombButton");
    EXPECT_EQ(DataAcces::GetCurrentBombs(), 2);
    Run(0.5f);
    Use("BombButton");
    EXPECT_EQ(DataAcces::GetCurrentBombs(), 1);
    EXPECT_EQ(GetBoard().Words().HintPoolSize(), 0);
}

TEST_F(PowerUpEffects, AChargeStaysSpentWhenTheWordsAreFoundUnderTheOverlay)
{
    OpenSmall();
    Tap("HintButton");
    Tap("BombButton");
    ASSERT_TRUE(Solve());
    Tap("FanButton");
    Tap("SpinButton");
    Run(3);
    // The hint and the bomb were both charged before the last word was found, though neither marks
    // a cell. The fan pressed after it stays at 3.
    EXPECT_THAT(Stocks(), ElementsAre(2, 3, 2));
    EXPECT_THAT(Hinted(), IsEmpty());
    EXPECT_THAT(Bombed(), IsEmpty());
    EXPECT_THAT(Sent("powerup_use"), ElementsAre(ElementsAre("clue")));
}

TEST_F(PowerUpEffects, TheSceneCanBeLeftWithBombsInTheAir)
{
    OpenSmall();
    Tap("BombButton");
    // The overlay is over, but the particles have not reached their cells yet.
    Run(OVERLAY_SECONDS);
    Press(Key::Escape);
    Run(2);
    EXPECT_EQ(SceneManager::ActiveName(), "Menu");
}

TEST_F(PowerUpEffects, EveryUseIsReportedAndAllButTheSpinAreCounted)
{
    OpenSmall();
    for (const char* button : {"SpinButton", "HintButton", "FanButton", "BombButton"})
        Use(button);
    ASSERT_TRUE(Solve());
    Run(3);
    EXPECT_THAT(Sent("powerup_use"),
                ElementsAre(ElementsAre("spin"), ElementsAre("clue"), ElementsAre("fan"), ElementsAre("bomb")));
    // The 3 is the number of power-ups used: hint, fan and bomb, without the spin.
    EXPECT_THAT(Sent("end_level"), ElementsAre(ElementsAre("10", "MIXED", "5*5", "3", "0")));
}

TEST_F(PowerUpEffects, ABoardOfAnyShapeFitsAndCanBeDraggedAfterAnyNumberOfSpins)
{
    // An empty level file makes the generator build each board in the shape given below.
    resources.texts["GenBoard/language0"] = "";
    for (const Rules::BoardDifficultyLevel shape :
         {Rules::BoardDifficultyLevel{6, 7, 0.91f, 5}, {6, 8, 0.8f, 5}, {8, 8, 0.8f, 5}})
    {
        resources.texts["BoardDifficulty"] = Rules::FormatBoardDifficulty({.boardDifficultyLevels = {shape}});
        ASSERT_TRUE(Open());
        const Rect upright = Find("BoardCard").WorldRect().Expanded(0.5f);
        const std::vector<std::string> words = WordsLeft();
        // One word is found after each spin, so every turned position is also tried with a swipe.
        for (int spins = 1; spins <= std::ssize(words); ++spins)
        {
            SCOPED_TRACE(fmt::format("{}*{} after {} spins", shape.BoardWidth, shape.BoardHeight, spins));
            const Vec2 before = Cell(0).Object().WorldPosition() - upright.Centre();
            Tap("SpinButton");
            // Comes while the board is turning and must not add a second quarter.
            Tap("SpinButton");
            for (int frame = 0; frame < 40; ++frame, Step())
            {
                const Rect card = Find("BoardCard").WorldRect();
                // Checked in every frame, as a card that fits at rest could still stick out
                // halfway through the turn.
                ASSERT_TRUE(card.min.y > upright.min.y && card.max.y < upright.max.y && card.Size().x < 1080);
            }

            const Affine cell = Cell(0).Object().ToWorld();
            const Vec2 after = cell.origin - upright.Centre();
            // A quarter clockwise takes (x, y) to (y, -x), so the top left (-3, 3) goes to the top
            // right (3, 3). Only directions are compared, because the turned card may have another
            // scale.
            EXPECT_LT(Length(after / Length(after) - Vec2{before.y, -before.x} / Length(before)), 0.001f)
                << "one quarter clockwise";
            EXPECT_NEAR(std::atan2(cell.xAxis.y, cell.xAxis.x), 0, 0.001f) << "the letters stand upright";
            EXPECT_EQ(Find("Lines").GetRotation(), Find("Grid").GetRotation());

            Swipe(words[spins - 1]);
            EXPECT_EQ(std::ssize(WordsLeft()), std::ssize(words) - spins);
        }
    }
}
} // namespace
