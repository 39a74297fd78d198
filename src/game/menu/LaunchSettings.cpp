/*
 * Applies its device settings once, at start.
 */
#include "game/menu/LaunchSettings.h"

#include "engine/Application.h"
#include "platform/Device.h"

#include <cmath>

namespace
{
constexpr int USUAL_REFRESH_RATE = 60;
}

void LaunchSettings::Start()
{
    Platform::Device& device = Services().device;
    device.SetNeverSleep(true);

    const double refreshRate = device.GetScreen().refreshRate;
    // A rate that is not finite or lies below 1 gives way to 60. A usable one loses its fraction,
    // so 59.94 becomes 59.
    const bool known = std::isfinite(refreshRate) && refreshRate >= 1;
    device.SetTargetFrameRate(known ? static_cast<int>(refreshRate) : USUAL_REFRESH_RATE);
}
