#include "bot/Runs.h"

#include "rules/Random.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace Bot
{
namespace
{
/// Enough for a level or two.
constexpr int MOST_LOOKS_TO_LIVE = 90;

/// Plays for ever, and at each look tells the pipe how far it has come.
[[noreturn]] void BeTheVictim(const Options& options, int pipe)
{
    try
    {
        Game game(options);
        game.onLook = [&] {
            const Game::Progress progress = game.GetProgress();
            if (write(pipe, &progress, sizeof progress) < 0)
                _exit(EXIT_FAILURE);
        };
        for (;;)
            WinLevels(game, 1);
    }
    catch (const std::exception& failure)
    {
        fmt::print(stderr, "{}\n", failure.what());
        _exit(EXIT_FAILURE);
    }
}

/// Answers the last progress that the victim told of.
Game::Progress PlayUntilKilled(const Options& options, Rules::Random& random)
{
    int ends[2];
    const pid_t victim = pipe(ends) == 0 ? fork() : -1;
    if (victim < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot start a process");
    if (victim == 0)
    {
        close(ends[0]);
        BeTheVictim(options, ends[1]);
    }
    close(ends[1]);

    Game::Progress told;
    const auto listen = [&] { return read(ends[0], &told, sizeof told) > 0; };

    // The seed picks the look; the kill falls somewhere in the time of the next one, on a machine of any speed.
    const auto start = std::chrono::steady_clock::now();
    const int looks = random.Range(1, MOST_LOOKS_TO_LIVE);
    for (int heard = 0; heard < looks && listen();)
        ++heard;
    std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) / looks * random.Value());
    kill(victim, SIGKILL);

    while (listen())
        continue;
    close(ends[0]);
    int status = 0;
    waitpid(victim, &status, 0);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        throw Failure("The game ended before it was killed");
    return told;
}
} // namespace

void PlayAndGetKilled(Options options, int kills)
{
    Rules::Random random(options.seed);
    for (int kill = 1; kill <= kills; ++kill)
    {
        const Game::Progress reached = PlayUntilKilled(options, random);

        // A save that does not open is an error in the log.
        Game game(options);
        const Game::Progress kept = game.GetProgress();
        if (kept.IsBehind(reached))
            throw Failure(fmt::format("Kill {} set level {} and score {} back to {} and {}", kill, reached.level,
                                      reached.score, kept.level, kept.score));
        if (kill == kills)
            WinLevels(game, 1);
        game.Quit();
        options.now += std::chrono::hours{random.Range(1, 30)};
        ++options.seed;
    }
}
} // namespace Bot
