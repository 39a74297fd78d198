/*
 * Plays the game in long stretches and throws Failure when progress or memory is not as it should
 * be. WinLevels is the common step: it compares the saved progress before and after each win, and
 * the other runs build on it or on a player of their own. Runs with several launches keep the same
 * data folder, and move the clock and the seed on between them. Progress is read before Quit, as
 * the game may not be used afterwards.
 */
#include "bot/Runs.h"

#include "bot/Monkey.h"

#include <fmt/core.h>
#include <malloc.h>

#include <algorithm>
#include <span>

namespace Bot
{
namespace
{
using Sizes = std::span<const std::size_t>;

std::size_t HeapKilobytes()
{
    // Bytes in use, in the heap and in blocks mapped on their own. Memory that was freed but is
    // still held by the allocator does not count.
    const auto heap = mallinfo2();
    return (heap.uordblks + heap.hblkhd) / 1024;
}

/// A player who has none, a few or many of the things that unlock, on a screen of any shape.
int VarySetting(Options& options, Rules::Random& random)
{
    constexpr std::pair<int, int> SCREENS[] = {{1080, 1920}, {1080, 2400}, {1536, 2048}, {1920, 1080}, {486, 864}};
    // Repeated levels come up more often: 1 and 9 have two chances in eleven each.
    constexpr int LEVELS[] = {1, 1, 3, 6, 9, 9, 19, 48, 240, 498, 2000};
    std::tie(options.width, options.height) = random.Pick(SCREENS);
    options.locale = random.Pick(LOCALES);
    options.config.app.ads.avoidNoAdsPhase = random.Range(0, 2) == 0;
    return random.Pick(LEVELS);
}

void WinFromAnywhere(Game& game)
{
    Player player(game);
    // An unchanged level after the first win means that no normal level was won, so WinLevels must
    // still win one.
    const int level = game.GetProgress().level;
    player.Win();
    // That may have been a daily puzzle which was under way.
    if (game.GetProgress().level == level)
        WinLevels(game, 1);
}
} // namespace

void WinLevels(Game& game, int count)
{
    Player player(game);
    for (int won = 0; won < count; ++won)
    {
        const Game::Progress before = game.GetProgress();
        player.Win();
        const Game::Progress after = game.GetProgress();
        // The level must rise by exactly one, so a win counted twice fails just as one that was
        // not saved.
        if (after.level != before.level + 1 || after.score <= before.score)
            throw Failure(fmt::format("Winning level {} with score {} led to level {} with score {}", before.level,
                                      before.score, after.level, after.score));
    }
}

void PlayLevels(const Options& options, int first, int count)
{
    Game game(options);
    game.SkipToLevel(first);
    WinLevels(game, count);
    game.Quit();
}

void PlayDailyPuzzles(Options options, int days)
{
    for (int day = 1; day <= days; ++day)
    {
        Game game(options);
        const int level = game.GetProgress().level;
        Player(game).Win(GameMode::Daily);
        // A daily win must be recorded and yet leave the normal level where it was.
        if (!game.IsDailyDone() || game.GetProgress().level != level)
            throw Failure(fmt::format("The win of day {} did not count as the daily puzzle", day));
        game.Quit();

        // A little over a day, so that each launch also earns its login reward.
        options.now += std::chrono::hours{24} + std::chrono::minutes{5};
        ++options.seed;
    }
}

void PlayLikeAMonkey(Options options, double seconds)
{
    Rules::Random random(options.seed);
    const int level = VarySetting(options, random);
    // Optional, so that emplace destroys the old launch before it builds the next on the same data
    // folder.
    std::optional<Game> game(std::in_place, options);
    game->SkipToLevel(level);

    while (seconds > 0)
    {
        // A visit lasts from 20 to 600 seconds of game time, but no longer than what is left.
        const double visit = std::min(seconds, static_cast<double>(random.Range(20, 600)));
        seconds -= Monkey(*game, random, {options.width, options.height}).Play(visit);
        if (seconds <= 0)
        {
            // A quit that has just been asked for takes a moment.
            game->GetDriver().Run(1);
            // A game that still runs is kept for the last win. One that has quit goes through the
            // relaunch below first, so that WinFromAnywhere gets a live game.
            if (!game->GetDriver().HasQuit())
                break;
        }

        const Game::Progress reached = game->GetProgress();
        game->Quit();
        options.now += std::chrono::hours{random.Range(1, 50)};
        ++options.seed;
        // The new launch reads what the old one saved; neither level nor score may be lower.
        if (game.emplace(options).GetProgress().IsBehind(reached))
            throw Failure("Progress was lost between two launches");
    }
    WinFromAnywhere(*game);
    game->Quit();
}

std::string PlayAndWatchMemory(const Options& options, int count)
{
    constexpr std::size_t TOLERATED_KILOBYTES = 512;

    Game game(options);
    std::vector<std::size_t> sizes;
    for (int won = 0; won < count; ++won)
    {
        WinLevels(game, 1);
        // Drawing a picture makes the figures cover the memory that drawing takes as well.
        game.GetDriver().Shot();
        sizes.push_back(HeapKilobytes());
    }
    game.Quit();

    // Caches fill during the first quarter. The least of a quarter leaves out what a single level holds.
    const std::size_t quarter = sizes.size() / 4;
    // For 200 levels a quarter is 50: this takes the least of sizes 50 to 99, and the next line
    // that of 150 to 199. The count must be at least 4, since an empty quarter has no least.
    const std::size_t early = std::ranges::min(Sizes(sizes).subspan(quarter, quarter));
    const std::size_t late = std::ranges::min(Sizes(sizes).last(quarter));
    std::string figures =
        fmt::format("The heap held {} kB in the second quarter of {} levels and {} kB in the last", early, count, late);
    if (late > early + TOLERATED_KILOBYTES)
        throw Failure(figures);
    return figures;
}
} // namespace Bot
