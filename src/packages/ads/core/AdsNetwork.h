#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

#include <string_view>

namespace Fennrook
{
/// The base of every ad-network adapter: a component on the ads manager's object that drives one SDK.
///
/// An adapter overrides the operations of the formats it serves, and reports to the manager's format objects on the
/// main thread. Create starts one load, whose result is reported later and never from inside the call. Show reports
/// the ad's show, impression, click, reward and close, or that it could not be shown. Destroy drops the ad, loaded or
/// loading.
class AdsNetwork : public Component
{
public:
    /// In upper case; the `type` of every AdCallbackInfo.
    virtual std::string NetworkName() const = 0;
    /// Whether the SDK is present in this build. An inactive adapter takes no part.
    virtual bool IsSDKActive() const = 0;
    /// Takes the production ids; called on waking.
    virtual void SetIds() = 0;
    virtual void SetTestIds() = 0;
    /// Starts the SDK, and calls OnSDKInitializedEvent when it is ready.
    virtual void InitializeSDK() = 0;

    bool IsSDKInitialized() const { return m_isSDKInitialized; }
    /// Drops every ad and subscription, if the SDK was ever ready.
    void ShutDown();
    /// As a fraction of the screen's height.
    float GetBannerHeight() const;

    virtual bool HasBannerFormat() const { return false; }
    virtual bool IsBannerAdLoaded() const { return false; }
    virtual void SystemShowBanner() { ReportMissing("ShowBanner"); }
    virtual void SystemHideBanner() { ReportMissing("HideBanner"); }
    virtual void SystemDestroyBanner() { ReportMissing("DestroyBanner"); }
    virtual void SystemCreateBanner() { ReportMissing("CreateBanner"); }

    virtual bool HasInterstitialFormat() const { return false; }
    virtual bool IsInterstitialAdLoaded() const { return false; }
    virtual void SystemShowInterstitial() { ReportMissing("ShowInterstitial"); }
    virtual void SystemDestroyInterstitial() { ReportMissing("DestroyInterstitial"); }
    virtual void SystemCreateInterstitial() { ReportMissing("CreateInterstitial"); }

    virtual bool HasRewardedFormat() const { return false; }
    virtual bool IsRewardedAdLoaded() const { return false; }
    virtual void SystemShowRewarded() { ReportMissing("ShowRewarded"); }
    virtual void SystemDestroyRewarded() { ReportMissing("DestroyRewarded"); }
    virtual void SystemCreateRewarded() { ReportMissing("CreateRewarded"); }

    virtual bool HasRewardedInterstitialFormat() const { return false; }
    virtual bool IsRewardedInterstitialAdLoaded() const { return false; }
    virtual void SystemShowRewardedInterstitial() { ReportMissing("ShowRewardedInterstitial"); }
    virtual void SystemDestroyRewardedInterstitial() { ReportMissing("DestroyRewardedInterstitial"); }
    virtual void SystemCreateRewardedInterstitial() { ReportMissing("CreateRewardedInterstitial"); }

    virtual bool HasAppOpenFormat() const { return false; }
    virtual bool IsAppOpenAdLoaded() const { return false; }
    virtual void SystemShowAppOpenAd() { ReportMissing("ShowAppOpenAd"); }
    virtual void SystemDestroyAppOpenAd() { ReportMissing("DestroyAppOpenAd"); }
    virtual void SystemCreateAppOpenAd() { ReportMissing("CreateAppOpenAd"); }

    virtual bool HasConsentFlow() const { return false; }
    virtual void UpdateConsentInfo() { ReportMissing("UpdateConsentInfo"); }
    virtual void ShowConsentForm() { ReportMissing("ShowConsentForm"); }
    virtual void ManualConsentFormToInitialize() { ReportMissing("ManualConsentFormToInitialize"); }

    /// Raised once and then emptied, so ask IsSDKInitialized before subscribing.
    Event<> OnSDKInitialized;

protected:
    /// An adapter with an Awake of its own calls this one.
    void Awake() override { SetIds(); }

    virtual void DestroyAllAdFormats() = 0;
    virtual void OnSDKInitializedEvent();
    virtual void UnsubscribeAllEvents() { OnSDKInitialized.Clear(); }
    /// The banner's height in density-independent pixels.
    virtual int GetDP() const { return 0; }

private:
    void ReportMissing(std::string_view operation) const;

    bool m_isSDKInitialized = false;
};
} // namespace Fennrook
