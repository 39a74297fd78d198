/*
 * Rebuilds the puzzle from what a look at the screen saw. Read finds the grid and the word card,
 * then fills a map of letters by place and a list of words still to be found. RunsThatFit later
 * tries each cell and direction against that map and gives strokes between cell centres, ready to
 * be drawn. Places come from positions on the screen, so they hold however the cells are ordered
 * in the grid.
 */
#include "bot/Puzzle.h"

#include "rules/Letters.h"

#include <algorithm>

using Playtest::SeenObject;

namespace Bot
{
namespace
{
std::u32string TextOf(const SeenObject& parent, std::string_view name)
{
    const SeenObject* label = parent.Find(name);
    return label && label->text ? Rules::Decode(*label->text) : U"";
}

/// How many lines of cells come before `cell` along one axis.
int LinesBefore(const SeenObject& cell, const SeenObject& grid, int axis)
{
    // Counts the cells of the same row or column that lie nearer the start of the axis. With cells
    // 100 pixels wide, others count as the same row while their centres are less than 25 pixels
    // off. Cells without a letter count too, so a gap does not shift those after it.
    const int across = 1 - axis;
    return static_cast<int>(std::ranges::count_if(grid.children, [&](const SeenObject& other) {
        const Vec2 offset = other.rect.Centre() - cell.rect.Centre();
        return offset[axis] < 0 && std::abs(offset[across]) < cell.rect.Size()[across] / 4 && &other != &cell;
    }));
}
} // namespace

std::optional<Puzzle> Puzzle::Read(const SeenObject& screen)
{
    const SeenObject* board = screen.Find("BoardBody");
    const SeenObject* grid = board ? board->Find("Grid") : nullptr;
    const SeenObject* card = screen.Find("WordCard");
    // A grid without cells also stops here, which ReadCells relies on when it takes the first and
    // the last.
    if (!grid || !card || std::ranges::none_of(grid->children, &SeenObject::tappable))
        return std::nullopt;

    Puzzle puzzle;
    puzzle.ReadCells(*grid);
    puzzle.ReadClues(*card->Find("Words"));
    return puzzle;
}

void Puzzle::ReadCells(const SeenObject& grid)
{
    _diagonal = {grid.children.front().rect.Centre(), grid.children.back().rect.Centre()};
    for (const SeenObject& cell : grid.children)
    {
        // The fan leaves cells empty.
        const std::u32string letter = TextOf(cell, "Letter");
        if (!letter.empty())
            _cells[{LinesBefore(cell, grid, 0), LinesBefore(cell, grid, 1)}] = {letter.front(), cell.rect.Centre()};
    }
}

void Puzzle::ReadClues(const SeenObject& column)
{
    for (const SeenObject& entry : column.children)
    {
        // A stroke marks a word that is crossed out.
        if (entry.Find("Stroke"))
            continue;
        // Each coin stands for one hidden letter: a shown "B" with four coins makes a clue of
        // length 5.
        const auto coins = static_cast<int>(std::ranges::count(entry.children, "Coin", &SeenObject::name));
        const std::u32string shown = TextOf(entry, coins > 0 ? "CoinsText" : "Text");
        // A coins word that shows more than its first letter has been found.
        if (!shown.empty() && (coins == 0 || shown.size() == 1))
            _clues.push_back({shown, static_cast<int>(shown.size()) + coins});
    }
}

std::vector<Stroke> Puzzle::RunsThatFit(const Clue& clue) const
{
    constexpr Place STEPS[] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    std::vector<Stroke> runs;
    for (const auto& [place, first] : _cells)
        for (const Place& step : STEPS)
            if (const Cell* last = EndOfRun(place, step, clue))
                runs.push_back({first.centre, last->centre});
    return runs;
}

const Puzzle::Cell* Puzzle::EndOfRun(Place start, Place step, const Clue& clue) const
{
    const Cell* last = nullptr;
    for (int i = 0; i < clue.length; ++i)
    {
        // From {2, 3} with step {-1, 1}, a fourth letter would lie at {-1, 6}, off the grid, so
        // the run is refused. Past the shown letters any letter will do, but a cell must be there.
        const auto cell = _cells.find({start.first + i * step.first, start.second + i * step.second});
        if (cell == _cells.end() || (i < std::ssize(clue.shown) && cell->second.letter != clue.shown[i]))
            return nullptr;
        last = &cell->second;
    }
    return last;
}
} // namespace Bot
