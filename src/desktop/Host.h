#pragma once

#include "desktop/services/DesktopServices.h"
#include "engine/Runtime.h"
#include "ui/Stage.h"

namespace Desktop
{
/// One run of the game on the desktop's services, whoever drives it: the window, or a tool with none. Destroying it is
/// a normal quit.
class Host
{
public:
    /// The clock in `options` and the textures must outlive this. Throws StartupError.
    Host(const DesktopServices::Options& options, Platform::Textures& textures, std::vector<Scene> scenes,
         std::uint64_t seed);

    /// The size of the surface in pixels counts from the next frame. All of it is safe to draw on.
    void SetScreen(int width, int height, double refreshRate, float dotsPerInch = 0);

    /// One frame: the services' answers, then the engine's step. It paints nothing.
    void Step();

    DesktopServices& GetServices() { return _services; }
    Runtime& GetRuntime() { return _runtime; }
    Stage& GetStage() { return _stage; }

private:
    // Each needs those above it for all its life: objects save and log while they are being destroyed.
    DesktopServices _services;
    Runtime _runtime;
    Stage _stage;
};
} // namespace Desktop
