#pragma once

#include "desktop/Host.h"
#include "desktop/window/EventTranslator.h"
#include "desktop/window/Window.h"

#include <chrono>

namespace Desktop
{
/// Runs the game in its window. A frame in which nothing changed is not drawn, and the sleep after it ends with the
/// first input.
class FrameLoop
{
public:
    FrameLoop(Window& window, Host& host);

    /// Shows the window, and returns when it is closed or the game asks to quit.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    /// False when there was nothing to draw.
    bool DrawIfChanged();
    Clock::duration FrameLength(bool isStill) const;
    void HandleEventsUntil(Clock::time_point deadline, bool isStill);
    /// True when the event calls for a frame.
    bool Handle(const SDL_Event& event);
    void MeasureScreen();

    Window& _window;
    Host& _host;
    EventTranslator _translator;
    /// The window has lost its picture, whether or not the game's has changed.
    bool _isDamaged = true;
    Clock::time_point _lastDrawn;
};
} // namespace Desktop
