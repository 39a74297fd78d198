#pragma once

#include "packages/ads/core/formats/AdFormatBase.h"
#include "platform/AdMob.h"

namespace Fennrook
{
/// Passes the events of one AdMob ad on to its format object, and its revenue to the ads manager, a frame later. What
/// is still on its way when the relay goes is dropped, so a replaced ad cannot speak for its successor.
class AdmobRelay : public Tracked
{
public:
    static constexpr const char* NETWORK_NAME = "ADMOB";

    /// For a load that brought no ad to listen to.
    static void ReportLoadFailure(AdFormat format, const std::string& error);

    AdmobRelay(AdFormat format, std::shared_ptr<Platform::AdMob::Ad> ad);

    void ReportLoaded() const;
    /// For the show of a rewarded ad.
    std::function<void(const Platform::AdMob::Reward&)> RewardCallback();

private:
    std::function<void()> RelayTo(void (AdFormatBase::*event)(const AdCallbackInfo&));
    void BannerOnFailedToLoadEvent(const std::string& error) const;
    void OnFailedToShowEvent(const std::string& error) const;
    void OnEarnedReward(const Platform::AdMob::Reward& reward) const;
    void OnPaidEvent(const Platform::AdMob::AdValue& adValue) const;
    AdCallbackInfo Info(std::string error = {}) const;

    AdFormat _format;
    std::shared_ptr<Platform::AdMob::Ad> _ad;
};
} // namespace Fennrook
