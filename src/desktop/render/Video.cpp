/*
 * Starts and stops SDL's video system, choosing the driver first. Hints only count if they are set
 * before SDL_InitSubSystem, which fixes the order in the constructor.
 */
#include "desktop/render/Video.h"

#include "desktop/services/StartupError.h"

#include <SDL.h>
#include <fmt/format.h>

#include <vector>

namespace Desktop
{
namespace
{
// A variable that is set but empty counts as not set.
bool IsSet(const char* variable)
{
    const char* value = SDL_getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back on a driver that shows nothing, and the game would run unseen.
void ChooseDisplayDriver()
{
    if (IsSet("SDL_VIDEODRIVER"))
        return;
    std::vector<std::string_view> drivers;
    if (IsSet("DISPLAY"))
        drivers.emplace_back("x11");
    if (IsSet("WAYLAND_DISPLAY"))
        drivers.emplace_back("wayland");
    // With both variables set the hint becomes "x11,wayland", and SDL tries them in that order.
    if (drivers.empty())
        throw StartupError("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, fmt::format("{}", fmt::join(drivers, ",")).c_str(),
                            SDL_HINT_OVERRIDE);
}
} // namespace

Video::Video(Mode mode)
{
    // A driver named in SDL_VIDEODRIVER wins on a display. Offscreen overrides it, which takes the
    // override priority.
    if (mode == Mode::Display)
        ChooseDisplayDriver();
    else
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, mode == Mode::Offscreen ? "1" : "0");

    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        FailWithSdlError("cannot open the display");
}

Video::~Video()
{
    // SDL counts the users of a subsystem, so this ends only this object's share.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void FailWithSdlError(std::string_view what)
{
    throw StartupError(fmt::format("{}: {}", what, SDL_GetError()));
}
} // namespace Desktop
