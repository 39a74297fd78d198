#pragma once

#include "playtest/SeenObject.h"

#include <map>

namespace Bot
{
/// A drag of the finger, in pixels from the top left. A tap is one that ends where it began.
struct Stroke
{
    Vec2 from{0};
    Vec2 to{0};

    bool operator==(const Stroke&) const = default;
};

/// The grid and the word column, as far as the screen tells them.
class Puzzle
{
public:
    /// A word that is not crossed out yet. The coins word shows fewer letters than it has.
    struct Clue
    {
        std::u32string shown;
        int length = 0;
    };

    /// Nothing unless a grid is there to be touched.
    static std::optional<Puzzle> Read(const Playtest::SeenObject& screen);

    const std::vector<Clue>& Clues() const { return _clues; }
    /// Every straight run of cells that could be the word.
    std::vector<Stroke> RunsThatFit(const Clue& clue) const;
    /// From the first cell to the last. It changes while the grid slides, shakes or turns.
    Stroke Diagonal() const { return _diagonal; }

private:
    struct Cell
    {
        char32_t letter;
        Vec2 centre;
    };
    /// Column and row, as they lie on the screen.
    using Place = std::pair<int, int>;

    void ReadCells(const Playtest::SeenObject& grid);
    void ReadClues(const Playtest::SeenObject& column);
    const Cell* EndOfRun(Place start, Place step, const Clue& clue) const;

    std::map<Place, Cell> _cells;
    std::vector<Clue> _clues;
    Stroke _diagonal;
};
} // namespace Bot
