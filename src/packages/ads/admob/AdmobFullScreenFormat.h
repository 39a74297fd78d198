#pragma once

#include "packages/ads/admob/AdmobRelay.h"

namespace Fennrook
{
/// One of AdMob's four full-screen formats: the ad that it loaded last, and what can be done with it.
class AdmobFullScreenFormat : public Tracked
{
public:
    AdmobFullScreenFormat(AdFormat format, Platform::AdMob::Format sdkFormat) : _format(format), _sdkFormat(sdkFormat)
    {
    }

    /// The earlier ad stays until the new one has loaded.
    void Create(const std::string& unitId, const Platform::AdMob::Request& request);
    bool IsLoaded() const { return _ad && _ad->CanShow(); }
    void Show();
    /// Gives up a load in flight too.
    void Destroy();

private:
    void OnRequestResult(std::shared_ptr<Platform::AdMob::FullScreenAd> ad, const std::string& error);

    AdFormat _format;
    Platform::AdMob::Format _sdkFormat;
    std::shared_ptr<Platform::AdMob::FullScreenAd> _ad;
    std::optional<AdmobRelay> _relay;
    /// Only the result of the load with this number counts: a late one could replace an ad that is on screen.
    int _wantedLoad = 0;
};
} // namespace Fennrook
