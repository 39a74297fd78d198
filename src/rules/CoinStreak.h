#pragma once

namespace Rules
{

/// The number of levels to win for a new player's first coin streak.
inline constexpr int FIRST_COIN_STREAK_TARGET = 3;

/// The target after a streak of `target` levels is complete, on the ladder 3, 4, 6, 10. The last rung waits until
/// `currentLevel`, the level to be played next, is 48. A target that is not on the ladder stays as it is.
int NextCoinStreakTarget(int target, int currentLevel);

} // namespace Rules
