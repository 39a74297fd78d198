/*
 * Gives every ad adapter its common readiness signal, shutdown and banner height.
 */
#include "packages/ads/core/AdsNetwork.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/Device.h"

namespace Fennrook
{
void AdsNetwork::ShutDown()
{
    if (!m_isSDKInitialized)
        return;
    DestroyAllAdFormats();
    UnsubscribeAllEvents();
}

float AdsNetwork::GetBannerHeight() const
{
    constexpr float DP_PER_INCH = 160;
    const Platform::Screen screen = Services().device.GetScreen();
    // A banner of 50 units at 320 dots per inch is 50 * 2 = 100 pixels, or 0.05 of a screen 2000
    // pixels high.
    return static_cast<float>(GetDP()) * (screen.dotsPerInch / DP_PER_INCH) / static_cast<float>(screen.height);
}

void AdsNetwork::OnSDKInitializedEvent()
{
    m_isSDKInitialized = true;
    // The flag is already set, so a listener that calls Load goes straight to its request. Taking
    // the listeners out before raising means a second readiness report does not run them again.
    std::exchange(OnSDKInitialized, {}).Raise();
}

void AdsNetwork::ReportMissing(std::string_view operation) const
{
    Log::Error("{} does not implement {}", NetworkName(), operation);
}
} // namespace Fennrook
