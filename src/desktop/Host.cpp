/*
 * Joins the services, the engine's runtime and the stage into one run of the game. The services
 * are built first and handed to the runtime, and the runtime to the stage. Painting is left to
 * whoever calls Step.
 */
#include "desktop/Host.h"

namespace Desktop
{
Host::Host(const DesktopServices::Options& options, Platform::Textures& textures, std::vector<Scene> scenes,
           std::uint64_t seed)
    : _services(options), _runtime(_services.Get(), std::move(scenes), seed), _stage(_runtime, textures)
{
}

void Host::SetScreen(int width, int height, double refreshRate, float dotsPerInch)
{
    _services.GetDevice().SetScreen({.width = width,
                                     .height = height,
                                     .safeArea = {0, 0, static_cast<float>(width), static_cast<float>(height)},
                                     .dotsPerInch = dotsPerInch,
                                     .refreshRate = refreshRate});
}

void Host::Step()
{
    _services.Poll();
    _runtime.Step();
}
} // namespace Desktop
