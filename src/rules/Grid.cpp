/*
 * Relates pairs of cells, direction numbers and runs of cells through the table STEPS.
 * CellsBetween walks only where DirectionBetween has shown that the walk arrives.
 */
#include "rules/Grid.h"

#include <algorithm>
#include <cstdlib>

namespace Rules
{

std::optional<Cell> GetStep(int direction)
{
    if (direction < 0 || direction >= DIRECTION_COUNT)
        return std::nullopt;
    return STEPS[direction];
}

std::optional<int> DirectionBetween(Cell first, Cell last)
{
    // A straight run takes as many steps as its larger offset. From {0, 0}, {2, 2} is {1, 1} * 2,
    // but no step times 2 gives {2, 1}.
    const int distance = std::max(std::abs(last.row - first.row), std::abs(last.column - first.column));
    if (distance == 0)
        return std::nullopt;

    for (int direction = 0; direction < DIRECTION_COUNT; ++direction)
    {
        if (first + STEPS[direction] * distance == last)
            return direction;
    }
    return std::nullopt;
}

std::vector<Cell> CellsBetween(Cell first, Cell last)
{
    const std::optional<int> direction = DirectionBetween(first, last);
    if (!direction && first != last)
        return {};

    std::vector<Cell> cells{first};
    // Without a direction both ends are equal here, so the loop does not run.
    while (cells.back() != last)
        cells.push_back(cells.back() + STEPS[*direction]);
    return cells;
}

std::vector<int> CellsAlong(GridSize size, Cell first, Cell step, int count)
{
    if (count <= 0 || !size.ValidPosition(first) || !size.ValidPosition(first + step * (count - 1)))
        return {};

    std::vector<int> cells(count);
    for (int k = 0; k < count; ++k)
        cells[k] = size.IndexOf(first + step * k);
    return cells;
}

} // namespace Rules
