/*
 * Runs the data files that ship with the game through the game's own parsers, once for each
 * language, and checks that they make playable levels. The difficulty table gives the grid size
 * and word count that a level line is parsed with, so it has to load first. A parsed level is
 * tested on its own by ExpectFairLevel, against the word list of its category, and is then handed
 * to Progression, which gathers what spans levels and judges the directions at the end.
 */
#include "rules/BoardDifficulty.h"
#include "rules/Letters.h"
#include "rules/LevelFile.h"
#include "rules/WordFiles.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace Rules
{
namespace
{

// Indexes into STEPS, whose directions are numbered column by column, from up-left at 0 to
// down-right at 7.
constexpr int UP_RIGHT = 5;
constexpr int DOWN = 4;
constexpr int RIGHT = 6;
constexpr int DOWN_RIGHT = 7;

std::string ReadAsset(const std::string& path)
{
    const std::ifstream file(LETTERGRID_SOURCE_DIR "/assets/" + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string ReadAsset(const std::string& prefix, int language)
{
    return ReadAsset(prefix + std::to_string(language) + ".txt");
}

/// The list as the game has it, with what the file before it carries over.
WordList ReadWordList(int language)
{
    WordListReader reader;
    if (language > 0)
        reader.Read(ReadAsset("Languages/language", language - 1));
    return reader.Read(ReadAsset("Languages/language", language));
}

void ExpectPlayableWords(const WordList& list)
{
    EXPECT_GT(list.categories.size(), 50u);
    EXPECT_TRUE(std::ranges::all_of(list.alphabet, IsLetter));
    for (const Category& category : list.categories)
    {
        if (category.name == LAST_CATEGORY)
            continue;
        // A set, so that repeats do not count towards the 30. Blank lines are read as empty words,
        // hence the erase.
        std::set<std::string_view> words(category.words.begin(), category.words.end());
        words.erase("");
        EXPECT_GE(words.size(), 30u) << category.name;
        for (const std::string_view word : words)
        {
            const std::u32string letters = Decode(word);
            EXPECT_TRUE(letters.size() >= 3 && letters.size() <= 8) << word;
            EXPECT_EQ(letters.find_first_not_of(list.alphabet), letters.npos) << word;
        }
    }
}

/// Every row, column and diagonal of the word cells, both ways, with spaces for fillers and between the lines.
std::string AllReadings(const Level& level, const std::vector<PlacedWord>& words, GridSize size)
{
    std::u32string grid(size.CellCount(), U' ');
    for (const PlacedWord& placed : words)
    {
        for (const int cell : placed.cells)
            grid[cell] = level.letters[cell];
    }

    std::u32string lines;
    // Four directions are enough, as the reversed copy at the end supplies the other four.
    for (const Cell step : {STEPS[RIGHT], STEPS[DOWN], STEPS[DOWN_RIGHT], STEPS[UP_RIGHT]})
    {
        for (int index = 0; index < size.CellCount(); ++index)
        {
            // A line starts only where no cell lies before it, so it is read once and whole: going
            // right, cell 1 is skipped because cell 0 leads to it.
            if (size.ValidPosition(size.CellAt(index) + step * -1))
                continue;
            for (Cell cell = size.CellAt(index); size.ValidPosition(cell); cell = cell + step)
                lines += grid[size.IndexOf(cell)];
            // Keeps a word from being found across the end of one line and the start of the next.
            lines += U' ';
        }
    }
    return Encode(lines) + Reversed(Encode(lines));
}

void ExpectFairLevel(const Level& level, GridSize size, const Category& category)
{
    std::vector<PlacedWord> words = level.words;
    words.insert(words.end(), level.secretWords.begin(), level.secretWords.end());

    // A word that lies in another, either way round, also shows up as a second reading.
    const std::string readings = AllReadings(level, words, size);
    for (const PlacedWord& placed : words)
    {
        int count = 0;
        // Moves on by one byte, so overlapping finds count too. In UTF-8 a match cannot start in
        // the middle of a letter.
        for (size_t at = readings.find(placed.word); at != readings.npos; at = readings.find(placed.word, at + 1))
            ++count;
        EXPECT_TRUE(count == 1 || (count == 2 && placed.word == Reversed(placed.word))) << placed.word;
        EXPECT_NE(std::find(category.words.begin(), category.words.end(), placed.word), category.words.end())
            << placed.word;
    }

    // Listed words alone count here; a crossing with a secret word is not enough.
    std::vector<int> wordsInCell(size.CellCount());
    bool crosses = false;
    for (const PlacedWord& placed : level.words)
    {
        for (const int cell : placed.cells)
            crosses |= ++wordsInCell[cell] > 1;
    }
    EXPECT_TRUE(crosses);
}

/// Follows one language's levels in order.
class Progression
{
public:
    // Levels have to come in rising order, since the distance to a category's last use and the
    // first level of a direction both rest on it.
    void Add(int number, const Level& level, GridSize size)
    {
        const size_t secretWords = level.secretWords.size();
        EXPECT_TRUE(number < 4 ? secretWords == 0 : secretWords >= 1 && secretWords <= 5);

        int& lastLevel = _lastLevelOfCategory[level.category];
        // 0 means not seen yet, as levels count from 1. A category used at level 3 may return at
        // 14 at the earliest.
        EXPECT_TRUE(lastLevel == 0 || number - lastLevel > 10);
        lastLevel = number;

        std::set<std::string> listed;
        for (const PlacedWord& placed : level.words)
        {
            listed.insert(placed.word);
            // Two cells tell the direction because the parser refuses runs that are not straight.
            const int direction = DirectionBetween(size.CellAt(placed.cells[0]), size.CellAt(placed.cells[1])).value();
            _firstLevelOfDirection.try_emplace(direction, number);
            _lateWordsByDirection[direction] += number >= 100;
            _lateWords += number >= 100;
        }
        EXPECT_TRUE(_listedSets.insert(listed).second);
    }

    void ExpectDirectionsToOpenUp() const
    {
        for (int direction = 0; direction < DIRECTION_COUNT; ++direction)
        {
            const bool isStraightOn = direction == RIGHT || direction == DOWN;
            const bool isForward = STEPS[direction].column > 0;
            // Right and down may come from level 1, the two diagonals to the right from 8, the
            // rest from 20. A direction that no listed word takes makes at() throw.
            EXPECT_GE(_firstLevelOfDirection.at(direction), isStraightOn ? 1 : isForward ? 8 : 20) << direction;
            // An even share is an eighth, and half of that is asked for: of 800 late words, more
            // than 50 in each direction.
            EXPECT_GT(_lateWordsByDirection[direction], _lateWords / 16) << direction;
        }
    }

private:
    std::map<std::string, int> _lastLevelOfCategory;
    std::set<std::set<std::string>> _listedSets;
    std::map<int, int> _firstLevelOfDirection;
    std::array<int, DIRECTION_COUNT> _lateWordsByDirection{};
    int _lateWords = 0;
};

using ShippedData = testing::TestWithParam<int>;

TEST_P(ShippedData, IsPlayable)
{
    const WordList list = ReadWordList(GetParam());
    ExpectPlayableWords(list);
    EXPECT_FALSE(ReadSecretWords(ReadAsset("SecretWords/secretWords", GetParam())).empty());

    const auto table = ParseBoardDifficulty(ReadAsset("BoardDifficulty.json"), "BoardDifficulty.json");
    ASSERT_TRUE(table) << table.GetError().ToString();
    ASSERT_EQ(std::ssize(table->boardDifficultyLevels), PRE_GENERATED_LEVELS_COUNT);
    EXPECT_EQ(table->ForLevel(1), (BoardDifficultyLevel{5, 5, 1.25f, 4}));
    EXPECT_EQ(table->ForLevel(PRE_GENERATED_LEVELS_COUNT), (BoardDifficultyLevel{8, 9, 0.71f, 12}));

    const std::string file = ReadAsset("GenBoard/language", GetParam());
    // Trim drops the last line end, which would otherwise add an empty line to the count. The
    // pieces are views into file, which must outlive them.
    const std::vector<std::string_view> lines = Split(Trim(file), '\n');
    ASSERT_EQ(std::ssize(lines), PRE_GENERATED_LEVELS_COUNT);

    Progression progression;
    for (int number = 1; number <= PRE_GENERATED_LEVELS_COUNT; ++number)
    {
        SCOPED_TRACE(testing::Message() << "level " << number);
        const BoardDifficultyLevel board = table->ForLevel(number);
        const Result<Level> level = ParseLevelLine(lines[number - 1], board.Size(), board.WordsToFindCount);
        ASSERT_TRUE(level) << level.GetError().ToString();
        const Category* category = list.Find(level->category);
        ASSERT_TRUE(category);
        ExpectFairLevel(*level, board.Size(), *category);
        progression.Add(number, *level, board.Size());
    }
    progression.ExpectDirectionsToOpenUp();
}

// Range leaves out its upper end, so the languages are 0 to 7.
INSTANTIATE_TEST_SUITE_P(Language, ShippedData, testing::Range(0, 8));

} // namespace
} // namespace Rules
