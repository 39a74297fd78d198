#pragma once

#include "Curve.h"

#include "rules/PlacedWord.h"
#include "rules/Random.h"

#include <optional>
#include <string>
#include <vector>

namespace LevelMaker
{

/// A grid that is being filled. Unlike the game's own search it weighs every direction, and evens out their use.
class Draft
{
public:
    /// An empty grid for `plan`.
    explicit Draft(const LevelPlan& plan);

    /// Places `word` where it crosses others and takes a little-used direction. False when it has no room, or when it
    /// contains a placed word or lies in one, read either way.
    bool TryPlace(const std::u32string& word, Rules::Random& random);

    /// The words in the order of their placing.
    const std::vector<Rules::PlacedWord>& Words() const { return _placed; }

    /// The grid row by row, with 0 in the cells that hold no word.
    const std::u32string& Letters() const { return _letters; }

    /// The number of letters that fell on another word's.
    int Crossings() const { return _crossings; }

    /// The number of different directions in which words run.
    int DirectionsUsed() const;

    /// Whether a word can also be read somewhere else, where finding it would leave its own cells unmarked.
    bool SpellsAWordTwice() const;

private:
    struct Spot
    {
        Rules::Cell start;
        size_t direction = 0;
        int crossings = 0;
    };

    bool OverlapsAWord(const std::u32string& word) const;
    std::optional<Spot> ChooseSpot(const std::u32string& word, Rules::Random& random) const;
    std::optional<int> CrossingsAt(const std::u32string& word, Rules::Cell start, Rules::Cell step) const;

    Rules::GridSize _size;
    std::vector<Rules::Cell> _steps;
    std::vector<int> _wordsByDirection;
    std::u32string _letters;
    std::vector<std::u32string> _words;
    std::vector<Rules::PlacedWord> _placed;
    int _crossings = 0;
};

} // namespace LevelMaker
