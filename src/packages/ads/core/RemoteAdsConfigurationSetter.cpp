/*
 * Turns a remote JSON value into the ads configuration. RemoteJson parses the text and uses
 * ReadConfiguration to fill the fields; the result, or the defaults, is then cleared of negatives,
 * logged and handed to the ads manager as a whole.
 */
#include "packages/ads/core/RemoteAdsConfigurationSetter.h"

#include "engine/Log.h"
#include "packages/ads/core/AdsManager.h"
#include "packages/events/FirebaseManager.h"
#include "packages/foundation/RemoteJson.h"

namespace Fennrook
{
namespace
{
// The strings are the keys used in the remote value, so a key renamed here must be renamed there
// as well.
void ReadConfiguration(RemoteJson json, AdsConfiguration& config)
{
    json.Get("TimeNoAds", config.TimeNoAds);
    json.Get("TimeHighCPM", config.TimeHighCPM);
    json.Get("TimeMediumCPM", config.TimeMediumCPM);
    json.Get("RAM_Limit_GB", config.RAM_Limit_GB);
    json.Get("LowEndTimeNoAds", config.LowEndTimeNoAds);
    json.Get("LowEndTimeHighCPM", config.LowEndTimeHighCPM);
    json.Get("LowEndTimeMediumCPM", config.LowEndTimeMediumCPM);
    json.Get("TimeBetweenFullScreenAds", config.TimeBetweenFullScreenAds);
    json.Get("ActionWithANR", config.ActionWithANR);
    json.Get("NativeAdOrder", config.NativeAdOrder);
}

void LogConfiguration(const AdsConfiguration& config)
{
    Log::Info("Time between fullscreen ads: {0}", config.TimeBetweenFullScreenAds);
    // The limit comes from the configuration itself, so a remote change to it can move the same
    // device from one class to the other.
    Log::Info("{}-end device (Limit: {}GB)", config.IsLowMemoryDevice() ? "Low" : "High", config.RAM_Limit_GB);
    Log::Info("NoAds time. high-end: {0}. low-end: {1}", config.TimeNoAds, config.LowEndTimeNoAds);
    Log::Info("HighCPM time. high-end: {0}. low-end: {1}", config.TimeHighCPM, config.LowEndTimeHighCPM);
    Log::Info("MediumCPM time. high-end: {0}. low-end: {1}", config.TimeMediumCPM, config.LowEndTimeMediumCPM);
}
} // namespace

void RemoteAdsConfigurationSetter::SetAdsConfigurationFromRemote()
{
    Log::Info("Retrieving AdsInfo");
    const auto firebase = FirebaseManager::Instance();
    const std::string text = firebase ? firebase->GetValue(REMOTE_CONFIG_JSON_NAME) : "";
    const auto remote = RemoteJson::Read<AdsConfiguration>(text, ReadConfiguration);
    if (!remote)
        Log::Error("ERROR retrieving json from RemoteConfig with key '{}'", REMOTE_CONFIG_JSON_NAME);

    // The fallback replaces the whole configuration, not single fields.
    AdsConfiguration config = remote.value_or(AdsConfiguration{});
    // Done before logging, so that the log shows the values the manager receives.
    config.RemoveNegatives();
    LogConfiguration(config);
    // Without a manager the configuration is logged and then dropped.
    if (const auto ads = AdsManager::Instance())
        ads->SetAdsConfiguration(config);
}
} // namespace Fennrook
