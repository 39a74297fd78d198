/*
 * Builds boards by repeated random tries, using sets of cells in place of scans of the grid. The
 * constructor prepares what stays fixed: the words' spellings and the lanes for each length.
 * RunPass clears the layout, shuffles the words and lets RandomPlacement or BestPlacement propose
 * a place, which Place records. _occupied, _cellsByLetter and _placements must change together,
 * because BestPlacement judges the next word by them and the results are derived from them.
 */
#include "rules/PlacementSearch.h"

#include "rules/Letters.h"

#include <algorithm>
#include <numeric>

namespace Rules
{
namespace
{

// The order is a priority, as FindLanes gives a cell to the first step that fits. STEPS goes by
// column first, so using it here would change the layouts.
constexpr std::array<Cell, DIRECTION_COUNT> SEARCH_ORDER{
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

/// Each letter of `word` as its index in `alphabet`, which gains the letters that it lacks.
std::vector<int> Spell(std::string_view word, std::u32string& alphabet)
{
    std::vector<int> spelling;
    for (const char32_t letter : Decode(word))
    {
        // A new letter takes the next index, so the indexes have no gaps: "ABBA", spelled first,
        // gives 0, 1, 1, 0.
        if (alphabet.find(letter) == std::u32string::npos)
            alphabet += letter;
        spelling.push_back(static_cast<int>(alphabet.find(letter)));
    }
    return spelling;
}

} // namespace

// _lanesByLength starts with an empty entry for length 0, so that a length is its own index.
// _order takes its size from the member because `words` has been moved from by then.
PlacementSearch::PlacementSearch(GridSize size, std::vector<std::string> words, int goal, int minOverlaps)
    : _size(size), _goal(goal), _minOverlaps(minOverlaps), _words(std::move(words)), _lanesByLength(1),
      _order(_words.size())
{
    std::iota(_order.begin(), _order.end(), 0);

    std::u32string alphabet;
    for (const std::string& word : _words)
        _spellings.push_back(Spell(word, alphabet));
    _cellsByLetter.resize(alphabet.size());

    // With only the empty entry, LanesOf offers no lane for any word. RandomPlacement depends on
    // this, as its array is sized by MAX_SIDE.
    if (size.LongestSide() > GridSize::MAX_SIDE)
        return;
    for (int length = 1; length <= size.LongestSide(); ++length)
        _lanesByLength.push_back(FindLanes(size, length));
}

void PlacementSearch::RunPass(Random& random)
{
    _overlaps = 0;
    _occupied = {};
    std::ranges::fill(_cellsByLetter, CellSet{});
    _placements.clear();

    // The order is not reset between passes, so a pass depends on the earlier shuffles as well as
    // on `random`.
    random.Shuffle(_order);
    for (const int word : _order)
    {
        // A word without a place is skipped, and the random start passes to the next word while
        // the grid is empty. Placing goes on after the goal is met.
        if (const auto placement = _placements.empty() ? RandomPlacement(word, random) : BestPlacement(word))
            Place(*placement);
    }
    ++_passes;
}

bool PlacementSearch::IsFinished() const
{
    return _passes >= MAX_PASSES || (HasSucceeded() && _overlaps >= _minOverlaps);
}

bool PlacementSearch::HasSucceeded() const
{
    return std::ssize(_placements) >= _goal;
}

std::vector<PlacedWord> PlacementSearch::PlacedWords() const
{
    std::vector<PlacedWord> placed;
    for (const Placement& placement : _placements)
    {
        placed.push_back({_words[placement.word]});
        for (int k = 0; k < std::ssize(_spellings[placement.word]); ++k)
            placed.back().cells.push_back(placement.start + k * placement.stride);
    }
    return placed;
}

std::u32string PlacementSearch::Letters() const
{
    std::u32string grid(std::max(_size.CellCount(), 0), 0);
    for (const PlacedWord& placed : PlacedWords())
    {
        const std::u32string letters = Decode(placed.word);
        // A shared cell is written more than once, each time with the same letter.
        for (size_t k = 0; k < letters.size(); ++k)
            grid[placed.cells[k]] = letters[k];
    }
    return grid;
}

std::vector<PlacementSearch::Lane> PlacementSearch::FindLanes(GridSize size, int length)
{
    std::vector<Lane> lanes;
    CellSet claimed;
    for (const Cell step : SEARCH_ORDER)
    {
        // As a step, {1, -1} on a grid 8 wide gives a stride of 7.
        Lane lane{size.IndexOf(step)};
        for (int start = 0; start < size.CellCount(); ++start)
        {
            // When both ends are on the grid, so are the cells between them.
            if (!claimed.Contains(start) && size.ValidPosition(size.CellAt(start) + step * (length - 1)))
                lane.starts.Add(start);
        }
        // Claiming cells keeps the lanes of one length disjoint, so a start belongs to a single
        // stride. For length 1 the first step claims the whole grid.
        claimed = claimed | lane.starts;
        if (!lane.starts.IsEmpty())
            lanes.push_back(lane);
    }
    return lanes;
}

const std::vector<PlacementSearch::Lane>& PlacementSearch::LanesOf(int word) const
{
    // Length 0 has no lanes, so it also stands for every word that is too long.
    const size_t length = _spellings[word].size();
    return _lanesByLength[length < _lanesByLength.size() ? length : 0];
}

std::optional<PlacementSearch::Placement> PlacementSearch::RandomPlacement(int word, Random& random) const
{
    const std::vector<Lane>& lanes = LanesOf(word);
    if (lanes.empty())
        return std::nullopt;

    CellSet all;
    for (const Lane& lane : lanes)
        all = all | lane.starts;
    std::array<int, GridSize::MAX_SIDE * GridSize::MAX_SIDE> starts;
    int count = 0;
    while (!all.IsEmpty())
        starts[count++] = all.TakeFirst();

    // Drawing from the cells, not the lanes, gives each start the same chance. There is at least
    // one, because FindLanes drops empty lanes, and one lane is sure to contain it.
    const int start = starts[random.Range(0, count)];
    const auto lane = std::ranges::find_if(lanes, [&](const Lane& other) { return other.starts.Contains(start); });
    return Placement{word, start, lane->stride};
}

std::optional<PlacementSearch::Placement> PlacementSearch::BestPlacement(int word) const
{
    const std::vector<int>& spelling = _spellings[word];
    const int length = static_cast<int>(spelling.size());
    const CellSet vacant = ~_occupied;

    Placement best{.score = -1};
    // An empty word has no lanes, so spelling.back() is not reached for it.
    for (const Lane& lane : LanesOf(word))
    {
        // Working back from the last letter leaves the cells from which the whole word meets no other letter.
        CellSet starts = vacant | _cellsByLetter[spelling.back()];
        for (int k = length - 2; k >= 0; --k)
            starts = starts.Before(lane.stride) & (vacant | _cellsByLetter[spelling[k]]);

        // Strides know nothing of edges: on a grid 8 wide, 7 + 1 is 8, in the next row. The lane's
        // starts leave only runs that fit.
        for (starts = starts & lane.starts; !starts.IsEmpty();)
        {
            const int start = starts.TakeFirst();
            int score = 0;
            // An occupied cell in a remaining run already holds the right letter, so counting
            // occupied cells counts shared letters.
            for (int k = 0; k < length; ++k)
                score += _occupied.Contains(start + k * lane.stride);
            // Lanes follow the order of directions, not of cells, so ties need the comparison of
            // starts. The initial -1 lets a score of 0 win.
            if (score > best.score || (score == best.score && start < best.start))
                best = {word, start, lane.stride, score};
        }
    }
    return best.score < 0 ? std::nullopt : std::optional(best);
}

void PlacementSearch::Place(const Placement& placement)
{
    int cell = placement.start;
    for (const int letter : _spellings[placement.word])
    {
        _occupied.Add(cell);
        _cellsByLetter[letter].Add(cell);
        cell += placement.stride;
    }
    // RandomPlacement leaves the score at 0, which is right for a word on an empty grid.
    _overlaps += placement.score;
    _placements.push_back(placement);
}

} // namespace Rules
