#pragma once

#include <array>
#include <optional>
#include <vector>

namespace Rules
{

/// A place on the grid, counted from the top left; also a step from one place to another.
struct Cell
{
    int row = 0;
    int column = 0;

    bool operator==(const Cell&) const = default;
    constexpr Cell operator+(Cell step) const { return {row + step.row, column + step.column}; }
    constexpr Cell operator*(int times) const { return {row * times, column * times}; }
};

/// The shape of a grid. Its cells are numbered row by row from 0.
struct GridSize
{
    /// The longest side that the rules can lay words out on.
    static constexpr int MAX_SIDE = 11;

    int width = 0;
    int height = 0;

    bool operator==(const GridSize&) const = default;

    /// The number of cells.
    constexpr int CellCount() const { return width * height; }

    /// The length of the longest word that fits.
    constexpr int LongestSide() const { return width > height ? width : height; }

    /// Whether `cell` lies on the grid.
    constexpr bool ValidPosition(Cell cell) const
    {
        return cell.row >= 0 && cell.column >= 0 && cell.row < height && cell.column < width;
    }

    /// The number of `cell`. For a step, the amount by which it changes a cell's number.
    constexpr int IndexOf(Cell cell) const { return cell.row * width + cell.column; }

    /// The cell with the number `index`, which must be on the grid.
    constexpr Cell CellAt(int index) const { return {index / width, index % width}; }
};

/// The number of directions in which a word can run.
inline constexpr int DIRECTION_COUNT = 8;

/// The step of each direction: up-left, left, down-left, up, down, up-right, right, down-right.
inline constexpr std::array<Cell, DIRECTION_COUNT> STEPS{
    {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

/// The step of `direction`; none for a number outside 0 to 7.
std::optional<Cell> GetStep(int direction);

/// The direction whose ray from `first` reaches `last`; none when no ray does or the two are one cell.
std::optional<int> DirectionBetween(Cell first, Cell last);

/// The cells from `first` to `last`, both included; empty when they do not share a row, a column or a diagonal.
std::vector<Cell> CellsBetween(Cell first, Cell last);

/// The numbers of `count` cells, from `first` on and `step` apart; empty when any of them is off the grid.
std::vector<int> CellsAlong(GridSize size, Cell first, Cell step, int count);

} // namespace Rules
