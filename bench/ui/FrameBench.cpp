/*
 * Measures a frame of a busy screen, at rest and with a hundred tweens running: its time, its heap
 * allocations, what it draws and its draw calls. Both benchmarks build the same screen and hand it
 * to one measuring loop. The allocations come from a global counter that the replaced operator new
 * raises.
 */
#include "engine/Tweens.h"
#include "support/TestApp.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Stage.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace
{
// Runs from the start of the program, setup included, so only the difference between two readings
// means anything.
std::size_t allocations = 0;

/// 500 active objects: 100 cards, each with two pictures and two labels.
std::vector<GameObject*> BuildBusyScreen()
{
    std::vector<GameObject*> cards;
    for (int i = 0; i < 100; ++i)
    {
        // Five columns 200 apart, in rows 90 apart: card 7 is in column 2 of row 1, at (400, -90).
        GameObject& card = SceneRoot().AddChild("Card").Place(Anchor::TopLeft, {i % 5 * 200, i / 5 * -90}, {190, 80});
        card.Add<Image>(Box{.radius = 24, .lip = 8, .shadowBlur = 12, .shadowColor = Color::Grey(0)});
        for (const float x : {-60.0f, 60.0f})
        {
            card.AddChild("Icon").Place(Anchor::Centre, {x, 20}, {40, 40}).Add<Image>("Art/Items/coin");
            card.AddChild("Label").Place(Anchor::Centre, {x, -20}, {90, 40}).Add<Label>("Word " + std::to_string(i));
        }
        cards.push_back(&card);
    }
    return cards;
}

void MeasureFrames(benchmark::State& state, TestApp& app)
{
    // Three frames go by uncounted, so that the work of first showing the screen stays out of the
    // figures.
    for (int frame = 0; frame < 3; ++frame)
    {
        app.Step();
        app.GetStage().Paint();
    }

    const std::size_t before = allocations;
    double drawn = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        app.Step();
        drawn += app.GetStage().Paint();
    }
    const auto allocated = static_cast<double>(allocations - before);
    // The counter divides the total by the number of iterations: 600 allocations in 200 frames are
    // reported as 3.
    state.counters["allocations"] = {allocated, benchmark::Counter::kAvgIterations};
    state.counters["drawn"] = {drawn, benchmark::Counter::kAvgIterations};
    // Taken from the last painted frame alone, not averaged.
    state.counters["draw_calls"] = static_cast<double>(app.GetStage().GetDrawList().batches.size());
}

void StillFrame(benchmark::State& state)
{
    TestApp app;
    BuildBusyScreen();
    MeasureFrames(state, app);
}

void FrameWith100Tweens(benchmark::State& state)
{
    TestApp app;
    // The tweens go back and forth without end, so all hundred are still running however many
    // iterations the library chooses.
    for (GameObject* card : BuildBusyScreen())
        TweenMoveY(*card, card->GetPosition().y - 50, 1).SetLoops(Tween::ENDLESS, LoopType::Yoyo);
    MeasureFrames(state, app);
}
} // namespace

BENCHMARK(StillFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameWith100Tweens)->Unit(benchmark::kMicrosecond);

// Replacing these is how the benchmarks count allocations.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

// The memory comes from malloc above, so both forms of delete must give it back with free. The
// sized one has no use for the size.
[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
