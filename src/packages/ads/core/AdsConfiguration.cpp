/*
 * Works out device class and phase ends from the configured lengths. AdPhaseTimer compares its
 * played time with these ends.
 */
#include "packages/ads/core/AdsConfiguration.h"

#include "engine/Application.h"
#include "platform/Device.h"
#include "rules/SaturatedSum.h"

#include <algorithm>

namespace Fennrook
{
std::string_view ToString(AdPhase phase)
{
    constexpr std::string_view NAMES[] = {"NO_ADS", "HIGH_CPM", "MEDIUM_CPM", "NORMAL_CPM"};
    // NO_ADS is -1, hence the shift: NORMAL_CPM, 2, reads NAMES[3].
    return NAMES[static_cast<int>(phase) + 1];
}

float DeviceMemoryGigabytes()
{
    return static_cast<float>(Services().device.GetMemoryMegabytes()) / 1024;
}

bool AdsConfiguration::IsLowMemoryDevice() const
{
    // With a limit of 2, a device reporting 2048 MB is not low, and one reporting 1900 MB, about
    // 1.86, is.
    return DeviceMemoryGigabytes() < static_cast<float>(RAM_Limit_GB);
}

int AdsConfiguration::GetPhaseTime(AdPhase phase, bool isLowMemoryDevice) const
{
    if (phase == AdPhase::NORMAL_CPM)
        return 0;

    // Ends are running totals: lengths 60, 120 and 300 give 60, 180 and 480.
    int end = GetTimeNoAds(isLowMemoryDevice);
    if (phase >= AdPhase::HIGH_CPM)
        end = Rules::SaturatedSum(end, GetTimeHighCPM(isLowMemoryDevice));
    if (phase >= AdPhase::MEDIUM_CPM)
        end = Rules::SaturatedSum(end, GetTimeMediumCPM(isLowMemoryDevice));
    return end;
}

// A negative length would make a phase end before the one ahead of it.
void AdsConfiguration::RemoveNegatives()
{
    for (int* field : {&TimeNoAds, &TimeHighCPM, &TimeMediumCPM, &RAM_Limit_GB, &LowEndTimeNoAds, &LowEndTimeHighCPM,
                       &LowEndTimeMediumCPM})
        *field = std::max(*field, 0);
}

void AdsConfiguration::SetAvoidNoAdsPhase()
{
    // With all lengths at 0, InitPhases goes straight to NORMAL_CPM on either device class.
    TimeNoAds = TimeHighCPM = TimeMediumCPM = 0;
    LowEndTimeNoAds = LowEndTimeHighCPM = LowEndTimeMediumCPM = 0;
    TimeBetweenFullScreenAds = 1;
}
} // namespace Fennrook
