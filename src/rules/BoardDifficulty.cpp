/*
 * Turns the difficulty table from JSON into rows and back, and picks the board for a level.
 * Parsing stops at the first fault: ParseJson turns the library's exceptions into errors, ParseRow
 * checks one row through ReadField, and ParseBoardDifficulty adds the file and level to a row's
 * error. A row's place in the array is its level number, so the order must be kept.
 */
#include "rules/BoardDifficulty.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace Rules
{
namespace
{

using Json = nlohmann::json;

constexpr float MAX_SCALE = 10.0f;
constexpr int MAX_WORDS = GridSize::MAX_SIDE * GridSize::MAX_SIDE;

Result<Json> ParseJson(std::string_view text, std::string_view file)
{
    try
    {
        return Json::parse(text);
    }
    catch (const Json::parse_error& error)
    {
        const auto lineEnds = std::ranges::count(text.substr(0, error.byte - 1), '\n');
        return Error{std::string(file), static_cast<int>(lineEnds) + 1, "not valid JSON"};
    }
    catch (const Json::out_of_range&)
    {
        return Error{std::string(file), 0, "a number is too large"};
    }
}

/// Sets `field` from `key`, when `row` has it. False when the value is not a number of that type from 0 to `max`.
template <typename Number>
bool ReadField(const Json& row, const char* key, Number max, Number& field)
{
    const auto value = row.find(key);
    if (value == row.end())
        return true;
    // An integer field refuses 7.0 as well as text, because the parser stores it as a float.
    if (!(std::is_integral_v<Number> ? value->is_number_integer() : value->is_number()))
        return false;

    // Compared as a double before narrowing; 4294967303 cast straight to a 32-bit int could wrap
    // to 7 and pass.
    const double number = value->get<double>();
    if (number < 0 || number > max)
        return false;
    field = static_cast<Number>(number);
    return true;
}

Result<BoardDifficultyLevel> ParseRow(const Json& row)
{
    // Needed because `find` on a value that is no object just finds nothing, and the row would
    // pass as all zeros.
    if (!row.is_object())
        return Error{.what = "not an object"};

    BoardDifficultyLevel level;
    if (!ReadField(row, "BoardWidth", GridSize::MAX_SIDE, level.BoardWidth) ||
        !ReadField(row, "BoardHeight", GridSize::MAX_SIDE, level.BoardHeight))
        return Error{.what =
                         fmt::format("BoardWidth and BoardHeight must be integers from 0 to {}", GridSize::MAX_SIDE)};
    if (!ReadField(row, "WordsToFindCount", MAX_WORDS, level.WordsToFindCount))
        return Error{.what = fmt::format("WordsToFindCount must be an integer from 0 to {}", MAX_WORDS)};
    if (!ReadField(row, "BoardScale", MAX_SCALE, level.BoardScale))
        return Error{.what = fmt::format("BoardScale must be a number from 0 to {}", MAX_SCALE)};
    return level;
}

} // namespace

BoardDifficultyLevel BoardDifficultyLevelsFile::ForLevel(int level) const
{
    // With three rows, level 3 reads index 2, while levels 0 and 4 get the default.
    return level >= 1 && level <= std::ssize(boardDifficultyLevels) ? boardDifficultyLevels[level - 1] : DEFAULT_BOARD;
}

Result<BoardDifficultyLevelsFile> ParseBoardDifficulty(std::string_view json, std::string_view file)
{
    const Result<Json> root = ParseJson(json, file);
    if (!root)
        return root.GetError();

    const auto rows = root->find("boardDifficultyLevels");
    if (rows == root->end() || !rows->is_array())
        return Error{std::string(file), 0, "there is no array \"boardDifficultyLevels\""};

    BoardDifficultyLevelsFile table;
    for (const Json& row : *rows)
    {
        const Result<BoardDifficultyLevel> level = ParseRow(row);
        if (!level)
        {
            // Only accepted rows are in the table, so after two of them the failing row is level
            // 3.
            const size_t number = table.boardDifficultyLevels.size() + 1;
            return Error{std::string(file), 0, fmt::format("level {}: {}", number, level.GetError().what)};
        }
        table.boardDifficultyLevels.push_back(*level);
    }
    return table;
}

std::string FormatBoardDifficulty(const BoardDifficultyLevelsFile& table)
{
    std::vector<std::string> rows;
    for (const BoardDifficultyLevel& level : table.boardDifficultyLevels)
    {
        // Doubled braces print as single ones. A float is written in the shortest form that reads
        // back the same, so 0.9f gives 0.9.
        rows.push_back(
            fmt::format(R"(    {{"BoardWidth": {}, "BoardHeight": {}, "WordsToFindCount": {}, "BoardScale": {}}})",
                        level.BoardWidth, level.BoardHeight, level.WordsToFindCount, level.BoardScale));
    }
    return fmt::format("{{\n  \"boardDifficultyLevels\": [\n{}\n  ]\n}}\n", fmt::join(rows, ",\n"));
}

} // namespace Rules
