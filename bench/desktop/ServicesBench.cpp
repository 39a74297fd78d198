/*
 * Measures what the desktop services cost the game: writing and saving a setting, reading one,
 * polling, logging an event and loading an image. Each benchmark builds its own headless services
 * over a fresh data folder before its timed loop, so that the setup is not counted. The folder
 * goes when the benchmark returns.
 */
#include "desktop/services/DesktopServices.h"
#include "desktop/services/SystemClock.h"
#include "platform/Analytics.h"
#include "platform/Resources.h"
#include "platform/Settings.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

namespace
{
/// A data folder beside the program: the system's temporary folder may be in memory, which would flatter the saves.
struct ScratchFolder
{
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    // mkdtemp writes the real name over the six X's in place, so the pattern must be a writable
    // string and must be declared before the path that is made from it.
    std::string pattern = std::filesystem::read_symlink("/proc/self/exe").string() + "-XXXXXX";
    std::filesystem::path path = mkdtemp(pattern.data());
};

struct Game
{
    Game()
    {
        // A hundred stored values, so that a save or a look-up does not work on a nearly empty
        // store. ReadOneValue asks for one of them, key50.
        for (int key = 0; key < 100; ++key)
            settings.SetInt("key" + std::to_string(key), key);
        settings.Save();
    }

    // The order matters. Members are destroyed from the last to the first, so the services go
    // while their clock and their folder are still there.
    ScratchFolder folder;
    Desktop::SystemClock clock;
    Desktop::DesktopServices services{{.dataFolder = folder.path, .headless = true, .clock = clock}};
    Platform::Settings& settings = services.Get().settings;
};

// Budget: 50 microseconds at the median, since every flying coin is one save.
void WriteAndSaveOneValue(benchmark::State& state)
{
    Game game;
    std::vector<double> microseconds;
    for (auto _ : state)
    {
        const double start = game.clock.Seconds();
        // The count of samples so far is a new value in each iteration, so no save repeats the one
        // before it.
        game.settings.SetInt("coins", static_cast<int>(microseconds.size()));
        game.settings.Save();
        microseconds.push_back((game.clock.Seconds() - start) * 1e6);
    }
    std::ranges::sort(microseconds);
    // The upper of the two middle samples when their number is even: of 4 sorted samples it is the
    // one at index 2.
    state.counters["median_us"] = microseconds[microseconds.size() / 2];
    state.counters["worst_us"] = microseconds.back();
}
BENCHMARK(WriteAndSaveOneValue);

void ReadOneValue(benchmark::State& state)
{
    Game game;
    for (auto _ : state)
        benchmark::DoNotOptimize(game.settings.GetInt("key50"));
}
BENCHMARK(ReadOneValue);

void PollWhileIdle(benchmark::State& state)
{
    Game game;
    for (auto _ : state)
        game.services.Poll();
}
BENCHMARK(PollWhileIdle);

void RecordAnEvent(benchmark::State& state)
{
    Game game;
    for (auto _ : state)
        game.services.Get().analytics.LogEvent("button_tap", {{"screen", "menu"}, {"button", "play"}});
}
BENCHMARK(RecordAnEvent);

void LoadABackground(benchmark::State& state)
{
    Game game;
    for (auto _ : state)
        benchmark::DoNotOptimize(game.services.Get().resources.LoadImage("Art/Backgrounds/meadow"));
}
BENCHMARK(LoadABackground)->Unit(benchmark::kMillisecond);
} // namespace
