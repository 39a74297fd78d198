/*
 * Spreads the seeds of a batch over child processes, so that a crash ends one seed and not the
 * whole run. RunOnWorkers forks until enough workers are busy, waits for whichever ends first, and
 * then fills its place. The worker's exit status is its whole answer; its words go to a file in
 * the seed's folder, which ReportFailure prints if the seed failed.
 */
#include "bot/Workers.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <map>

namespace Bot
{
namespace
{
namespace fs = std::filesystem;

/// Of the processor's time, so that it ends a seed that spins and none that waits on a busy machine.
constexpr rlim_t MOST_SECONDS = 600;
constexpr const char* OUTPUT = "output.txt";

// Runs in the child and must not return, or the child would carry on with the parent's loop.
[[noreturn]] void Work(const Batch& batch, int seed, const fs::path& folder)
{
    const rlimit limit{MOST_SECONDS, MOST_SECONDS};
    setrlimit(RLIMIT_CPU, &limit);
    // Becomes success only once the play has returned, so an exception leaves it a failure.
    int status = EXIT_FAILURE;
    try
    {
        fs::create_directories(folder);
        // Without a buffer, what was written just before a crash is already in the file.
        if (std::freopen((folder / OUTPUT).c_str(), "w", stderr))
            std::setbuf(stderr, nullptr);
        batch.play(seed, folder / "data");
        status = EXIT_SUCCESS;
    }
    catch (const std::exception& failure)
    {
        fmt::print(stderr, "{}\n", failure.what());
    }
    // The ordinary way out, on which the sanitizer looks for leaks.
    std::exit(status);
}

void ReportFailure(const Batch& batch, int seed, int status, const fs::path& folder)
{
    // The signal is named only if one ended the worker, as in " (Killed)".
    fmt::print("\nFAILED: {} seed {}{}\n", batch.name, seed,
               WIFSIGNALED(status) ? fmt::format(" ({})", strsignal(WTERMSIG(status))) : "");
    std::ifstream output(folder / OUTPUT);
    // Lines logged as info are left out of the report but stay in the file.
    for (std::string line; std::getline(output, line);)
        if (line.find(" [info] ") == std::string::npos)
            fmt::print("    {}\n", line);
    fmt::print("Its files are in {}. Replay it with: ./soak {} --first {} --count 1\n", folder.string(), batch.name,
               seed);
}
} // namespace

int RunOnWorkers(const Batch& batch, int jobs, const fs::path& scratch)
{
    const auto folderOf = [&](int seed) { return scratch / fmt::format("{}-{}", batch.name, seed); };
    const auto start = std::chrono::steady_clock::now();
    std::map<pid_t, int> seedsAtWork;
    int started = 0;
    int failed = 0;
    for (int done = 1; done <= batch.seedCount; ++done)
    {
        while (started < batch.seedCount && std::ssize(seedsAtWork) < jobs)
        {
            const int seed = batch.firstSeed + started++;
            // Text still in the buffer would be copied by the fork and printed a second time when
            // the child exits.
            std::fflush(stdout);
            const pid_t worker = fork();
            if (worker < 0)
                throw std::system_error(errno, std::generic_category(), "Cannot start a worker");
            if (worker == 0)
                Work(batch, seed, folderOf(seed));
            seedsAtWork[worker] = seed;
        }

        int status = 0;
        // Taking the entry out frees a place for the next worker, and lets the system use the same
        // process number again.
        const int seed = seedsAtWork.extract(wait(&status)).mapped();
        // Zero means an exit with success and no signal; only then is the folder removed.
        if (status == 0)
            fs::remove_all(folderOf(seed));
        else
        {
            ++failed;
            ReportFailure(batch, seed, status, folderOf(seed));
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        fmt::print("\r{}: {} of {} seeds, {} failed, {:.0f} s", batch.name, done, batch.seedCount, failed,
                   elapsed.count());
        // The progress line has no line break, so it might not show without this.
        std::fflush(stdout);
    }
    fmt::print("\n");
    return failed;
}
} // namespace Bot
