#pragma once

#include "rules/Grid.h"
#include "rules/Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace Rules
{

/// The shape and the goal of one level's board. The fields are named as the table's keys are.
struct BoardDifficultyLevel
{
    int BoardWidth = 0;
    int BoardHeight = 0;
    float BoardScale = 0.0f; ///< Of the grid and its lines.
    int WordsToFindCount = 0;

    bool operator==(const BoardDifficultyLevel&) const = default;

    /// Width and height together.
    constexpr GridSize Size() const { return {BoardWidth, BoardHeight}; }
};

/// The board of every level that has no row in the table.
inline constexpr BoardDifficultyLevel DEFAULT_BOARD{7, 7, 0.9f, 9};

/// The board of the daily puzzle.
inline constexpr BoardDifficultyLevel DAILY_BOARD{8, 8, 0.8f, 9};

/// The difficulty table.
struct BoardDifficultyLevelsFile
{
    std::vector<BoardDifficultyLevel> boardDifficultyLevels; ///< Row i describes level i + 1.

    /// The row of `level`, or `DEFAULT_BOARD` when it has none.
    BoardDifficultyLevel ForLevel(int level) const;
};

/// Reads the table from JSON; a missing key reads as 0. A value of the wrong type, or one that no board can have, is an
/// error that names `file`.
Result<BoardDifficultyLevelsFile> ParseBoardDifficulty(std::string_view json, std::string_view file);

/// The table as JSON, a row to a line.
std::string FormatBoardDifficulty(const BoardDifficultyLevelsFile& table);

} // namespace Rules
