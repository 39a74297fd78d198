/*
 * Parses board tables from JSON and checks both the rows read and the messages for bad input. An
 * error starts with the source name given to the parser, followed by the line or the level at
 * fault where there is one.
 */
#include "rules/BoardDifficulty.h"

#include <gmock/gmock.h>

namespace Rules
{
namespace
{

TEST(BoardDifficulty, ReadsRowsAndFallsBackBeyondThem)
{
    const auto table = ParseBoardDifficulty(R"({"boardDifficultyLevels": [
        {"BoardWidth": 5, "BoardHeight": 6, "WordsToFindCount": 4, "BoardScale": 1.07}, {"BoardScale": 1}]})",
                                            "t");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->ForLevel(1), (BoardDifficultyLevel{5, 6, 1.07f, 4}));
    // Levels count from 1. A field left out of a row reads as 0, while a level outside the table,
    // such as 0 or 3 here, gets the default board.
    EXPECT_EQ(table->ForLevel(2), (BoardDifficultyLevel{0, 0, 1.0f, 0}));
    EXPECT_EQ(table->ForLevel(0), DEFAULT_BOARD);
    EXPECT_EQ(table->ForLevel(3), DEFAULT_BOARD);
}

TEST(BoardDifficulty, SaysWhatIsWrong)
{
    // 4294967301 is 2^32 + 5, which would pass as a width of 5 if it were cut to 32 bits.
    const std::pair<const char*, const char*> cases[]{
        {"", "t.json:1: not valid JSON"},
        {"{\n\"a\": ?\n}", "t.json:2: not valid JSON"},
        {"[1e999]", "t.json: a number is too large"},
        {"[]", "t.json: there is no array"},
        {R"({"boardDifficultyLevels": [{}, 3]})", "t.json: level 2: not an object"},
        {R"({"boardDifficultyLevels": [{"BoardWidth": 4294967301}]})", "t.json: level 1: BoardWidth"},
        {R"({"boardDifficultyLevels": [{"WordsToFindCount": -1}]})", "t.json: level 1: WordsToFindCount"},
        {R"({"boardDifficultyLevels": [{"BoardScale": "big"}]})", "t.json: level 1: BoardScale"},
    };
    for (const auto& [json, message] : cases)
    {
        const auto table = ParseBoardDifficulty(json, "t.json");
        ASSERT_FALSE(table) << json;
        EXPECT_THAT(table.GetError().ToString(), testing::StartsWith(message));
    }
}

} // namespace
} // namespace Rules
