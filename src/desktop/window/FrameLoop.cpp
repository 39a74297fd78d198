#include "desktop/window/FrameLoop.h"

#include "engine/Log.h"
#include "platform/Resources.h"

#include <algorithm>
#include <utility>

namespace Desktop
{
namespace
{
using namespace std::chrono_literals;

constexpr std::string_view ICON = "Art/Logo/icon";

/// In frames a second. The game's timers run on while the screen is still or out of sight, but need few frames for it.
constexpr int DEFAULT_RATE = 60;
constexpr int STILL_RATE = 60;
constexpr int RESTING_RATE = 20;
constexpr int MINIMISED_RATE = 10;

/// Shorter stillness is likely a pause within an animation, whose next step should come on time.
constexpr auto TIME_TO_REST = 1500ms;
} // namespace

FrameLoop::FrameLoop(Window& window, Host& host) : _window(window), _host(host), _translator(host.GetRuntime())
{
    if (auto icon = _host.GetServices().Get().resources.LoadImage(ICON))
        _window.SetIcon(std::move(*icon));
    else
        Log::Error("[FrameLoop] The image '{}' is missing.", ICON);
    MeasureScreen();
}

void FrameLoop::Run()
{
    // The first picture is prepared out of sight, so that the window does not open empty.
    _host.Step();
    _host.GetStage().Paint();
    _window.Show();

    while (!_host.GetRuntime().IsQuitRequested())
    {
        const Clock::time_point start = Clock::now();
        _host.Step();
        _window.KeepScreenAwake(_host.GetServices().GetDevice().GetWishes().neverSleep &&
                                !_host.GetRuntime().IsPaused());
        const bool isStill = !DrawIfChanged();
        HandleEventsUntil(start + FrameLength(isStill), isStill);
    }
}

bool FrameLoop::DrawIfChanged()
{
    if (_host.GetRuntime().IsPaused())
        return false;
    const bool hasChanged = _host.GetStage().Paint();
    if (!std::exchange(_isDamaged, false) && !hasChanged)
        return false;
    _window.GetRenderer().Draw(_host.GetStage().GetDrawList());
    _window.GetRenderer().Present();
    _lastDrawn = Clock::now();
    return true;
}

FrameLoop::Clock::duration FrameLoop::FrameLength(bool isStill) const
{
    const int target = _host.GetServices().GetDevice().GetWishes().targetFrameRate;
    int rate = target > 0 ? target : DEFAULT_RATE;
    if (_host.GetRuntime().IsPaused())
        rate = std::min(rate, MINIMISED_RATE);
    else if (isStill)
        rate = std::min(rate, Clock::now() - _lastDrawn > TIME_TO_REST ? RESTING_RATE : STILL_RATE);
    return Clock::duration(1s) / rate;
}

void FrameLoop::HandleEventsUntil(Clock::time_point deadline, bool isStill)
{
    while (true)
    {
        // Rounding down keeps the loop a little ahead of the display, so that vsync sets the pace where there is any.
        const auto wait = std::max(std::chrono::floor<std::chrono::milliseconds>(deadline - Clock::now()), 0ms);
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, static_cast<int>(wait.count())))
            return;
        if (Handle(event) && isStill)
            deadline = Clock::now();
    }
}

bool FrameLoop::Handle(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_RENDER_DEVICE_RESET:
        _host.GetStage().ReloadTextures();
        _isDamaged = true;
        break;
    case SDL_RENDER_TARGETS_RESET:
        _isDamaged = true;
        break;
    case SDL_WINDOWEVENT:
        switch (event.window.event)
        {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
            MeasureScreen();
            [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
            _isDamaged = true;
            break;
        }
        break;
    }
    const bool isForTheGame = _translator.Translate(event);
    _host.GetServices().SetInBackground(_host.GetRuntime().IsPaused());
    return isForTheGame || _isDamaged;
}

void FrameLoop::MeasureScreen()
{
    const Vec2 pixels = _window.GetPixelSize();
    _host.SetScreen(static_cast<int>(pixels.x), static_cast<int>(pixels.y), _window.GetRefreshRate(),
                    _window.GetDotsPerInch());
    _translator.SetWindowSize(_window.GetPointSize(), pixels);
}
} // namespace Desktop
