/*
 * Holds PlacementSearch to a plain model of the same search: both get equal random generators and
 * word lists, and after each pass their words, letters and overlaps must agree. Further tests
 * cover when a search ends: a pass that reaches the word goal and the overlap target finishes it,
 * and otherwise it goes on up to MAX_PASSES, where the word goal alone decides success. One of
 * them runs on the shipped English words, read from the source tree.
 */
#include "rules/PlacementSearch.h"

#include "rules/Letters.h"
#include "rules/WordFiles.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <sstream>

namespace Rules
{
namespace
{

// From one to eleven letters, with reversed pairs such as STAR and RATS. The longest fits only the
// 11 x 11 grid of the comparison.
const std::vector<std::string> WORDS{
    "A",    "НА",    "ANT",   "TEA",   "NET",    "КОТ",    "ТОК",    "STAR",    "RATS",     "NEST",      "SEAT",
    "КРОТ", "TREAT", "ARENA", "STARE", "EASTER", "SENATE", "КОРОНА", "EASTERN", "ENTRANTS", "RESTRAINT", "RESTAURANTS"};

/// A pass done the slow and obvious way, cell by cell.
struct PlainPass
{
    // Shuffles the caller's list in place, so the next pass starts from the order that this one
    // leaves.
    PlainPass(GridSize gridSize, std::vector<std::string>& words, Random& random)
        : size(gridSize), grid(size.CellCount(), 0)
    {
        random.Shuffle(words);
        for (const std::string& word : words)
            Place(word, random);
    }

    // Gives at most one run for a start cell, the first that fits as the steps go row by row from
    // up-left to down-right. Three letters from the top left corner lie to the right, at i = 5.
    std::vector<std::vector<int>> Candidates(int length) const
    {
        std::vector<std::vector<int>> candidates;
        for (int start = 0; start < size.CellCount(); ++start)
        {
            std::vector<int> cells;
            for (int i = 0; i < 9 && cells.empty(); ++i)
            {
                if (const Cell step{i / 3 - 1, i % 3 - 1}; step != Cell{})
                    cells = CellsAlong(size, size.CellAt(start), step, length);
            }
            if (!cells.empty())
                candidates.push_back(cells);
        }
        return candidates;
    }

    // Counts the cells that already hold the right letter, or gives -1 at the first clash. A 0 in
    // the grid marks a free cell.
    int Score(const std::u32string& letters, const std::vector<int>& cells) const
    {
        int score = 0;
        for (size_t k = 0; k < cells.size(); ++k)
        {
            if (grid[cells[k]] != 0 && grid[cells[k]] != letters[k])
                return -1;
            score += grid[cells[k]] != 0;
        }
        return score;
    }

    void Place(const std::string& word, Random& random)
    {
        const std::u32string letters = Decode(word);
        const auto candidates = Candidates(LetterCount(word));
        // Leaves before Pick, so a word that fits nowhere draws no random number.
        if (candidates.empty())
            return;
        const auto score = [&](const std::vector<int>& cells) { return Score(letters, cells); };
        // max_element returns the first of equal scores, so the lowest start cell wins a tie.
        const auto& cells = placed.empty() ? random.Pick(candidates) : *std::ranges::max_element(candidates, {}, score);
        if (score(cells) < 0)
            return;
        // Must come before the letters are written: afterwards each cell would match, and a word
        // of three letters that crosses at one cell would count 3 instead of 1.
        overlaps += score(cells);
        for (size_t k = 0; k < cells.size(); ++k)
            grid[cells[k]] = letters[k];
        placed.push_back({word, cells});
    }

    // Stands before grid, whose initialiser reads it.
    GridSize size;
    std::u32string grid;
    std::vector<PlacedWord> placed;
    int overlaps = 0;
};

/// The letters that the words share: each cell counts once for every word in it after the first.
int SharedLetters(const std::vector<PlacedWord>& placed)
{
    // Two words of three letters that cross once have 6 letters on 5 cells, which gives 1.
    std::set<int> cells;
    int letters = 0;
    for (const PlacedWord& word : placed)
    {
        letters += std::ssize(word.cells);
        cells.insert(word.cells.begin(), word.cells.end());
    }
    return letters - std::ssize(cells);
}

WordList ShippedEnglish()
{
    const std::ifstream file(LETTERGRID_SOURCE_DIR "/assets/Languages/language0.txt");
    std::ostringstream text;
    text << file.rdbuf();
    return WordListReader().Read(text.str());
}

PlacementSearch Finished(PlacementSearch search)
{
    Random random(1);
    while (!search.IsFinished())
        search.RunPass(random);
    return search;
}

TEST(PlacementSearch, GivesTheResultsOfThePlainSearch)
{
    for (const GridSize size : {GridSize{7, 7}, {8, 8}, {8, 9}, {9, 4}, {1, 6}, {2, 5}, {11, 11}})
    {
        Random random(size.CellCount());
        // Both generators start alike and must be drawn from equally often, or the passes drift
        // apart.
        Random plainRandom = random;
        std::vector<std::string> plainWords = WORDS;
        PlacementSearch search(size, WORDS, 10, 7);
        for (int pass = 0; pass < 20; ++pass)
        {
            SCOPED_TRACE(testing::Message() << size.width << " x " << size.height << ", pass " << pass);
            search.RunPass(random);
            const PlainPass plain(size, plainWords, plainRandom);
            ASSERT_EQ(search.PlacedWords(), plain.placed);
            ASSERT_EQ(search.Letters(), plain.grid);
            ASSERT_EQ(search.Overlaps(), plain.overlaps);
        }
    }
}

TEST(PlacementSearch, StopsAtTheGoalAndOnlySteersByOverlaps)
{
    // CAT and ATE can share two cells only along one line, as CATE.
    const PlacementSearch easy = Finished({{5, 5}, {"CAT", "ATE"}, 2, 2});
    EXPECT_TRUE(easy.HasSucceeded());
    EXPECT_EQ(easy.Overlaps(), 2);
    EXPECT_LT(easy.Passes(), 50);

    // Without a common letter the target of 1 is out of reach, so the passes run out.
    const PlacementSearch neverCrosses = Finished({{5, 5}, {"CAT", "DOG"}, 2, 1});
    EXPECT_TRUE(neverCrosses.HasSucceeded());
    EXPECT_EQ(neverCrosses.Passes(), PlacementSearch::MAX_PASSES);
}

TEST(PlacementSearch, AGeneratedBoardSearchesOnUntilItsWordsShareHalfItsSidesInLetters)
{
    const WordList english = ShippedEnglish();
    // Keeps categories 0 to 19 in range; an unreadable file would give an empty list.
    ASSERT_GT(english.categories.size(), 20u);

    // The shapes of the levels past the file, of the daily puzzle, and of rows of the table that a bad level line
    // leaves to the generator, each with the number of words that it must place.
    const struct
    {
        GridSize size;
        int goal;
        int sharedLetters;
    } boards[] = {{{7, 7}, 10, 7}, {{8, 8}, 9, 8}, {{8, 9}, 13, 8}, {{7, 8}, 10, 7}, {{6, 7}, 7, 6}, {{5, 6}, 5, 5}};

    int passesShortOfTheTarget = 0;
    for (const auto& [size, goal, sharedLetters] : boards)
    {
        // Half of width plus height, rounded down: 8 x 9 gives 17 / 2 = 8.
        EXPECT_EQ(MinOverlaps(size), sharedLetters) << size.width << " x " << size.height;
        Random random(size.CellCount());
        for (size_t category = 0; category < 20; ++category)
        {
            SCOPED_TRACE(testing::Message()
                         << size.width << " x " << size.height << ", " << english.categories[category].name);
            const auto words = FittingWords(english.categories[category].words, size.LongestSide());
            PlacementSearch search(size, words, goal, MinOverlaps(size));
            do
            {
                search.RunPass(random);
                const bool metTheGoal = std::ssize(search.PlacedWords()) >= goal;
                passesShortOfTheTarget += metTheGoal && search.Overlaps() < sharedLetters;
                // Also fails if the search gives up at MAX_PASSES short of the target.
                ASSERT_EQ(search.IsFinished(), metTheGoal && search.Overlaps() >= sharedLetters)
                    << "pass " << search.Passes() << " shares " << search.Overlaps();
            } while (!search.IsFinished());
            EXPECT_GE(SharedLetters(search.PlacedWords()), sharedLetters);
        }
    }
    EXPECT_GT(passesShortOfTheTarget, 0) << "no pass tested the target";
}

TEST(PlacementSearch, FailsWithWordsOrAGridThatCannotBeUsed)
{
    // CAT alone fits, one word short of the goal.
    EXPECT_FALSE(Finished({{5, 5}, {"CAT", "", "GIRAFFE"}, 2, 0}).HasSucceeded());
    EXPECT_FALSE(Finished({{20, 20}, {"CAT"}, 1, 0}).HasSucceeded());
    EXPECT_FALSE(Finished({{0, 5}, {"CAT"}, 1, 0}).HasSucceeded());
}

} // namespace
} // namespace Rules
