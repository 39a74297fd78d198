/*
 * Translates the callbacks of one AdMob ad into calls on the format object that the AdsManager
 * keeps for its format. The constructor subscribes once for the relay's whole life, and Deferred
 * ties each callback to that life. Paid events alone go to the AdsManager itself, with the revenue
 * converted.
 */
#include "packages/ads/admob/AdmobRelay.h"

#include "packages/ads/admob/Deferred.h"
#include "packages/ads/core/AdsManager.h"

namespace Fennrook
{
namespace
{
constexpr float MICROS_PER_UNIT = 1'000'000;

AdFormatBase& FormatObject(AdFormat format)
{
    return AdsManager::Instance()->GetAdFormatBase(format);
}
} // namespace

void AdmobRelay::ReportLoadFailure(AdFormat format, const std::string& error)
{
    FormatObject(format).OnLoadFailedEvent({.type = NETWORK_NAME, .error = error});
}

AdmobRelay::AdmobRelay(AdFormat format, std::shared_ptr<Platform::AdMob::Ad> ad) : _format(format), _ad(std::move(ad))
{
    // A full-screen ad gets its relay only after it has loaded, so its success is reported through
    // ReportLoaded; a banner's relay hears the load's outcome through these callbacks.
    _ad->Subscribe({
        .loaded = RelayTo(&AdFormatBase::OnLoadedEvent),
        .loadFailed = Deferred(this, &AdmobRelay::BannerOnFailedToLoadEvent),
        .opened = RelayTo(&AdFormatBase::OnShowEvent),
        .failedToShow = Deferred(this, &AdmobRelay::OnFailedToShowEvent),
        .closed = RelayTo(&AdFormatBase::OnClosedEvent),
        .impressionRecorded = RelayTo(&AdFormatBase::OnImpressionEvent),
        .clicked = RelayTo(&AdFormatBase::OnClickEvent),
        .paid = Deferred(this, &AdmobRelay::OnPaidEvent),
    });
}

void AdmobRelay::ReportLoaded() const
{
    // Calls the format object directly, without a further frame's delay.
    FormatObject(_format).OnLoadedEvent(Info());
}

std::function<void(const Platform::AdMob::Reward&)> AdmobRelay::RewardCallback()
{
    return Deferred(this, &AdmobRelay::OnEarnedReward);
}

std::function<void()> AdmobRelay::RelayTo(void (AdFormatBase::*event)(const AdCallbackInfo&))
{
    // Info() is evaluated when the handler runs, not when the SDK raises the event, so it
    // describes the ad as it is by then.
    return Deferred(this, [this, event] { (FormatObject(_format).*event)(Info()); });
}

void AdmobRelay::BannerOnFailedToLoadEvent(const std::string& error) const
{
    // A view that lived on would read as loaded and cancel every retry.
    _ad->Destroy();
    // Follows the destruction, so that a format object reacting to the failure already finds the
    // banner not loaded.
    ReportLoadFailure(_format, error);
}

void AdmobRelay::OnFailedToShowEvent(const std::string& error) const
{
    FormatObject(_format).OnShowFailedEvent(Info(error));
}

void AdmobRelay::OnEarnedReward(const Platform::AdMob::Reward& reward) const
{
    // The cast to a reference throws std::bad_cast if the format object takes no rewards, so
    // RewardCallback is only for the two rewarded formats.
    dynamic_cast<AdFormatWithReward&>(FormatObject(_format))
        .OnRewardEarnedEvent(Info(), {.label = reward.type, .amount = reward.amount});
}

void AdmobRelay::OnPaidEvent(const Platform::AdMob::AdValue& adValue) const
{
    const Platform::AdMob::ResponseInfo response = _ad->GetResponseInfo();
    // The SDK gives the value in millionths of the currency unit: 2500 micros become 0.0025.
    const AdRevenueData data{
        .platform = "Admob",
        .currency = adValue.currencyCode,
        .revenue = static_cast<float>(adValue.micros) / MICROS_PER_UNIT,
        .networkName = response.mediationAdapterClassName,
        .type = std::string(ToString(_format)),
        .unitId = response.responseId,
    };
    AdsManager::Instance()->AdOnPaidEvent({.type = NETWORK_NAME, .adUnitId = response.responseId}, data);
}

AdCallbackInfo AdmobRelay::Info(std::string error) const
{
    // A banner's record leaves the id empty. For the other formats it carries the response id, not
    // the unit id that the ad was requested with.
    return {.type = NETWORK_NAME,
            .adUnitId = _format == AdFormat::BANNER ? "" : _ad->GetResponseInfo().responseId,
            .error = std::move(error)};
}
} // namespace Fennrook
