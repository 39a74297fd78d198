/*
 * Passes ad revenue on to analytics and attribution. The base class subscribes to the ads
 * manager's event at its start, and the event then reaches the subclass's override. Each override
 * builds its own kind of record, in which platform, currency and revenue are present even when
 * empty or zero, while the other texts are included only if they have a value.
 */
#include "packages/monetization/RevenueSenders.h"

#include "engine/Application.h"
#include "packages/ads/core/AdsManager.h"
#include "packages/events/FirebaseManager.h"
#include "platform/Attribution.h"

namespace Fennrook::Monetization
{
void OnPaidAdEventSender::Start()
{
    if (const auto ads = AdsManager::Instance())
        ads->OnPaidEvent.Add(this, &OnPaidAdEventSender::OnPaidEvent);
}

void OnPaidAdFirebaseEventSender::OnPaidEvent(const AdRevenueData& data)
{
    // Without an analytics manager the impression is dropped, not kept for later.
    const auto analytics = FirebaseManager::Instance();
    if (!analytics || std::ranges::count(ignoredPlatforms, data.platform) > 0)
        return;

    Platform::EventParameters parameters{
        {"ad_platform", data.platform}, {"currency", data.currency}, {"value", data.revenue}};
    // An empty value adds no parameter at all, so an impression without a placement has no
    // "ad_placement_name".
    const auto addIfKnown = [&parameters](const char* name, const std::string& value) {
        if (!value.empty())
            parameters.push_back({name, value});
    };
    addIfKnown("ad_source", data.networkName);
    addIfKnown("ad_unit_id", data.unitId);
    addIfKnown("ad_unit_name", data.unitName);
    addIfKnown("ad_impression_id", data.impressionId);
    addIfKnown("ad_placement_name", data.placementName);
    addIfKnown("ad_type", data.type);
    addIfKnown("ad_precision", data.precision);
    analytics->LogEvent("ad_impression", parameters);
}

void OnPaidAdSingularEventSender::OnPaidEvent(const AdRevenueData& data)
{
    // Turns an empty text into nullopt, so the report marks the field as absent instead of
    // carrying an empty string.
    const auto ifKnown = [](const std::string& value) { return value.empty() ? std::nullopt : std::optional(value); };
    Services().attribution.ReportAdRevenue({
        .platform = data.platform,
        .currency = data.currency,
        .revenue = data.revenue,
        .network = ifKnown(data.networkName),
        .unit = ifKnown(data.unitId),
        .unitName = ifKnown(data.unitName),
        .impression = ifKnown(data.impressionId),
        .placement = ifKnown(data.placementName),
        .type = ifKnown(data.type),
        .precision = ifKnown(data.precision),
    });
}
} // namespace Fennrook::Monetization
