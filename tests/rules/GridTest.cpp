/*
 * Checks how cells, directions and straight runs of cells relate, on a grid numbered row by row
 * from the top left.
 */
#include "rules/Grid.h"

#include <gmock/gmock.h>

namespace Rules
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Grid, NumbersTheDirectionsColumnByColumn)
{
    const Cell centre{2, 2};
    const std::array<Cell, 8> ends{{{0, 0}, {2, 0}, {4, 0}, {0, 2}, {4, 2}, {0, 4}, {2, 4}, {4, 4}}};
    for (int direction = 0; direction < DIRECTION_COUNT; ++direction)
        EXPECT_EQ(DirectionBetween(centre, ends[direction]), direction);

    EXPECT_FALSE(DirectionBetween(centre, centre));
    EXPECT_FALSE(DirectionBetween(centre, {3, 5}));
    EXPECT_FALSE(GetStep(-1));
    EXPECT_FALSE(GetStep(8));
}

TEST(Grid, WalksRaysWithoutWrappingAround)
{
    EXPECT_THAT(CellsBetween({2, 2}, {0, 4}), ElementsAre(Cell{2, 2}, Cell{1, 3}, Cell{0, 4}));
    EXPECT_THAT(CellsBetween({2, 2}, {2, 2}), ElementsAre(Cell{2, 2}));
    EXPECT_THAT(CellsBetween({2, 2}, {3, 5}), IsEmpty());
    // Row 3, column 4 of a grid 5 wide is cell 3 * 5 + 4 = 19, and a step down and left adds 4.
    EXPECT_THAT(CellsAlong({5, 6}, {3, 4}, {1, -1}, 3), ElementsAre(19, 23, 27));
    // Columns 3, 4 and 5 would run past the end of the row.
    EXPECT_THAT(CellsAlong({5, 6}, {0, 3}, {0, 1}, 3), IsEmpty());
}

} // namespace
} // namespace Rules
