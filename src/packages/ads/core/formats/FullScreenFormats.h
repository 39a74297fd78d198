#pragma once

#include "packages/ads/core/formats/AdFormatBase.h"
#include "platform/Clock.h"

namespace Fennrook
{
class AdFormatInterstitial final : public AdFormatBase
{
public:
    explicit AdFormatInterstitial(AdsManager& manager) : AdFormatBase(manager, AdFormat::INTERSTITIAL) {}
};

/// What the two formats that pay a reward share.
class AdFormatWithReward : public AdFormatBase
{
public:
    /// The adapter's callback; it reaches the manager whoever showed the ad.
    void OnRewardEarnedEvent(const AdCallbackInfo& info, const AdReward& reward);

protected:
    using AdFormatBase::AdFormatBase;
};

class AdFormatRewarded final : public AdFormatWithReward
{
public:
    explicit AdFormatRewarded(AdsManager& manager) : AdFormatWithReward(manager, AdFormat::REWARDED) {}
};

class AdFormatRewardedInterstitial final : public AdFormatWithReward
{
public:
    explicit AdFormatRewardedInterstitial(AdsManager& manager)
        : AdFormatWithReward(manager, AdFormat::REWARDED_INTERSTITIAL)
    {
    }
};

/// The ad that greets a returning player. Such ads expire, so every load is followed by a replacement hours later.
class AdFormatAppOpen final : public AdFormatBase
{
public:
    static constexpr float APP_OPEN_ADD_MAX_HOURS_LOADED = 4;

    explicit AdFormatAppOpen(AdsManager& manager);

    Platform::DateTime loadTime() const { return _loadTime; }

    bool autoRefresh = true;

private:
    void UpdateLoadTime();
    Routine RefreshLoadedAd();

    Platform::DateTime _loadTime;
};
} // namespace Fennrook
