/*
 * Pins the score thresholds at which ranks begin and the ladder of coin streak targets: 3, 4, 6
 * and 10.
 */
#include "rules/CoinStreak.h"
#include "rules/Ranks.h"

#include <gtest/gtest.h>

#include <utility>

namespace Rules
{
namespace
{

TEST(Ranks, BeginAtTheirThreshold)
{
    EXPECT_EQ(RankOf(69), 0);
    EXPECT_EQ(RankOf(70), 1);
    EXPECT_EQ(RankOf(9999), 7);
    EXPECT_EQ(FirstThresholdCrossed(69, 70), 70);
    // The jump to 400 passes 70, 150 and 350, and the lowest is given.
    EXPECT_EQ(FirstThresholdCrossed(0, 400), 70);
    EXPECT_EQ(FirstThresholdCrossed(70, 149), std::nullopt);
}

TEST(Ranks, RiseByOneAtEachThresholdAndNotAPointBefore)
{
    const std::pair<int, int> scoreAndRank[] = {
        {0, 0},   {69, 0},  {70, 1},  {149, 1}, {150, 2},  {349, 2},  {350, 3},  {499, 3},
        {500, 4}, {749, 4}, {750, 5}, {999, 5}, {1000, 6}, {1249, 6}, {1250, 7},
    };
    for (const auto& [score, rank] : scoreAndRank)
        EXPECT_EQ(RankOf(score), rank) << score;
}

TEST(CoinStreak, ClimbsItsLadderAndHoldsTheLastRungBack)
{
    EXPECT_EQ(NextCoinStreakTarget(3, 1), 4);
    EXPECT_EQ(NextCoinStreakTarget(4, 1), 6);
    // The second argument has to reach 48 before 6 gives way to 10. The top rung stays, and so
    // does 5, which is not a rung.
    EXPECT_EQ(NextCoinStreakTarget(6, 47), 6);
    EXPECT_EQ(NextCoinStreakTarget(6, 48), 10);
    EXPECT_EQ(NextCoinStreakTarget(10, 99), 10);
    EXPECT_EQ(NextCoinStreakTarget(5, 99), 5);
}

} // namespace
} // namespace Rules
