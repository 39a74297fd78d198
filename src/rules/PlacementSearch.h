#pragma once

#include "rules/CellSet.h"
#include "rules/Grid.h"
#include "rules/PlacedWord.h"
#include "rules/Random.h"

#include <optional>
#include <string>
#include <vector>

namespace Rules
{

/// The number of shared letters that a generated board of `size` aims for.
constexpr int MinOverlaps(GridSize size)
{
    return (size.width + size.height) / 2;
}

/// Lays words out on the device, a pass at a time, so that the work can be spread over frames:
///
///     while (!search.IsFinished())
///         search.RunPass(random);
///
/// A pass shuffles the words and tries each on an empty grid. From any one cell a word only ever runs in the first
/// direction that fits, going by row step and then by column step. The first word starts at a random cell; each later
/// one where it shares the most letters, at the earliest cell among equals.
class PlacementSearch
{
public:
    static constexpr int MAX_PASSES = 10000;
    static constexpr int PASSES_PER_FRAME = 50;

    /// A search for `goal` of `words` that share `minOverlaps` letters. A word that is empty or too long is never
    /// placed, and none is when a side exceeds `GridSize::MAX_SIDE`.
    PlacementSearch(GridSize size, std::vector<std::string> words, int goal, int minOverlaps);

    /// Replaces the layout with a new try.
    void RunPass(Random& random);

    /// Whether the last pass met both the goal and the overlaps, or the passes are used up.
    bool IsFinished() const;

    /// Whether the last pass met the goal. That makes a finished search a board, whatever its overlaps.
    bool HasSucceeded() const;

    /// The number of passes run.
    int Passes() const { return _passes; }

    /// The number of times that a letter of the last pass fell on a cell that already held it.
    int Overlaps() const { return _overlaps; }

    /// The words of the last pass in the order of their placing; often more than the goal.
    std::vector<PlacedWord> PlacedWords() const;

    /// The grid of the last pass, row by row, with 0 in the cells that hold no word.
    std::u32string Letters() const;

private:
    /// The cells from which a word of one length runs in one direction.
    struct Lane
    {
        int stride = 0;
        CellSet starts;
    };

    /// A word's place: its letter k is in the cell `start` + k * `stride`.
    struct Placement
    {
        int word = 0;
        int start = 0;
        int stride = 0;
        int score = 0;
    };

    static std::vector<Lane> FindLanes(GridSize size, int length);

    const std::vector<Lane>& LanesOf(int word) const;
    std::optional<Placement> RandomPlacement(int word, Random& random) const;
    std::optional<Placement> BestPlacement(int word) const;
    void Place(const Placement& placement);

    GridSize _size;
    int _goal;
    int _minOverlaps;
    std::vector<std::string> _words;
    std::vector<std::vector<int>> _spellings; // Each word's letters as indexes into _cellsByLetter.
    std::vector<std::vector<Lane>> _lanesByLength;
    std::vector<int> _order;

    int _passes = 0;
    int _overlaps = 0;
    CellSet _occupied;
    std::vector<CellSet> _cellsByLetter;
    std::vector<Placement> _placements;
};

} // namespace Rules
