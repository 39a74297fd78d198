/*
 * Plays the game as a player would and checks what survives a restart. Progress passes from one
 * Game to the next through the data folder alone, so a test that relaunches must quit the first
 * Game and give the second the same folder.
 */
#include "bot/Runs.h"
#include "desktop/services/Sandbox.h"
#include "rules/LevelFile.h"

namespace Bot
{
namespace
{
using PlayedThrough = Desktop::Sandbox;

TEST_F(PlayedThrough, AFirstLaunchGoesThroughTheFirstTutorialAndARelaunchGoesOnFromThere)
{
    Options options{.dataFolder = folder};
    Game first(options);
    WinLevels(first, 4);
    const Game::Progress reached = first.GetProgress();
    first.Quit();

    options.now += std::chrono::days{2};
    Game second(options);
    // Four wins from level 1 lead to level 5, with the score unchanged two days later.
    EXPECT_EQ(second.GetProgress(), (Game::Progress{5, reached.score}));
    WinLevels(second, 1);
    second.Quit();
}

TEST_F(PlayedThrough, RealMouseEventsWinTheFirstLevelInTheWindow)
{
    // A rehearsal at the window's size tells where to touch: a file level's words always lie in the same cells.
    std::ofstream touches(folder / "touches");
    Game rehearsal({.dataFolder = folder / "rehearsal", .width = 486, .height = 864});
    rehearsal.onStroke = [&](Stroke stroke) {
        touches << fmt::format("{} {:.0f} {:.0f} {:.0f} {:.0f}\n", rehearsal.GetDriver().GetScene(), stroke.from.x,
                               stroke.from.y, stroke.to.x, stroke.to.y);
    };
    WinLevels(rehearsal, 1);
    rehearsal.Quit();
    // The command reads this file, so the last strokes must be written out first.
    touches.close();

    const std::string command =
        fmt::format("'{0}/tests/bot/wins-in-the-window' '{1}/lettergrid' '{2}/data' '{2}/touches'",
                    LETTERGRID_SOURCE_DIR, LETTERGRID_PROGRAM_DIR, folder.string());
    ASSERT_EQ(std::system(command.c_str()), 0);

    // Opens the data folder given to the command, not the rehearsal's, so level 2 can only come
    // from the window.
    Game relaunch({.dataFolder = folder / "data"});
    EXPECT_EQ(relaunch.GetProgress().level, 2);
    relaunch.Quit();
}

class PlayedThroughIn : public Desktop::Sandbox, public testing::WithParamInterface<const char*>
{
};

TEST_P(PlayedThroughIn, TheLastFileLevelAGeneratedLevelAndADailyPuzzle)
{
    const Options options{.dataFolder = folder, .locale = GetParam()};
    // Two levels starting at the last one on file, so the second is generated.
    PlayLevels(options, Rules::PRE_GENERATED_LEVELS_COUNT, 2);
    PlayDailyPuzzles(options, 1);
}

INSTANTIATE_TEST_SUITE_P(Language, PlayedThroughIn, testing::ValuesIn(LOCALES),
                         [](const auto& locale) { return std::string(locale.param); });
} // namespace
} // namespace Bot
