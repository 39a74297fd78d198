/*
 * Offers each long run as a subcommand and plays it over many seeds. The table holds what each run
 * does and how many seeds it takes; main picks the chosen entry, BatchOf binds it to seeds and
 * data folders, and RunOnWorkers plays it. The seed alone settles language and levels, so one seed
 * can be replayed by itself.
 */
#include "bot/Runs.h"
#include "bot/Workers.h"
#include "rules/LevelFile.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <unistd.h>

#include <thread>

namespace
{
using namespace Bot;

constexpr int LANGUAGES = LOCALES.size();
constexpr int FILE_LEVELS = Rules::PRE_GENERATED_LEVELS_COUNT;
constexpr int LEVELS_TO_A_SEED = 50;

struct Run
{
    const char* name;
    const char* description;
    int seedCount;
    void (*play)(const Options&);
};

/// Seeds go through the languages, and then on to the next stretch of levels.
int FirstLevel(const Options& options)
{
    // With eight languages, seeds 1 to 8 start at level 1 and seeds 9 to 16 at level 51. The
    // division must come first, as it drops the remainder that picks the language.
    return 1 + static_cast<int>(options.seed - 1) / LANGUAGES * LEVELS_TO_A_SEED;
}

// The seed counts follow from the levels: 100 generated levels at 50 a seed make two stretches, so
// eight languages need 16 seeds. Generated levels begin right after the last one in the files.
constexpr Run RUNS[] = {
    {"files", "Every level of every language's file", FILE_LEVELS / LEVELS_TO_A_SEED* LANGUAGES,
     [](const Options& options) { PlayLevels(options, FirstLevel(options), LEVELS_TO_A_SEED); }},
    {"generated", "100 generated levels a language", 100 / LEVELS_TO_A_SEED* LANGUAGES,
     [](const Options& options) { PlayLevels(options, FILE_LEVELS + FirstLevel(options), LEVELS_TO_A_SEED); }},
    {"daily", "30 days of daily puzzles a language", LANGUAGES,
     [](const Options& options) { PlayDailyPuzzles(options, 30); }},
    {"kills", "10 SIGKILLs a seed, at random moments of play", 100,
     [](const Options& options) { PlayAndGetKilled(options, 10); }},
    {"memory", "200 levels in one launch, over which the heap stays flat", 1,
     [](const Options& options) { fmt::print("{}\n", PlayAndWatchMemory(options, 200)); }},
    {"monkey", "10 minutes of random input a seed", 1000,
     [](const Options& options) { PlayLikeAMonkey(options, 600); }},
};

Batch BatchOf(const Run& run, int firstSeed, std::optional<int> seedCount)
{
    // The run is held by reference, which is sound because the table lasts as long as the program.
    return {run.name, firstSeed, seedCount.value_or(run.seedCount),
            [&run](int seed, const std::filesystem::path& dataFolder) {
                run.play({.dataFolder = dataFolder,
                          .seed = static_cast<std::uint64_t>(seed),
                          .locale = LOCALES[(seed - 1) % LANGUAGES]});
            }};
}
} // namespace

int main(int argc, char** argv)
try
{
    int firstSeed = 1;
    std::optional<int> seedCount;
    // The number of cores may be reported as 0 when it is unknown, hence at least one job.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    CLI::App parser("Plays Lettergrid at length. Data folders are made in $TMPDIR.", "bot");
    // Seeds start at 1: a seed of 0 would give -1 as the index of the language.
    const CLI::Range positive(1, 1'000'000);
    parser.add_option("--first", firstSeed, "The first seed (1)")->check(positive);
    parser.add_option("--count", seedCount, "How many seeds (the whole run)")->check(positive);
    parser.add_option("-j,--jobs", jobs, "How many at a time (one a core)")->check(positive);
    parser.require_subcommand(1);
    // Lets the options also stand after the name of the run, as in the replay command that a
    // failed seed prints.
    parser.fallthrough();
    for (const Run& run : RUNS)
        parser.add_subcommand(run.name, run.description);
    CLI11_PARSE(parser, argc, argv);

    // The process number keeps runs that go on at the same time out of each other's folders.
    const auto scratch = std::filesystem::temp_directory_path() / fmt::format("lettergrid-bot-{}", getpid());
    for (const Run& run : RUNS)
        if (parser.got_subcommand(run.name) && RunOnWorkers(BatchOf(run, firstSeed, seedCount), jobs, scratch) > 0)
            return EXIT_FAILURE;
    // Reached only when no seed failed, so the seeds' folders are gone and a plain remove is
    // enough. After a failure the folder stays for a closer look.
    std::filesystem::remove(scratch);
}
catch (const std::exception& error)
{
    fmt::print(stderr, "bot: {}\n", error.what());
    return EXIT_FAILURE;
}
