/*
 * Checks the bounds of Range and the evenness of Shuffle, with fixed seeds so that each run draws
 * the same numbers.
 */
#include "rules/Random.h"

#include <gmock/gmock.h>

#include <array>
#include <climits>
#include <map>

namespace Rules
{
namespace
{

TEST(Random, StaysInsideItsRanges)
{
    Random random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    for (int i = 0; i < 1000; ++i)
    {
        EXPECT_THAT(random.Range(-2, 1), testing::AnyOf(-2, -1, 0));
        // The width of this range does not fit in an int.
        EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
        EXPECT_NEAR(random.Range(-3.0f, -1.0f), -2.0f, 1.0f);
    }
}

TEST(Random, ShufflesIntoEveryOrderEquallyOften)
{
    Random random(2);
    std::map<std::array<int, 3>, int> counts;
    for (int i = 0; i < 12000; ++i)
    {
        std::array items{1, 2, 3};
        random.Shuffle(items);
        ++counts[items];
    }
    EXPECT_EQ(counts.size(), 6u);
    // Three items have 6 orders, so 12000 shuffles give about 2000 apiece; the margin is over
    // three standard deviations.
    for (const auto& [order, count] : counts)
        EXPECT_NEAR(count, 2000, 150);
}

} // namespace
} // namespace Rules
