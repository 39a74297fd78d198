#pragma once

#include "packages/ads/core/AdsManager.h"
#include "ui/Button.h"

namespace Fennrook::DEBUG
{
/// For testing: makes a button call one operation of the ads manager.
template <void (AdsManager::*Operation)()>
class AdsManagerButton : public Component
{
public:
    // Set by the scene.
    Ref<Button> button;

private:
    void Awake() override { button->onClick.Add(this, &AdsManagerButton::OnClick); }

    void OnClick()
    {
        if (const auto ads = AdsManager::Instance())
            std::invoke(Operation, *ads);
    }
};

class RemoveAdsButton final : public AdsManagerButton<&AdsManager::RemoveAds>
{
};

class RestoreAdsButton final : public AdsManagerButton<&AdsManager::RestoreAds>
{
};

class ShowInterstitialButton final : public AdsManagerButton<&AdsManager::ShowInterstitial>
{
};
} // namespace Fennrook::DEBUG
