#pragma once

#include "rules/BoardDifficulty.h"
#include "rules/LevelFile.h"

#include <optional>

/// The shipped level data, and the authors' way to add to it. Every failure is logged.
namespace LevelFiles
{
/// The difficulty table in the resource `path`; an empty one when it cannot be read.
Rules::BoardDifficultyLevelsFile LoadDifficulty(const std::string& path);

/// Line `level` of the current language's level file; none when it is missing or does not make a board of `goal` words.
std::optional<Rules::Level> LoadLevelFromFile(int level, Rules::GridSize size, int goal);

/// Appends `level` to the file `name` in the exporter's folder. False when it was not written.
bool Export(const Rules::Level& level, const std::string& name);
} // namespace LevelFiles
