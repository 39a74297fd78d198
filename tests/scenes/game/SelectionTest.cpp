/*
 * Drives the letter board with a simulated finger and checks what gets marked, which words count
 * as found and how the level ends. Cells are numbered row by row on a 5 by 5 board, so 6, 12, 18
 * is a diagonal and 5, 10, 15, 20 a column. A drag marks cells along a straight ray from the
 * pressed cell, and the release decides whether they form a word. The tests look at the frame of
 * the input itself as well as at the state after the animations.
 */
#include "scenes/game/BoardTest.h"

#include "engine/Runtime.h"

using namespace testing;

namespace
{
class SelectionTest : public BoardTest
{
protected:
    void SetUp() override
    {
        SetFirstLevel();
        ASSERT_TRUE(Open());
    }

    // The numbers come in ascending order, not in the order of the drag: going from 6 to 5 gives
    // 5, 6.
    static std::vector<int> Marked()
    {
        std::vector<int> marked;
        for (int cell = 0; cell < 25; ++cell)
            if (Cell(cell).IsMarked())
                marked.push_back(cell);
        return marked;
    }

    // Lines that have been disabled are still returned, which the test of the level's end relies
    // on.
    std::vector<LineRenderer*> Lines() const { return Find("Lines").GetInChildren<LineRenderer>(); }
};

TEST_F(SelectionTest, FollowsTheFingerAlongRaysInTheSameFrame)
{
    Drag(6, 18);
    EXPECT_THAT(Marked(), ElementsAre(6, 12, 18));
    EXPECT_EQ(TextOf("Letters"), "FIG");
    ASSERT_THAT(Lines(), SizeIs(1));
    EXPECT_NE(Lines()[0]->GetEnd(), Lines()[0]->GetStart());

    // Cell 19 lies two rows down and three columns right of cell 6, so it is on no ray, and cell 6
    // is the start itself. Neither may disturb the selection.
    for (const int ignored : {19, 6})
    {
        Move(PlaceOf(ignored));
        EXPECT_THAT(Marked(), ElementsAre(6, 12, 18)) << ignored;
    }
    Run(0.2f);
    EXPECT_EQ(TextOf("Letters"), "FIG") << "the bubble's opening must not put the first letter back";
    EXPECT_EQ(Find("WordInProgress").GetSize(), Vec2(200, 100));
    EXPECT_EQ(Lines()[0]->GetEnd(), Cell(18).Object().GetPosition());

    // Cell 5 is on another ray from the same start, so the diagonal is dropped and the selection
    // swings round to the left.
    Move(PlaceOf(5));
    EXPECT_THAT(Marked(), ElementsAre(5, 6));
}

TEST_F(SelectionTest, AnUnsteadyDiagonalCatchesNoNeighbour)
{
    const Vec2 from = PlaceOf(6);
    const Vec2 to = PlaceOf(18);
    Down(from);
    for (int step = 1; step <= 40; ++step)
    {
        // The finger runs beside the straight path at a constant offset, in 40 small steps, and
        // must still mark nothing but the letters of FIG.
        Move(from + (to - from) * (static_cast<float>(step) / 40) + Vec2{16, -16});
        ASSERT_THAT(Marked(), Each(AnyOf(6, 12, 18)));
    }
    Up();
    EXPECT_THAT(WordsLeft(), ElementsAre("STAR", "PEAR"));
}

TEST_F(SelectionTest, KeepsALineOnlyForAWordNotFoundBefore)
{
    Tap(Cell(0).Object());
    Swipe(0, 2);
    EXPECT_THAT(Lines(), IsEmpty());
    EXPECT_THAT(Marked(), IsEmpty());

    // STAR is found backwards first and then swiped forwards. The repeat must not leave a second
    // line.
    Swipe(3, 0);
    Swipe(0, 3);
    Run(1);
    EXPECT_THAT(Lines(), SizeIs(1));
    EXPECT_THAT(WordsLeft(), ElementsAre("FIG", "PEAR"));
    EXPECT_FALSE(GetBoard().Words().InHintPool("STAR"));
    EXPECT_EQ(Cell(1)._letter->GetColor(), Cell(1)._correctColor);
    EXPECT_EQ(Cell(5)._letter->GetColor(), Cell(5)._normalColor);
    EXPECT_EQ(Find("WordInProgress").GetScale(), 0);
}

TEST_F(SelectionTest, PrefersTheBackwardReading)
{
    // The same four cells hold STAR from left to right and RATS from right to left. The swipe
    // spells STAR, yet STAR is what remains afterwards, so RATS was the one found.
    SetFirstLevel("MIXED@STAR#RATS@0#1#2#3%3#2#1#0@STAR", 2);
    ASSERT_TRUE(Open());
    Swipe(0, 3);
    EXPECT_THAT(WordsLeft(), ElementsAre("STAR"));
}

TEST_F(SelectionTest, EndsWithTheReleaseWhereverThatIs)
{
    Drag(0, 3);
    // The finger leaves the board before it lifts, and STAR must count all the same.
    Move({-200, -200});
    Up();

    Drag(6, 18);
    GetRuntime().input.Push({PointerEvent::Kind::Up, PlaceOf(18)});
    // Cell 24 continues the diagonal 6, 12, 18, so taking this move into account would add a
    // letter to FIG and lose the word.
    Move(PlaceOf(24));
    EXPECT_THAT(WordsLeft(), ElementsAre("PEAR")) << "a move in the frame of the release comes too late";

    Drag(5, 20);
    // Losing the focus ends the drag like a release, so PEAR is found without the finger being
    // lifted.
    GetRuntime().SetFocus(false);
    Step();
    EXPECT_THAT(WordsLeft(), IsEmpty());
}

TEST_F(SelectionTest, TheBubbleSurvivesAPressRightAfterARelease)
{
    Swipe(0, 2);
    Down(PlaceOf(5));
    // Long enough for the closing of the first bubble to have run out, which must not hide the
    // letter of the new press.
    Run(0.5f);
    EXPECT_EQ(TextOf("Letters"), "P");
    EXPECT_TRUE(GetStage().IsVisible(*Find("Letters").Get<Label>()));
}

TEST_F(SelectionTest, FreezesAcrossABlownAwayCell)
{
    Cell(7).Wind();
    Run(2.5f);
    EXPECT_FALSE(GetStage().IsVisible(*Cell(7)._letter));
    EXPECT_FALSE(GetStage().IsTappable(Cell(7).Object()));

    Drag(6, 7);
    EXPECT_THAT(Marked(), ElementsAre(6));
    // Cell 7 stops the selection while the finger is on it, but going on to 8 takes it in. After
    // that the diagonal to 18 is refused and the row stays marked.
    Move(PlaceOf(8));
    Move(PlaceOf(18));
    EXPECT_THAT(Marked(), ElementsAre(6, 7, 8));
}

TEST_F(SelectionTest, AFoundWordLosesItsMarks)
{
    Cell(0).Hint();
    Cell(0).Bomb();
    const auto entry = GetBoard()._wordColumn->EntryOf("STAR");
    entry->ShowHint(true);
    entry->ShowBomb(true);
    Run(0.5f);
    const auto marks = {Cell(0)._hintImage, Cell(0)._bombImage, entry->_hintIndicator, entry->_bombIndicator};
    for (const auto& mark : marks)
        EXPECT_TRUE(mark->IsActiveInHierarchy());

    Swipe(3, 0);
    Run(0.5f);
    for (const auto& mark : marks)
        EXPECT_FALSE(mark->IsActiveInHierarchy());
}

TEST_F(SelectionTest, AFoundWordIsStruckThroughInTheColumnsColour)
{
    const auto entry = GetBoard()._wordColumn->EntryOf("FIG");
    const Color struck = GetBoard()._wordColumn->_crossColor;
    EXPECT_FALSE(entry->_line->Object().IsActive());
    Swipe("FIG");
    Run(0.6f);
    EXPECT_TRUE(entry->_line->Object().IsActive());
    EXPECT_EQ(entry->_line->GetColor(), struck);
    EXPECT_EQ(entry->_wordText->GetColor(), struck);
}

TEST_F(SelectionTest, NothingIsRedrawnOnceTheBoardIsStill)
{
    // These swipes leave FIG and PEAR unfound, so the level is not won and the board can come to
    // rest.
    Swipe(0, 3);
    Swipe(9, 19);
    Swipe(21, 23);
    Run(4);
    // Whatever is still waiting to be drawn is drawn here, so that a repaint in the loop can only
    // come from something that changed in that frame.
    GetStage().Paint();
    GetStage().Paint();
    const std::uint64_t revision = GetRuntime().world.Revision();
    for (int frame = 0; frame < 30; ++frame)
    {
        Step();
        ASSERT_FALSE(GetStage().Paint());
    }
    EXPECT_EQ(GetRuntime().world.Revision(), revision);
}

TEST_F(SelectionTest, TheLastWordWinsAtOnceAndTheEndRunsOnce)
{
    int wins = 0;
    GetBoard().onWon.Add(this, [&wins] { ++wins; });
    GetBoard().CountPowerUpUse();
    Swipe(9, 19);
    // The short last word is done animating before the long one before it.
    Swipe(0, 3);
    // FIG is now the last word on the list. CAT stays hidden to the end, since secret words are
    // not needed for winning.
    Swipe(5, 20);
    EXPECT_EQ(wins, 0);
    Swipe(6, 18);
    EXPECT_EQ(wins, 1);
    EXPECT_FALSE(GetStage().IsTappable(Cell(21).Object()));

    // The level is already won, so Return must not win it a second time.
    Press(Key::Return);
    Run(1.5f);
    // The win is announced at once, but the event goes out later: not yet after 1.5 seconds, and
    // exactly once after 3.5.
    EXPECT_THAT(Sent("end_level"), IsEmpty());
    EXPECT_EQ(Cell(0)._letter->GetColor(), Cell(0)._normalColor);
    Run(2);
    // The four lines are those of OWL, STAR, PEAR and FIG.
    EXPECT_THAT(Lines(), AllOf(SizeIs(4), Each(Property(&LineRenderer::IsEnabled, false))));
    EXPECT_EQ(wins, 1);
    ASSERT_THAT(Sent("end_level"), SizeIs(1));
    EXPECT_THAT(Sent("end_level")[0], ElementsAre("1", "MIXED", "5*5", "1", "1"));
}

TEST_F(SelectionTest, ReturnWinsANormalLevelButNotTheDailyPuzzle)
{
    int wins = 0;
    GetBoard().onWon.Add(this, [&wins] { ++wins; });
    Drag(0, 3);
    // Return comes while STAR is selected but not released. The win drops the selection, so the
    // release leaves no line, and the second Return adds no second win.
    Press(Key::Return);
    Up();
    Press(Key::Return);
    EXPECT_EQ(wins, 1);
    EXPECT_THAT(Lines(), IsEmpty());
    Run(2);
    EXPECT_THAT(Sent("end_level"), SizeIs(1));

    ASSERT_TRUE(Open(1, GameMode::Daily));
    Press(Key::Return);
    EXPECT_TRUE(GetBoard().IsGameActive());
}
} // namespace
