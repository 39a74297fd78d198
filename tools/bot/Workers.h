#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace Bot
{
/// Many seeds of one run.
struct Batch
{
    std::string name;
    int firstSeed = 1;
    int seedCount = 1;
    /// Plays one seed in a data folder that does not exist yet. It fails by throwing, or by crashing.
    std::function<void(int seed, const std::filesystem::path& dataFolder)> play;
};

/// Plays each seed in a process of its own, `jobs` at a time, under a progress line. A seed that fails is reported with
/// its output and the command that replays it, and keeps its folder in `scratch`. Answers how many failed.
int RunOnWorkers(const Batch& batch, int jobs, const std::filesystem::path& scratch);
} // namespace Bot
