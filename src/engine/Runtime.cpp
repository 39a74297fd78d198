/*
 * Owns the engine's parts and drives them one frame at a time. The constructor makes this the
 * current Runtime, on which the free functions depend. Step moves the clocks first, so that the
 * whole frame reads the same time, and destroys doomed objects last, so that they last out the
 * frame.
 */
#include "engine/Runtime.h"

#include "platform/Clock.h"
#include "platform/Device.h"

namespace
{
constexpr double LONGEST_GAME_STEP = 1.0 / 3;
}

Runtime::Runtime(const Platform::Services& platform, std::vector<Scene> build, std::uint64_t seed)
    : services(platform), random(seed), scenes(std::move(build))
{
    if (_current)
        throw std::logic_error("only one Runtime can exist at a time");
    _current = this;
    // Starts from the clock's present reading, or the first realDelta would span its whole count.
    time.real = services.clock.Seconds();
    FitScreen();
}

Runtime::~Runtime()
{
    world.NotifyQuit();
    // Repeats in case objects are added while others are being destroyed.
    while (!world.Root().Children().empty())
    {
        world.DoomScene(true);
        world.DestroyDoomed();
    }
    scheduler.Clear();
    // Cleared only now, since code run by the quit notice or by destruction may still use the free
    // functions.
    _current = nullptr;
}

void Runtime::Step()
{
    AdvanceClocks();
    FitScreen();
    scenes.LoadRequested(world);
    world.Settle();
    input.Deliver();
    world.Settle();
    world.Update();
    scheduler.Step();
    tweener.Step(time.gameDelta);
    world.Settle();
    world.LateUpdate();
    world.DestroyDoomed();
}

void Runtime::SetPaused(bool paused)
{
    if (std::exchange(_paused, paused) == paused)
        return;
    // The cancel is only queued; the next Step delivers it.
    if (paused)
        input.CancelPress();
    world.NotifyPause(paused);
}

void Runtime::SetFocus(bool focused)
{
    if (std::exchange(_focused, focused) == focused)
        return;
    if (!focused)
        input.CancelPress();
    world.NotifyFocus(focused);
}

void Runtime::AdvanceClocks()
{
    const double now = services.clock.Seconds();
    const double realStep = now - std::exchange(time.real, now);
    // After a stall of 2 seconds at scale 1, game time moves on by a third of a second but real
    // time by 2.
    const double gameStep = std::min(realStep, LONGEST_GAME_STEP) * time.scale;
    time.game += gameStep;
    time.realDelta = static_cast<float>(realStep);
    time.gameDelta = static_cast<float>(gameStep);
    ++time.frame;
}

void Runtime::FitScreen()
{
    const Platform::Screen screen = services.device.GetScreen();
    // At least one pixel each way, so that the division by pixelsPerUnit below never meets zero.
    const Vec2 pixels{std::max(screen.width, 1), std::max(screen.height, 1)};
    // The tighter side decides: 1080 by 2400 pixels gives min(1, 1.25) = 1, and a root of 1080 by
    // 2400 units.
    const float pixelsPerUnit = std::min(pixels.x / REFERENCE_SIZE.x, pixels.y / REFERENCE_SIZE.y);
    if (_worldToScreen.origin != pixels / 2.0f)
        world.Invalidate();
    _worldToScreen = {{pixelsPerUnit, 0}, {0, -pixelsPerUnit}, pixels / 2.0f};
    world.Root().SetSize(pixels / pixelsPerUnit);
}
