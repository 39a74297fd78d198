#include "packages/ads/core/formats/AdFormatBanner.h"

namespace Fennrook
{
AdFormatBanner::AdFormatBanner(AdsManager& manager) : AdFormatBase(manager, AdFormat::BANNER)
{
    OnLoaded.Add(this, &AdFormatBanner::OnLoadedCallback);
    OnLoadFailed.Add(this, &AdFormatBanner::OnLoadFailedCallback);
}

void AdFormatBanner::Show()
{
    const Ref<AdsNetwork> network = adsNetwork();
    if (!network)
        return;
    if (!network->IsSDKInitialized())
    {
        network->OnSDKInitialized.Remove(this, &AdFormatBanner::Show);
        network->OnSDKInitialized.Add(this, &AdFormatBanner::Show);
        return;
    }

    if (!AdFormatBase::Show())
        UpdateRequest();
    else if (_showing && !_visible)
        network->SystemShowBanner();
    _visible = true;
}

void AdFormatBanner::Hide()
{
    if (!isUsingFormat())
        return;
    Withdraw();
    adsNetwork()->SystemHideBanner();
}

void AdFormatBanner::Destroy()
{
    Withdraw();
    AdFormatBase::Destroy();
}

void AdFormatBanner::Withdraw()
{
    _visible = false;
    // A show that still waits for the SDK would put the banner on a screen that has no room for it.
    adsNetwork()->OnSDKInitialized.Remove(this, &AdFormatBanner::Show);
}

void AdFormatBanner::OnLoadedCallback()
{
    if (_visible)
        Show();
    else
        Hide();
}

void AdFormatBanner::OnLoadFailedCallback()
{
    // A banner can be shown while it loads, and one that counts as showing is never requested again.
    if (!IsLoaded())
        _showing = false;
}
} // namespace Fennrook
