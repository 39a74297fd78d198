/*
 * Ranks scores against ascending thresholds and finds the first one that a gain passes.
 */
#include "rules/Ranks.h"

#include <algorithm>

namespace Rules
{

int RankOf(int score, std::span<const int> thresholds)
{
    // A score equal to a threshold counts as having reached it: 150 gives 2, 149 gives 1.
    return static_cast<int>(std::ranges::upper_bound(thresholds, score) - thresholds.begin());
}

std::optional<int> FirstThresholdCrossed(int oldScore, int newScore, std::span<const int> thresholds)
{
    for (const int threshold : thresholds)
    {
        if (oldScore < threshold && newScore >= threshold)
            return threshold;
    }
    return std::nullopt;
}

} // namespace Rules
