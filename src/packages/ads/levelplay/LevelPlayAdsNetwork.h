/*
 * Declares the LevelPlay side of the ad layer, in which the banner, interstitial and rewarded
 * formats each have their own ad object and their own show, destroy and create overrides.
 * Readiness comes from two sources: the banner's from a flag kept here, the full-screen ads' from
 * the SDK object at the moment of asking. The app key travels from the scene's field through
 * SetIds into a private copy, and that copy is what UnitIdOrAppKey falls back on.
 */
#pragma once

#include "packages/ads/core/formats/AdFormatBase.h"
#include "packages/ads/levelplay/GamePause.h"
#include "platform/LevelPlay.h"

namespace Fennrook
{
enum class LevelPlayBannerSizePreset
{
    Banner = 0,
    Large = 1,
    Rectangle = 2,
    Smart = 3,
};

enum class LevelPlayBannerPositionPreset
{
    Bottom = 0,
    Top = 1,
};

/// Serves banners, interstitials and rewarded ads through LevelPlay. It stops game time and sound while one of its
/// full-screen ads shows and while the application is paused.
class LevelPlayAdsNetwork final : public AdsNetwork
{
public:
    using Sdk = Platform::LevelPlay;

    std::string NetworkName() const override { return "LEVELPLAY"; }
    bool IsSDKActive() const override { return true; }
    // Copies the scene's key, so a later change to m_appKey_android has no effect on
    // UnitIdOrAppKey until this runs again.
    void SetIds() override { m_appKey = m_appKey_android; }
    /// The network has no test ids.
    void SetTestIds() override { SetIds(); }
    /// A start that fails is logged and not tried again.
    void InitializeSDK() override;

    bool HasBannerFormat() const override { return true; }
    bool IsBannerAdLoaded() const override { return m_isBannerLoaded; }
    void SystemShowBanner() override;
    void SystemHideBanner() override;
    void SystemDestroyBanner() override;
    void SystemCreateBanner() override;

    bool HasInterstitialFormat() const override { return true; }
    // The null test comes first, so with no ad object the answer is false and nothing is called
    // through a null pointer.
    bool IsInterstitialAdLoaded() const override { return m_interstitialAd && m_interstitialAd->IsReady(); }
    void SystemShowInterstitial() override;
    void SystemDestroyInterstitial() override;
    void SystemCreateInterstitial() override;

    bool HasRewardedFormat() const override { return true; }
    bool IsRewardedAdLoaded() const override { return m_rewardedAd && m_rewardedAd->IsReady(); }
    void SystemShowRewarded() override;
    void SystemDestroyRewarded() override;
    void SystemCreateRewarded() override;

    // Set by the scene.
    std::string m_appKey_android;
    /// The app key stands in for one that is empty.
    std::string m_bannerAdUnitId;
    std::string m_interstitialAdUnitId;
    std::string m_rewardedAdUnitId;
    LevelPlayBannerPositionPreset m_bannerPosition = LevelPlayBannerPositionPreset::Bottom;
    LevelPlayBannerSizePreset m_bannerSize = LevelPlayBannerSizePreset::Banner;

private:
    void OnApplicationPause(bool paused) override;
    void DestroyAllAdFormats() override;
    void OnSDKInitializedEvent() override;
    void UnsubscribeAllEvents() override;
    int GetDP() const override;

    void OnLevelPlayInitFailed(const std::string& error);
    void AdOnPaidEvent(const std::optional<Sdk::ImpressionData>& impressionData);

    Sdk::Size GetLevelPlayAdSize() const;
    Sdk::Position GetLevelPlayBannerPosition() const;
    // With the app key "K", an empty unit id gives "K" and "U" gives "U". The result refers to the
    // argument or to the member, so it must not outlive a temporary passed in.
    const std::string& UnitIdOrAppKey(const std::string& unitId) const { return unitId.empty() ? m_appKey : unitId; }

    Sdk::AdEvents BannerEvents();
    Sdk::AdEvents FullScreenEvents(AdFormat format, GamePause::Reason reason);
    // The event is a pointer to a member of AdFormatBase, so one relay can serve any callback
    // there that takes an AdCallbackInfo.
    Sdk::AdEvents::Handler RelayTo(AdFormat format, void (AdFormatBase::*event)(const AdCallbackInfo&));
    AdCallbackInfo Info(std::string adUnitId, std::string error = {}) const;

    std::string m_appKey;
    // These three pointers are the sole owners of their ads: resetting or replacing one destroys
    // the object it held.
    std::unique_ptr<Sdk::BannerAd> m_bannerAd;
    std::unique_ptr<Sdk::FullScreenAd> m_interstitialAd;
    std::unique_ptr<Sdk::FullScreenAd> m_rewardedAd;
    // IsBannerAdLoaded answers from this alone and does not look at m_bannerAd, so the flag has to
    // change whenever a banner loads or goes away.
    bool m_isBannerLoaded = false;
    GamePause _pause;
};
} // namespace Fennrook
