/*
 * Applies device settings, or an object's active state, once as each component starts or wakes.
 */
#include "packages/foundation/PhoneSettings.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "platform/Device.h"

#include <cmath>

void NeverSleepPhone::Start()
{
    Platform::Device& device = Services().device;
    // Rounds to the nearest: 59.94 gives 60, where a plain cast would give 59.
    device.SetTargetFrameRate(static_cast<int>(std::lround(device.GetScreen().refreshRate)));
    device.SetNeverSleep(true);
}

void Multitouch::Awake()
{
    Services().device.SetMultiTouch(_multiTouchEnabled);
}

void ActivateOnBuildTarget::Awake()
{
    Object().SetActive(android);
}
