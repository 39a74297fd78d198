/*
 * Turns level lines into Level values and back. ReadLevel picks a line and passes it to
 * ParseLevelLine, which splits it, decodes the letters and checks listed and secret words against
 * them through ParseWords. The first fault ends the work and is handed up as an error, to which
 * ReadLevel adds the file and line. The order of the checks matters: a cell number is held against
 * the grid before it becomes a cell, and against the letters before it indexes them.
 */
#include "rules/LevelFile.h"

#include "rules/Letters.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace Rules
{
namespace
{

// Positions in a line split at "@". The enumeration is unscoped so that its values can index the
// fields and be compared with their count.
enum Field : size_t
{
    CATEGORY,
    WORDS,
    WORD_CELLS,
    LETTERS,
    SECRET_WORDS,
    SECRET_WORD_CELLS
};

template <typename... Args>
Error Fault(fmt::format_string<Args...> format, Args&&... args)
{
    return {.what = fmt::format(format, std::forward<Args>(args)...)};
}

// An empty group is an error, because Split gives one empty piece for it and that is not a number.
// A returned list thus has at least one cell, which IsStraightRun needs for front() and back().
Result<std::vector<int>> ParseCells(std::string_view group, GridSize size)
{
    std::vector<int> cells;
    for (const std::string_view piece : Split(group, '#'))
    {
        const std::string_view digits = Trim(piece);
        const char* end = digits.data() + digits.size();
        int cell = 0;
        const std::from_chars_result parsed = std::from_chars(digits.data(), end, cell);
        // The second test refuses trailing text: "12x" parses as 12 but stops at the x.
        if (parsed.ec != std::errc{} || parsed.ptr != end)
            return Fault("\"{}\" is not a cell number", digits);
        if (cell < 0 || cell >= size.CellCount())
            return Fault("cell {} is outside the {} x {} grid", cell, size.width, size.height);
        cells.push_back(cell);
    }
    return cells;
}

// Rebuilds the run from the two end cells and compares it with the whole list, so gaps, repeats
// and detours fail. On a grid 11 wide, 0, 12, 24 passes as a diagonal, while 0, 24 fails because
// the rebuilt run has 12 in it. Ends that share no line give an empty run, which matches no parsed
// list.
bool IsStraightRun(const std::vector<int>& cells, GridSize size)
{
    return std::ranges::equal(CellsBetween(size.CellAt(cells.front()), size.CellAt(cells.back())), cells, {},
                              [&](Cell cell) { return size.IndexOf(cell); });
}

Result<PlacedWord> ParseWord(std::string_view word, std::string_view group, std::u32string_view letters, GridSize size)
{
    Result<std::vector<int>> cells = ParseCells(group, size);
    if (!cells)
        return cells.GetError();
    if (!IsStraightRun(*cells, size))
        return Fault("the cells of \"{}\" are not a straight run", word);

    std::u32string spelled;
    for (const int cell : *cells)
    {
        // ParseCells has checked the cell against the grid only, and the letters may be fewer than
        // its cells.
        if (cell >= std::ssize(letters))
            return Fault("the letters end before cell {} of \"{}\"", cell, word);
        spelled += letters[cell];
    }
    // The match is exact, case included. It also rules out an empty word, since the group has at
    // least one cell.
    if (Encode(spelled) != word)
        return Fault("the cells of \"{}\" spell \"{}\"", word, Encode(spelled));
    return PlacedWord{std::string(word), std::move(*cells)};
}

/// Pairs each of `words` with its group; there are at least as many groups.
Result<std::vector<PlacedWord>> ParseWords(const std::vector<std::string_view>& words,
                                           const std::vector<std::string_view>& groups, std::u32string_view letters,
                                           GridSize size)
{
    std::vector<PlacedWord> placed;
    for (size_t i = 0; i < words.size(); ++i)
    {
        Result<PlacedWord> word = ParseWord(words[i], groups[i], letters, size);
        if (!word)
            return word.GetError();
        placed.push_back(std::move(*word));
    }
    return placed;
}

Result<std::vector<PlacedWord>> ParseListedWords(const std::vector<std::string_view>& fields,
                                                 std::u32string_view letters, GridSize size, int goal)
{
    std::vector<std::string_view> words = Split(fields[WORDS], '#');
    const std::vector<std::string_view> groups = Split(fields[WORD_CELLS], '%');
    // Both lists may be longer than the goal. With a goal of 5, 8 words and 6 groups pass; the
    // words are then cut to 5 and the sixth group is not read.
    if (std::ssize(words) < goal || std::ssize(groups) < goal)
        return Fault("{} words and {} cell groups for a goal of {}", words.size(), groups.size(), goal);
    words.resize(goal);
    return ParseWords(words, groups, letters, size);
}

Result<std::vector<PlacedWord>> ParseSecretWords(const std::vector<std::string_view>& fields,
                                                 std::u32string_view letters, GridSize size)
{
    // Four fields make a valid level without secret words; with five, the words lack their cells.
    if (fields.size() <= SECRET_WORDS)
        return std::vector<PlacedWord>{};
    if (fields.size() <= SECRET_WORD_CELLS)
        return Fault("the secret words have no cell groups");

    const std::vector<std::string_view> words = Split(fields[SECRET_WORDS], '#');
    const std::vector<std::string_view> groups = Split(fields[SECRET_WORD_CELLS], '%');
    // No goal says how many secret words to keep, so here the counts must be equal.
    if (words.size() != groups.size())
        return Fault("{} secret words but {} cell groups", words.size(), groups.size());
    return ParseWords(words, groups, letters, size);
}

// The result is a view of a string inside `level`, so it must be used while the level is alive and
// unchanged.
std::optional<std::string_view> FindRepeatedWord(const Level& level)
{
    std::vector<std::string_view> words;
    for (const auto* list : {&level.words, &level.secretWords})
    {
        for (const PlacedWord& placed : *list)
            words.push_back(placed.word);
    }
    // Sorting brings equal words together, so comparing neighbours finds a repeat within one list
    // or across the two.
    std::ranges::sort(words);
    const auto repeated = std::ranges::adjacent_find(words);
    return repeated == words.end() ? std::nullopt : std::optional(*repeated);
}

/// The two fields that hold `placedWords`.
std::string FormatWords(const std::vector<PlacedWord>& placedWords)
{
    std::vector<std::string_view> words;
    std::vector<std::string> groups;
    for (const PlacedWord& placed : placedWords)
    {
        words.push_back(placed.word);
        groups.push_back(fmt::format("{}", fmt::join(placed.cells, "#")));
    }
    return fmt::format("{}@{}", fmt::join(words, "#"), fmt::join(groups, "%"));
}

} // namespace

Result<Level> ParseLevelLine(std::string_view line, GridSize size, int goal)
{
    // Later steps count on this: CellAt divides by the width, and the list of words is resized to
    // the goal.
    if (size.width < 1 || size.height < 1 || goal < 1)
        return Fault("a {} x {} grid with a goal of {} cannot be played", size.width, size.height, goal);

    const std::vector<std::string_view> fields = Split(line, '@');
    if (fields.size() <= LETTERS)
        return Fault("{} fields where at least 4 are needed", fields.size());

    // Lines are split at "\n" alone, so a Windows line end leaves a "\r" here. Without one, find
    // gives npos and substr keeps the whole field. In a line with secret words the "\r" ends the
    // last cell group instead, where ParseCells trims it.
    std::u32string letters = Decode(fields[LETTERS].substr(0, fields[LETTERS].find('\r')));
    if (std::ssize(letters) > size.CellCount())
        return Fault("{} letters for a grid of {} cells", letters.size(), size.CellCount());

    Result<std::vector<PlacedWord>> words = ParseListedWords(fields, letters, size, goal);
    if (!words)
        return words.GetError();
    Result<std::vector<PlacedWord>> secretWords = ParseSecretWords(fields, letters, size);
    if (!secretWords)
        return secretWords.GetError();

    // The letters can be moved only now, after both lists of words have been checked against them.
    Level level{std::string(fields[CATEGORY]), std::move(*words), std::move(letters), std::move(*secretWords)};
    if (const std::optional<std::string_view> repeated = FindRepeatedWord(level))
        return Fault("\"{}\" is given twice", *repeated);
    return level;
}

Result<Level> ReadLevel(std::optional<std::string_view> text, std::string_view file, int level, GridSize size, int goal)
{
    if (!text)
        return Error{std::string(file), 0, "the file is missing"};

    const std::vector<std::string_view> lines = Split(*text, '\n');
    // The range test has to come before the indexing. A file that ends in a line end gives an
    // empty last piece: "a\nb\n" has three, so level 3 is in range and is refused as blank.
    if (level < 1 || level > std::ssize(lines) || Trim(lines[level - 1]).empty())
        return Error{std::string(file), level, fmt::format("there is no line for level {}", level)};

    Result<Level> parsed = ParseLevelLine(lines[level - 1], size, goal);
    if (!parsed)
        return Error{std::string(file), level, parsed.GetError().what};
    return parsed;
}

std::string FormatLevelLine(const Level& level)
{
    std::string line = fmt::format("{}@{}@{}", level.category, FormatWords(level.words), Encode(level.letters));
    // Empty fields would not read back as "no secret words": they would be taken for one word with
    // an empty cell group, which is an error.
    if (!level.secretWords.empty())
        line += '@' + FormatWords(level.secretWords);
    return line;
}

} // namespace Rules
