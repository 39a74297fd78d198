#pragma once

#include "engine/Component.h"
#include "packages/ads/core/AdRecords.h"

#include <vector>

namespace Fennrook::Monetization
{
/// Hears of every paid impression, if the ads manager exists when it starts.
class OnPaidAdEventSender : public Component
{
    void Start() override;
    virtual void OnPaidEvent(const AdRevenueData& data) = 0;
};

/// Turns revenue into the analytics event "ad_impression".
class OnPaidAdFirebaseEventSender final : public OnPaidAdEventSender
{
public:
    // Set by the scene.
    /// Revenue of exactly these platforms sends no event.
    std::vector<std::string> ignoredPlatforms;

private:
    void OnPaidEvent(const AdRevenueData& data) override;
};

/// Reports all revenue to the attribution SDK.
class OnPaidAdSingularEventSender final : public OnPaidAdEventSender
{
    void OnPaidEvent(const AdRevenueData& data) override;
};
} // namespace Fennrook::Monetization
