/*
 * Ties a button to one ad format: the format's loaded event enables it and the shown event
 * disables it again.
 */
#include "packages/ads/core/ButtonAdFormat.h"

#include "packages/ads/core/AdsManager.h"

namespace Fennrook
{
void ButtonAdFormat::Awake()
{
    _button = Object().Get<Button>();
    _button->SetInteractable(false);
}

void ButtonAdFormat::Start()
{
    const Ref<AdsManager> ads = AdsManager::Instance();
    if (!ads || _adFormat < AdFormat::BANNER || _adFormat > AdFormat::APP_OPEN)
        return;

    AdFormatBase& format = ads->GetAdFormatBase(_adFormat);
    format.OnLoaded.Add(this, &ButtonAdFormat::OnAdLoaded);
    format.OnShown.Add(this, &ButtonAdFormat::OnAdShown);
    // An ad loaded before this subscription has already raised its event, so the button must catch
    // up here.
    if (format.loaded())
        OnAdLoaded();
    // Requested after subscribing, so that the result cannot be missed.
    if (_loadOnStart)
        ads->Load(_adFormat);
}

void ButtonAdFormat::OnAdLoaded()
{
    _button->SetInteractable(true);
    onLoaded.Raise();
}

void ButtonAdFormat::OnAdShown()
{
    _button->SetInteractable(false);
    onShown.Raise();
}
} // namespace Fennrook
