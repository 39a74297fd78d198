#pragma once

#include "rules/Grid.h"
#include "rules/PlacedWord.h"
#include "rules/Result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A level file holds one level to a line: category@words@cells@letters, then @secret words@cells where there are any.
// Words, and the cell numbers of one word, are separated by "#"; the words' groups of cells by "%".
namespace Rules
{

/// Levels up to this one come from the level files; later ones are generated.
inline constexpr int PRE_GENERATED_LEVELS_COUNT = 500;

/// No level before this one has secret words.
inline constexpr int FIRST_LEVEL_WITH_SECRET_WORDS = 4;

/// One board's content. Its size and goal are in the difficulty table.
struct Level
{
    std::string category;
    std::vector<PlacedWord> words; ///< In the order of the word column.
    std::u32string letters;        ///< Row by row. It reaches every word's cells, but may end before the grid does.
    std::vector<PlacedWord> secretWords;

    bool operator==(const Level&) const = default;
};

/// Reads one line, leaving out the listed words beyond `goal`. A level that is returned can be won: it lists `goal`
/// words, no word comes twice, and each is spelled by a straight run of cells on the grid. An error has no file or
/// line.
Result<Level> ParseLevelLine(std::string_view line, GridSize size, int goal);

/// Reads `level`, counted from 1, from the `text` of the level file called `file`; no text stands for a missing file.
Result<Level> ReadLevel(std::optional<std::string_view> text, std::string_view file, int level, GridSize size,
                        int goal);

/// `level` as a line, without a line end.
std::string FormatLevelLine(const Level& level);

} // namespace Rules
