/*
 * Maps a finished streak's target to the next one; 10 takes the default, so the top rung repeats.
 */
#include "rules/CoinStreak.h"

namespace Rules
{

int NextCoinStreakTarget(int target, int currentLevel)
{
    constexpr int LEVEL_OF_LAST_RUNG = 48;
    switch (target)
    {
    case FIRST_COIN_STREAK_TARGET:
        return 4;
    case 4:
        return 6;
    case 6:
        return currentLevel >= LEVEL_OF_LAST_RUNG ? 10 : target;
    default:
        return target;
    }
}

} // namespace Rules
