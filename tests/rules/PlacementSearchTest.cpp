#include "rules/PlacementSearch.h"

#include "rules/Letters.h"

#include <gmock/gmock.h>

namespace Rules
{
namespace
{

const std::vector<std::string> WORDS{
    "A",    "НА",    "ANT",   "TEA",   "NET",    "КОТ",    "ТОК",    "STAR",    "RATS",     "NEST",      "SEAT",
    "КРОТ", "TREAT", "ARENA", "STARE", "EASTER", "SENATE", "КОРОНА", "EASTERN", "ENTRANTS", "RESTRAINT", "RESTAURANTS"};

/// A pass done the slow and obvious way, cell by cell.
struct PlainPass
{
    PlainPass(GridSize gridSize, std::vector<std::string>& words, Random& random)
        : size(gridSize), grid(size.CellCount(), 0)
    {
        random.Shuffle(words);
        for (const std::string& word : words)
            Place(word, random);
    }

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
        if (candidates.empty())
            return;
        const auto score = [&](const std::vector<int>& cells) { return Score(letters, cells); };
        const auto& cells = placed.empty() ? random.Pick(candidates) : *std::ranges::max_element(candidates, {}, score);
        if (score(cells) < 0)
            return;
        overlaps += score(cells);
        for (size_t k = 0; k < cells.size(); ++k)
            grid[cells[k]] = letters[k];
        placed.push_back({word, cells});
    }

    GridSize size;
    std::u32string grid;
    std::vector<PlacedWord> placed;
    int overlaps = 0;
};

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
    const PlacementSearch easy = Finished({{5, 5}, {"CAT", "ATE"}, 2, 2});
    EXPECT_TRUE(easy.HasSucceeded());
    EXPECT_EQ(easy.Overlaps(), 2);
    EXPECT_LT(easy.Passes(), 50);

    const PlacementSearch neverCrosses = Finished({{5, 5}, {"CAT", "DOG"}, 2, 1});
    EXPECT_TRUE(neverCrosses.HasSucceeded());
    EXPECT_EQ(neverCrosses.Passes(), PlacementSearch::MAX_PASSES);
}

TEST(PlacementSearch, FailsWithWordsOrAGridThatCannotBeUsed)
{
    EXPECT_FALSE(Finished({{5, 5}, {"CAT", "", "GIRAFFE"}, 2, 0}).HasSucceeded());
    EXPECT_FALSE(Finished({{20, 20}, {"CAT"}, 1, 0}).HasSucceeded());
    EXPECT_FALSE(Finished({{0, 5}, {"CAT"}, 1, 0}).HasSucceeded());
}

} // namespace
} // namespace Rules
