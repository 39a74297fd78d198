#include "scenes/game/BoardPlayer.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
constexpr int FULLEST_LEVEL = 500;

void DrawFrame(BoardPlayer& player)
{
    player.Step();
    player.GetStage().Paint();
}

/// Budget: 0.3 milliseconds. All words but one are found, and the finger enters another cell in every frame.
void FrameInMidDragOnTheFullestBoard(benchmark::State& state)
{
    BoardPlayer player;
    player.Open(FULLEST_LEVEL);
    while (player.WordsLeft().size() > 1)
        player.Swipe(player.WordsLeft().front());
    player.Run(3);

    player.Down(player.PlaceOf(0));
    const int diagonal = player.GetBoard().GetBoardWidth() + 1;
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        player.Move(player.PlaceOf(diagonal * (1 + frame++ % 7)));
        player.GetStage().Paint();
    }
    state.counters["draw_calls"] = static_cast<double>(player.GetStage().GetDrawList().batches.size());
}
BENCHMARK(FrameInMidDragOnTheFullestBoard)->Unit(benchmark::kMillisecond);

/// Budget: 16 milliseconds, from the end of the old scene to the first picture of the new one.
void LoadTheNextLevel(benchmark::State& state)
{
    BoardPlayer player;
    player.Open(FULLEST_LEVEL);
    for ([[maybe_unused]] auto iteration : state)
    {
        SceneManager::Load("Game");
        DrawFrame(player);
    }
}
BENCHMARK(LoadTheNextLevel)->Unit(benchmark::kMillisecond);

/// Budget: 2 milliseconds. The time of an iteration is that of the slowest frame in the making of one board.
void SlowestFrameOfTheGenerator(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    BoardPlayer player;
    double worst = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        player.Load(Rules::PRE_GENERATED_LEVELS_COUNT + 1, static_cast<GameMode>(state.range(0)));
        player.Run(0.1f);
        std::chrono::duration<double> slowest{0};
        while (!player.GetBoard().IsGameActive())
        {
            const Clock::time_point start = Clock::now();
            player.Step();
            slowest = std::max<std::chrono::duration<double>>(slowest, Clock::now() - start);
        }
        state.SetIterationTime(slowest.count());
        worst = std::max(worst, slowest.count());
    }
    state.counters["worst_ms"] = worst * 1000;
}
BENCHMARK(SlowestFrameOfTheGenerator)
    ->ArgName("daily")
    ->DenseRange(0, 1)
    ->Iterations(100)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
} // namespace
