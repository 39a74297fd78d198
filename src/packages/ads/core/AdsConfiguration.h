#pragma once

#include <string_view>

namespace Fennrook
{
/// The tiers that a player passes through as the played time grows.
enum class AdPhase
{
    /// No banner, interstitial or app-open ad is shown.
    NO_ADS = -1,
    HIGH_CPM = 0,
    MEDIUM_CPM = 1,
    NORMAL_CPM = 2,
};

std::string_view ToString(AdPhase phase);

/// The lengths of the phases, in played seconds, and the spacing of full-screen ads. The fields are named as the keys
/// of the remote value.
struct AdsConfiguration
{
    int TimeNoAds = 0;
    int TimeHighCPM = 0;
    int TimeMediumCPM = 0;
    /// A device with less memory than this takes the three low-end lengths.
    int RAM_Limit_GB = 2;
    int LowEndTimeNoAds = 0;
    int LowEndTimeHighCPM = 0;
    int LowEndTimeMediumCPM = 0;
    /// Seconds of real time from the close of a full-screen ad to the next interstitial.
    float TimeBetweenFullScreenAds = 30;
    int ActionWithANR = 0;
    int NativeAdOrder = -1;

    bool IsLowMemoryDevice() const;
    int GetTimeNoAds(bool isLowMemoryDevice) const { return isLowMemoryDevice ? LowEndTimeNoAds : TimeNoAds; }
    int GetTimeHighCPM(bool isLowMemoryDevice) const { return isLowMemoryDevice ? LowEndTimeHighCPM : TimeHighCPM; }
    int GetTimeMediumCPM(bool isLowMemoryDevice) const
    {
        return isLowMemoryDevice ? LowEndTimeMediumCPM : TimeMediumCPM;
    }
    /// The played time at which `phase` ends; 0 for the last one.
    int GetPhaseTime(AdPhase phase, bool isLowMemoryDevice) const;

    /// Of the lengths and the memory limit.
    void RemoveNegatives();
    /// The preset for testing: ads from the start, a second apart.
    void SetAvoidNoAdsPhase();

    bool operator==(const AdsConfiguration&) const = default;
};

float DeviceMemoryGigabytes();
} // namespace Fennrook
