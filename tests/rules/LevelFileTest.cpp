/*
 * Checks the level text in both directions: levels are formatted to a line and read back, and
 * damaged lines must yield an error that names the file, the line and the defect. ReadLevel picks
 * a line by its number, counted from 1, while ParseLevelLine takes the line itself. Most cases
 * extend one sample line, so a change to it moves the cells and letters that the defects rely on.
 */
#include "rules/LevelFile.h"

#include <gmock/gmock.h>

namespace Rules
{
namespace
{

constexpr GridSize SIZE{3, 4};
// The fields between @ are the category, the words, their cell groups (split by %) and the
// letters. SOL lies backwards on cells 5, 4, 3.
const std::string PLAIN = "Mix@AÑO#SOL@0#1#2%5#4#3@AÑOLOSMARXYZ";
const std::string WITH_SECRET = PLAIN + "@MAR@6#7#8";

TEST(LevelFile, ReadsWhatItWritesWithEitherLineEnd)
{
    Level level{"Mix", {{"AÑO", {0, 1, 2}}, {"SOL", {5, 4, 3}}}, U"AÑOLOSMARXYZ"};
    const std::string file = PLAIN + "\r\n" + WITH_SECRET + "\r\n" + WITH_SECRET + "@ignored\n";
    EXPECT_EQ(FormatLevelLine(level), PLAIN);
    EXPECT_EQ(*ReadLevel(file, "f", 1, SIZE, 2), level);

    level.secretWords = {{"MAR", {6, 7, 8}}};
    EXPECT_EQ(FormatLevelLine(level), WITH_SECRET);
    EXPECT_EQ(*ReadLevel(file, "f", 2, SIZE, 2), level);
    EXPECT_EQ(*ReadLevel(file, "f", 3, SIZE, 2), level);
}

TEST(LevelFile, IgnoresWordsBeyondTheGoal)
{
    // With a goal of 1 the second cell group is not read, and three letters are enough because
    // they cover cells 0 to 2.
    const Result<Level> level = ParseLevelLine("Mix@AÑO#SOL@0# 1 #2%nonsense@AÑO", SIZE, 1);
    ASSERT_TRUE(level);
    EXPECT_THAT(level->words, testing::ElementsAre(PlacedWord{"AÑO", {0, 1, 2}}));
}

TEST(LevelFile, NamesTheFileTheLineAndTheDefect)
{
    // OLO is spelled correctly, but cell 2 ends row 0 and cell 3 starts row 1.
    const std::pair<std::string, std::string> cases[]{
        {"", "there is no line for level 2"},
        {"Mix@AÑO@0#1#2", "3 fields where at least 4 are needed"},
        {PLAIN + "@MAR", "the secret words have no cell groups"},
        {PLAIN + "@MAR#XYZ@6#7#8", "2 secret words but 1 cell groups"},
        {PLAIN + "Q", "13 letters for a grid of 12 cells"},
        {"Mix@AÑO#SOL@0#1#2%5#4#3@AÑOLO", "the letters end before cell 5 of \"SOL\""},
        {PLAIN + "@MAR@10#11#12", "cell 12 is outside the 3 x 4 grid"},
        {PLAIN + "@MAR@-1#0#1", "cell -1 is outside the 3 x 4 grid"},
        {PLAIN + "@MAR@6#7x#8", "\"7x\" is not a cell number"},
        {PLAIN + "@@", "\"\" is not a cell number"},
        {PLAIN + "@OLO@2#3#4", "the cells of \"OLO\" are not a straight run"},
        {PLAIN + "@MAS@6#7#8", "the cells of \"MAS\" spell \"MAR\""},
        {PLAIN + "@SOL@5#4#3", "\"SOL\" is given twice"},
        {"Mix@AÑO#AÑO@0#1#2%0#1#2@AÑO", "\"AÑO\" is given twice"},
        {"Mix@AÑO@0#1#2%5#4#3@AÑOLOS", "1 words and 2 cell groups for a goal of 2"},
        {"Mix@AÑO#SOL@0#1#2@AÑOLOS", "2 words and 1 cell groups for a goal of 2"},
    };
    for (const auto& [line, what] : cases)
    {
        const Result<Level> level = ReadLevel(PLAIN + "\n" + line, "levels.txt", 2, SIZE, 2);
        ASSERT_FALSE(level) << line;
        EXPECT_EQ(level.GetError().ToString(), "levels.txt:2: " + what);
    }

    EXPECT_EQ(ReadLevel(std::nullopt, "levels.txt", 1, SIZE, 2).GetError().ToString(),
              "levels.txt: the file is missing");
    EXPECT_FALSE(ReadLevel(PLAIN, "levels.txt", 0, SIZE, 2));
    EXPECT_FALSE(ReadLevel(PLAIN, "levels.txt", 2, SIZE, 2));
    EXPECT_FALSE(ParseLevelLine(PLAIN, {0, 0}, 0));
}

} // namespace
} // namespace Rules
