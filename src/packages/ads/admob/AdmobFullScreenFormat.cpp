/*
 * Loads, shows and destroys one full-screen ad at a time. A wanted result replaces the ad and its
 * relay together and is then reported to the format object.
 */
#include "packages/ads/admob/AdmobFullScreenFormat.h"

#include "packages/ads/admob/Deferred.h"

namespace Fennrook
{
using Platform::AdMob;

void AdmobFullScreenFormat::Create(const std::string& unitId, const AdMob::Request& request)
{
    // Two calls of Create take the numbers 1 and 2; when result 1 arrives, 1 no longer equals
    // _wantedLoad and it is dropped without a report.
    const auto onResult = [this, load = ++_wantedLoad](std::shared_ptr<AdMob::FullScreenAd> ad,
                                                       const std::string& error) {
        if (load == _wantedLoad)
            OnRequestResult(std::move(ad), error);
    };
    Services().adMob.LoadFullScreen(_sdkFormat, unitId, request, Deferred(this, onResult));
}

void AdmobFullScreenFormat::OnRequestResult(std::shared_ptr<AdMob::FullScreenAd> ad, const std::string& error)
{
    if (!ad)
    {
        AdmobRelay::ReportLoadFailure(_format, error);
        return;
    }
    _ad = std::move(ad);
    // Replacing the relay also drops the earlier ad's pending events.
    _relay.emplace(_format, _ad).ReportLoaded();
}

void AdmobFullScreenFormat::Show()
{
    const bool pays = _format == AdFormat::REWARDED || _format == AdFormat::REWARDED_INTERSTITIAL;
    // _relay is set wherever _ad is, so a non-null ad is enough to dereference it.
    if (_ad)
        _ad->Show(pays ? _relay->RewardCallback() : nullptr);
}

void AdmobFullScreenFormat::Destroy()
{
    ++_wantedLoad;
    if (_ad)
        _ad->Destroy();
}
} // namespace Fennrook
