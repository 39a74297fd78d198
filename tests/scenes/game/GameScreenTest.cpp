/*
 * Checks the frame around the board: header, music, praise, the size of the card, the slide in and
 * out, and the ways to leave. Most tests open a level and read the objects of the scene by name.
 * The fixture also records each scene that becomes active, which shows how many loads a row of
 * exit requests really caused.
 */
#include "scenes/game/BoardTest.h"

#include "game/board/GameManager.h"
#include "scenes/widgets/Theme.h"

using namespace testing;
using Lettergrid::GameManager;

namespace
{
class GameScreenTest : public BoardTest
{
protected:
    GameScreenTest()
    {
        // The base class has run the launch by now, so `loads` does not hold what happened there.
        SceneManager::OnActiveSceneChanged().Add(
            this, [this](const std::string&, const std::string& scene) { loads.push_back(scene); });
    }

    bool ShowsAnyOfThePlayArea() const
    {
        // Looks at the labels of everything beside the top bar, and asks the stage whether they
        // can be seen.
        return std::ranges::any_of(Find("TopBar").Parent()->GetInChildren<Label>(),
                                   [this](const Label* label) { return GetStage().IsVisible(*label); });
    }

    std::vector<std::string> loads;
};

TEST_F(GameScreenTest, TheHeaderAndTheMusicFollowTheLevel)
{
    // The music changes between levels 9 and 10. The daily puzzle has the normal music even at
    // level 1, so the mode goes before the level.
    const std::tuple<int, GameMode, const char*, const char*> cases[] = {
        {9, GameMode::Normal, "Level 9", "Audio/Music/tutorial"},
        {10, GameMode::Normal, "Level 10", "Audio/Music/normal"},
        {1, GameMode::Daily, "Daily puzzle", "Audio/Music/normal"}};
    for (const auto& [level, mode, header, music] : cases)
    {
        Load(level, mode);
        EXPECT_EQ(TextOf("Header"), header);
        EXPECT_EQ(audio.music.back().clip, music);
    }
}

TEST_F(GameScreenTest, PraiseClimbsWithListedWordsOnly)
{
    SetFirstLevel();
    ASSERT_TRUE(Open());
    // Leaves one colour for two steps of praise, so the second step has none of its own.
    GameManager::Instance()->_praise->_niceWordsColors.resize(1);
    // OWL is secret and does not count as a step: FIG is the second listed word and gets the
    // second praise.
    for (const auto& [word, praise] : {std::pair{"STAR", "Good!"}, {"OWL", "Secret word!"}, {"FIG", "Nice!"}})
    {
        Swipe(word);
        Run(1.5f);
        EXPECT_EQ(TextOf("NiceWords"), praise);
        EXPECT_EQ(Find("NiceWords").GetScale(), 1) << "an earlier message must not take this one away";
    }
    Run(1.1f);
    EXPECT_EQ(Find("NiceWords").GetScale(), 0);
}

TEST_F(GameScreenTest, EveryShapeFillsItsCard)
{
    const auto table = Rules::ParseBoardDifficulty(*resources.LoadText("BoardDifficulty"), "");
    std::map<std::pair<int, int>, float> cardWidths;
    // Goes through the whole level file but opens only the first level of each size.
    for (int level = 1; level <= Rules::PRE_GENERATED_LEVELS_COUNT; ++level)
    {
        const Rules::GridSize size = table->ForLevel(level).Size();
        if (cardWidths.contains({size.width, size.height}))
            continue;
        SCOPED_TRACE(level);
        ASSERT_TRUE(Open(level));
        const Rect card = Find("BoardCard").WorldRect();
        cardWidths[{size.width, size.height}] = card.Size().x;
        // Cells are numbered from the top left, row by row. On 7 x 9 these are cell 56 at the
        // bottom left and cell 6 at the top right, whose corners span the grid.
        const Rect cells{Cell(size.CellCount() - size.width).Object().WorldRect().min,
                         Cell(size.width - 1).Object().WorldRect().max};
        EXPECT_EQ(cells.Intersection(card), cells);
        EXPECT_GT(cells.Size().x, card.Size().x * 0.85f);
        EXPECT_GT(cells.Size().y, card.Size().y * 0.85f);
    }
    EXPECT_THAT(cardWidths, IsSupersetOf({Pair(Pair(7, 9), 900), Pair(Pair(8, 9), 950), Pair(Pair(8, 8), 1000),
                                          Pair(Pair(6, 6), 960)}));
}

TEST_F(GameScreenTest, NothingIsSeenParkedOnAnyScreen)
{
    for (const auto& [width, height] : {std::pair{1080, 1920}, {1080, 3200}, {3440, 1080}})
    {
        SCOPED_TRACE(height);
        device.screen.width = width;
        device.screen.height = height;
        Load(48);
        Run(0.6f);
        // After 0.6 seconds the play area must still be wholly off the screen; by 1.9 seconds it
        // has slid in.
        EXPECT_FALSE(ShowsAnyOfThePlayArea());
        Run(1.3f);
        EXPECT_TRUE(CanTap("Token"));
        EXPECT_GE(Find("BottomRow").WorldRect().min.y - SceneRoot().WorldRect().min.y, Theme::BANNER_HEIGHT);

        GameManager::Instance()->_slide->SlideOut();
        Run(0.8f);
        EXPECT_FALSE(ShowsAnyOfThePlayArea());
    }
}

TEST_F(GameScreenTest, TheFirstWayOutWins)
{
    ASSERT_TRUE(Open());
    loads.clear();
    Tap("BackButton");
    Press(Key::Escape);
    GameManager::Instance()->NextLevel();
    Run(2);
    EXPECT_THAT(loads, ElementsAre("Menu"));

    ASSERT_TRUE(Open());
    loads.clear();
    // Claims the exit before any load is asked for. Escape and `MenuScene` then come too late, and
    // `NextLevel` loads the game just once.
    EXPECT_TRUE(GameManager::Instance()->ChooseExit(GameManager::Exit::NextLevel));
    Press(Key::Escape);
    Run(1);
    GameManager::Instance()->NextLevel();
    GameManager::Instance()->MenuScene();
    Run(1);
    EXPECT_THAT(loads, ElementsAre("Game"));
}

TEST_F(GameScreenTest, BackDuringTheStartLeavesWithoutStartingTheBoard)
{
    // `Load` returns after one frame, long before the board becomes active.
    Load();
    Press(Key::Escape);
    Run(1);
    EXPECT_EQ(SceneManager::ActiveName(), "Menu");
    EXPECT_THAT(Sent("start_level"), IsEmpty());
}
} // namespace
