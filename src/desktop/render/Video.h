#pragma once

#include <string_view>

namespace Desktop
{
/// SDL's video and event systems, running for this object's life.
class Video
{
public:
    enum class Mode
    {
        /// On the user's display. SIGINT and SIGTERM arrive as a quit event.
        Display,
        /// With no display, and leaving signals alone.
        Offscreen,
    };

    /// Throws StartupError when there is no such display.
    explicit Video(Mode mode);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
};

/// Throws a StartupError that says what could not be done, and SDL's reason.
[[noreturn]] void FailWithSdlError(std::string_view what);
} // namespace Desktop
