/*
 * Adapts AdMob to the AdsNetwork interface. SetIds copies the scene's unit ids into the current
 * set. The four full-screen formats are handed to AdmobFullScreenFormat members, which track their
 * own loads and report through their own relays, while the banner is held here as a view with a
 * separate relay. Consent calls go to _consentFlow, which reports the outcome to the
 * ConsentManager rather than back to this class.
 */
#pragma once

#include "packages/ads/admob/AdmobConsentFlow.h"
#include "packages/ads/admob/AdmobFullScreenFormat.h"
#include "platform/AppConfig.h"

namespace Fennrook
{
/// Serves all five formats and the consent flow through AdMob. It reads the ConsentManager's flags when it starts the
/// SDK and for every request, so one must exist.
class AdmobAdsNetwork final : public AdsNetwork
{
public:
    using Sdk = Platform::AdMob;
    using AdmobIds = Platform::AppConfig::AdMobUnits;
    using PhasesAdIds = AdmobIds::ByPhase;

    enum class BannerSize
    {
        STANDARD = 0,
        ADAPTIVE = 1,
    };

    std::string NetworkName() const override { return AdmobRelay::NETWORK_NAME; }
    bool IsSDKActive() const override { return true; }
    // This is a copy, so a later change to m_ids_android has no effect on the current ids until
    // SetIds runs again.
    void SetIds() override { m_ids_current = m_ids_android; }
    void SetTestIds() override;
    /// The adapter is ready when the SDK has answered, even with a failure.
    void InitializeSDK() override;

    bool HasBannerFormat() const override { return true; }
    /// Also while it is loading, but not after a failure.
    bool IsBannerAdLoaded() const override { return m_bannerAd && !m_bannerAd->IsDestroyed(); }
    void SystemShowBanner() override;
    void SystemHideBanner() override;
    void SystemDestroyBanner() override;
    void SystemCreateBanner() override;

    bool HasInterstitialFormat() const override { return true; }
    // Stricter than the banner's test: the ad must have arrived and still say that it can show, so
    // a load in flight reads as false.
    bool IsInterstitialAdLoaded() const override { return m_interstitialAd.IsLoaded(); }
    // Does nothing while no ad has arrived.
    void SystemShowInterstitial() override { m_interstitialAd.Show(); }
    void SystemDestroyInterstitial() override { m_interstitialAd.Destroy(); }
    void SystemCreateInterstitial() override;

    bool HasRewardedFormat() const override { return true; }
    bool IsRewardedAdLoaded() const override { return m_rewardedAd.IsLoaded(); }
    // The same call as for an interstitial; the format object itself adds the reward callback,
    // judging by its AdFormat.
    void SystemShowRewarded() override { m_rewardedAd.Show(); }
    void SystemDestroyRewarded() override { m_rewardedAd.Destroy(); }
    void SystemCreateRewarded() override;

    bool HasRewardedInterstitialFormat() const override { return true; }
    bool IsRewardedInterstitialAdLoaded() const override { return m_rewardedInterstitialAd.IsLoaded(); }
    void SystemShowRewardedInterstitial() override { m_rewardedInterstitialAd.Show(); }
    void SystemDestroyRewardedInterstitial() override { m_rewardedInterstitialAd.Destroy(); }
    void SystemCreateRewardedInterstitial() override;

    bool HasAppOpenFormat() const override { return true; }
    bool IsAppOpenAdLoaded() const override { return m_appOpenAd.IsLoaded(); }
    void SystemShowAppOpenAd() override { m_appOpenAd.Show(); }
    void SystemDestroyAppOpenAd() override { m_appOpenAd.Destroy(); }
    void SystemCreateAppOpenAd() override;

    bool HasConsentFlow() const override { return true; }
    void UpdateConsentInfo() override { _consentFlow.UpdateConsentInfo(); }
    void ShowConsentForm() override { _consentFlow.ShowFormOnDemand(); }
    // Does nothing if the form has not arrived yet. The ConsentManager sets its permission flag
    // before this call, so a late form then shows itself on arrival.
    void ManualConsentFormToInitialize() override { _consentFlow.ShowFirstForm(); }

    // Set by the scene.
    AdmobIds m_ids_android;
    BannerSize m_bannerSize = BannerSize::ADAPTIVE;
    Sdk::Position m_bannerPosition = Sdk::Position::Bottom;

private:
    void DestroyAllAdFormats() override;
    void OnSDKInitializedEvent() override;
    int GetDP() const override;

    Sdk::Request RequestBuilder(bool collapsibleBanner) const;
    Sdk::Size GetBannerSize() const;

    AdmobIds m_ids_current;
    // May point to a destroyed view: after a failed load the relay destroys the view but cannot
    // clear this pointer, which is why IsBannerAdLoaded asks for both.
    std::shared_ptr<Sdk::BannerView> m_bannerAd;
    std::optional<AdmobRelay> _bannerRelay;
    // The first value picks the format object that hears the events, the second what the SDK
    // loads. The two must match, or one format's results would be reported to another.
    AdmobFullScreenFormat m_interstitialAd{AdFormat::INTERSTITIAL, Sdk::Format::Interstitial};
    AdmobFullScreenFormat m_rewardedAd{AdFormat::REWARDED, Sdk::Format::Rewarded};
    AdmobFullScreenFormat m_rewardedInterstitialAd{AdFormat::REWARDED_INTERSTITIAL, Sdk::Format::RewardedInterstitial};
    AdmobFullScreenFormat m_appOpenAd{AdFormat::APP_OPEN, Sdk::Format::AppOpen};
    AdmobConsentFlow _consentFlow;
};
} // namespace Fennrook
