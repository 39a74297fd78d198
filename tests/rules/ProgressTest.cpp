#include "rules/CoinStreak.h"
#include "rules/Ranks.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(FirstThresholdCrossed(0, 400), 70);
    EXPECT_EQ(FirstThresholdCrossed(70, 149), std::nullopt);
}

TEST(CoinStreak, ClimbsItsLadderAndHoldsTheLastRungBack)
{
    EXPECT_EQ(NextCoinStreakTarget(3, 1), 4);
    EXPECT_EQ(NextCoinStreakTarget(4, 1), 6);
    EXPECT_EQ(NextCoinStreakTarget(6, 47), 6);
    EXPECT_EQ(NextCoinStreakTarget(6, 48), 10);
    EXPECT_EQ(NextCoinStreakTarget(10, 99), 10);
    EXPECT_EQ(NextCoinStreakTarget(5, 99), 5);
}

} // namespace
} // namespace Rules
