#pragma once

#include "rules/BoardDifficulty.h"
#include "rules/Grid.h"

#include <vector>

namespace LevelMaker
{

/// What one level asks of its layout; the same in every language.
struct LevelPlan
{
    Rules::BoardDifficultyLevel board;
    std::vector<Rules::Cell> steps; ///< The ways in which its words may run.
    int minDirections = 0;          ///< How many of those ways the listed words must use.
    int minCrossings = 0;           ///< How many letters the listed words must share.
    int maxSecretWords = 0;         ///< When above 0, there is at least one.
};

/// The plan of `level`, counted from 1.
LevelPlan PlanLevel(int level);

/// The boards of all the pre-made levels.
Rules::BoardDifficultyLevelsFile MakeDifficultyTable();

} // namespace LevelMaker
