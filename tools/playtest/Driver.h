#pragma once

#include "desktop/Host.h"
#include "desktop/render/OffscreenRenderer.h"
#include "playtest/SeenObject.h"
#include "scenes/Scenes.h"

namespace Playtest
{
/// Plays the game with no window or sound, on a virtual clock, as fast as it can. It offers nothing that a player could
/// not see or do. Only one exists at a time, and destroying it is a normal quit.
class Driver
{
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    struct Options
    {
        std::filesystem::path dataFolder;
        Desktop::Config config;
        std::uint64_t seed = 1;
        std::string locale = "en_US";
        Platform::DateTime now = std::chrono::sys_days{std::chrono::year{2026} / 3 / 7} + std::chrono::hours{12};
        int width = 1080;
        int height = 1920;
        std::vector<Scene> scenes = Scenes::All();
    };

    enum class Notice
    {
        Pause,
        Resume,
        Blur,
        Focus,
        LowMemory,
    };

    /// Launches the game and runs its first frame. Throws Desktop::StartupError.
    explicit Driver(const Options& options);

    /// Lets that much real time pass, to the nearest frame.
    void Run(double seconds);
    void Step();
    /// The real time that has passed since the launch.
    double GetSecondsRun() const { return static_cast<double>(_frames) / FRAMES_PER_SECOND; }

    /// One frame each. Positions are pixels from the top left.
    void Down(Vec2 position);
    void Move(Vec2 position);
    void Up();
    void Press(Key key);
    void Notify(Notice notice);

    std::string GetScene();
    /// True once the game has asked to end; no frame runs after that.
    bool HasQuit() { return _host.GetRuntime().IsQuitRequested(); }
    /// The whole screen, with the active objects below it.
    SeenObject Look();
    /// The screen from the real renderer. No time passes. Throws std::runtime_error when OpenGL is not to be had.
    Platform::Bitmap Shot();

private:
    void Touch(PointerEvent::Kind kind, Vec2 position);
    void WaitForRequests();

    Platform::VirtualClock _clock;
    Desktop::OffscreenRenderer _renderer;
    Desktop::Host _host;
    long _frames = 0;
    Vec2 _finger{0};
    bool _requestIsSlow = false;
};
} // namespace Playtest
