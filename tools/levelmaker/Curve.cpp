#include "Curve.h"

#include "rules/LevelFile.h"

#include <algorithm>
#include <array>

namespace LevelMaker
{
namespace
{

struct Stage
{
    int firstLevel;
    Rules::GridSize size;
    int words;
    int maxSecretWords;
};

constexpr std::array<Stage, 13> STAGES{{
    {1, {5, 5}, 4, 1},
    {3, {5, 6}, 4, 1},
    {6, {6, 6}, 5, 1},
    {10, {6, 6}, 6, 1},
    {16, {6, 7}, 6, 2},
    {23, {7, 7}, 7, 2},
    {36, {7, 7}, 8, 2},
    {50, {7, 8}, 8, 3},
    {70, {7, 8}, 9, 3},
    {100, {8, 8}, 10, 4},
    {140, {7, 9}, 10, 4},
    {190, {8, 9}, 11, 5},
    {250, {8, 9}, 12, 5},
}};

/// By a level's last digit, how many stages it lies below the highest one reached: breathers follow the peaks.
constexpr std::array EASING{0, 4, 2, 0, 3, 1, 0, 5, 2, 1};

struct Direction
{
    int firstLevel;
    Rules::Cell step;
};

constexpr std::array<Direction, Rules::DIRECTION_COUNT> DIRECTIONS{{
    {1, {0, 1}},
    {1, {1, 0}},
    {8, {1, 1}},
    {14, {-1, 1}},
    {20, {0, -1}},
    {30, {-1, 0}},
    {50, {1, -1}},
    {75, {-1, -1}},
}};

const Stage& StageOf(int level)
{
    const int highest =
        static_cast<int>(std::ranges::upper_bound(STAGES, level, {}, &Stage::firstLevel) - STAGES.begin()) - 1;
    // Early on there are few stages to fall back by, and a full fall would undo all progress.
    return STAGES[highest - std::min(EASING[level % EASING.size()], highest / 2)];
}

/// The largest scale, in whole hundredths, at which the grid fits its card.
float ScaleFor(Rules::GridSize size)
{
    constexpr int CARD_SIDE = 900;
    constexpr int CELL_PITCH = 140;
    constexpr int MAX_HUNDREDTHS = 125;
    return static_cast<float>(std::min(100 * CARD_SIDE / (CELL_PITCH * size.LongestSide()), MAX_HUNDREDTHS)) / 100.0f;
}

} // namespace

LevelPlan PlanLevel(int level)
{
    const Stage& stage = StageOf(level);
    LevelPlan plan{.board = {stage.size.width, stage.size.height, ScaleFor(stage.size), stage.words}};
    for (const Direction& direction : DIRECTIONS)
    {
        if (level >= direction.firstLevel)
            plan.steps.push_back(direction.step);
    }
    plan.minDirections = std::min(static_cast<int>(plan.steps.size()), stage.words / 2 + 2);
    plan.minCrossings = stage.words / 2 - 1;
    plan.maxSecretWords = level >= Rules::FIRST_LEVEL_WITH_SECRET_WORDS ? stage.maxSecretWords : 0;
    return plan;
}

Rules::BoardDifficultyLevelsFile MakeDifficultyTable()
{
    Rules::BoardDifficultyLevelsFile table;
    for (int level = 1; level <= Rules::PRE_GENERATED_LEVELS_COUNT; ++level)
        table.boardDifficultyLevels.push_back(PlanLevel(level).board);
    return table;
}

} // namespace LevelMaker
