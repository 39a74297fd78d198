#include "playtest/Driver.h"

#include <cmath>
#include <thread>

namespace Playtest
{
Driver::Driver(const Options& options)
    : _clock(options.now), _renderer(options.width, options.height), _host({.dataFolder = options.dataFolder,
                                                                            .config = options.config,
                                                                            .locale = options.locale,
                                                                            .headless = true,
                                                                            .clock = _clock},
                                                                           _renderer, options.scenes, options.seed)
{
    _host.SetScreen(options.width, options.height, FRAMES_PER_SECOND);
    _host.Step();
}

void Driver::Run(double seconds)
{
    for (long frames = std::lround(seconds * FRAMES_PER_SECOND); frames > 0 && !HasQuit(); --frames)
        Step();
}

void Driver::Step()
{
    if (HasQuit())
        return;
    WaitForRequests();
    ++_frames;
    _clock.Advance(1.0 / FRAMES_PER_SECOND);
    _host.Step();
}

void Driver::Down(Vec2 position)
{
    Touch(PointerEvent::Kind::Down, position);
}

void Driver::Move(Vec2 position)
{
    Touch(PointerEvent::Kind::Move, position);
}

void Driver::Up()
{
    Touch(PointerEvent::Kind::Up, _finger);
}

void Driver::Press(Key key)
{
    _host.GetRuntime().input.Push(key);
    Step();
}

void Driver::Notify(Notice notice)
{
    Runtime& runtime = _host.GetRuntime();
    switch (notice)
    {
    case Notice::Pause:
    case Notice::Resume:
        runtime.SetPaused(notice == Notice::Pause);
        break;
    case Notice::Blur:
    case Notice::Focus:
        runtime.SetFocus(notice == Notice::Focus);
        break;
    case Notice::LowMemory:
        runtime.ReportLowMemory();
        break;
    }
    Step();
}

std::string Driver::GetScene()
{
    const SceneDirector& scenes = _host.GetRuntime().scenes;
    return scenes.NameAt(scenes.ActiveIndex());
}

SeenObject Driver::Look()
{
    return See(_host.GetRuntime().world.Root(), _host.GetStage());
}

Platform::Bitmap Driver::Shot()
{
    // Started here, because a failure in the midst of painting would only be logged.
    _renderer.Start();

    // What has changed its scale since the last picture is sharp only in the second.
    Stage& stage = _host.GetStage();
    stage.Paint();
    stage.Paint();
    return _renderer.Render(stage.GetDrawList());
}

void Driver::Touch(PointerEvent::Kind kind, Vec2 position)
{
    _finger = position;
    _host.GetRuntime().input.Push({kind, position});
    Step();
}

// A prompt answer always arrives in the next frame, so that a run can be repeated. Beside a slow one the virtual clock
// keeps to the pace of the real one, so that the game's own time-outs mean what they say.
void Driver::WaitForRequests()
{
    using namespace std::chrono_literals;
    Desktop::DesktopServices& services = _host.GetServices();
    if (services.IsBusy())
    {
        const auto patience = _requestIsSlow ? 1'000'000us / FRAMES_PER_SECOND : 250'000us;
        const auto deadline = std::chrono::steady_clock::now() + patience;
        for (services.Poll(); services.IsBusy() && std::chrono::steady_clock::now() < deadline; services.Poll())
            std::this_thread::sleep_for(1ms);
    }
    _requestIsSlow = services.IsBusy();
}
} // namespace Playtest
