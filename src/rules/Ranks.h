#pragma once

#include <array>
#include <optional>
#include <span>

namespace Rules
{

/// The scores at which ranks 1 to 7 begin.
inline constexpr std::array RANK_THRESHOLDS{70, 150, 350, 500, 750, 1000, 1250};

/// The rank of `score`: how many of the ascending `thresholds` it has reached.
int RankOf(int score, std::span<const int> thresholds = RANK_THRESHOLDS);

/// The first of `thresholds` that `newScore` reaches and `oldScore` did not, if any.
std::optional<int> FirstThresholdCrossed(int oldScore, int newScore, std::span<const int> thresholds = RANK_THRESHOLDS);

} // namespace Rules
