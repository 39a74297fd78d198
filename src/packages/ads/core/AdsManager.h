#pragma once

#include "engine/GameObject.h"
#include "packages/ads/core/AdPhaseTimer.h"
#include "packages/ads/core/AdRequestQueue.h"
#include "packages/ads/core/LocationInfo.h"
#include "packages/ads/core/formats/AdFormatBanner.h"
#include "packages/ads/core/formats/FullScreenFormats.h"
#include "packages/foundation/InitializableSystem.h"

#include <array>

namespace Fennrook
{
enum class BannerType
{
    NONE = 0,
    NORMAL = 1,
    COLLAPSIBLE = 2,
};

/// All that the game knows of ads. It binds each format to an adapter on its own object, by region, and decides when
/// an ad may show. It waits to be told to StartInitialization, which belongs after the consent step, and passes once
/// every SDK is ready. A request that cannot be met does nothing, so callers need not ask first.
class AdsManager : public SingletonInitializableSystem<AdsManager>
{
public:
    enum class InitMode
    {
        NONE = -1,
        NORMAL = 0,
        /// Without the formats that RemoveAds removes.
        REMOVE_ADS = 1,
    };

    using AdPhaseChanged = Event<AdPhase>;
    using LogSent = Event<const std::string&, AdFormat>;
    /// The adapter of each format, by index; an empty entry leaves that format out of use.
    using AdsNetworks = std::array<Ref<AdsNetwork>, AD_FORMAT_COUNT>;

    static bool IsTablet();

    void SetInitMode(InitMode initMode) { m_initMode = initMode; }
    /// The spacing holds at once, but the starting phase is chosen only when the manager initialises.
    void SetAdsConfiguration(const AdsConfiguration& config) { m_adsConfig = config; }
    const AdsConfiguration& AdsConfig() const { return m_adsConfig; }
    float TimeBetweenFullScreenAdShow() const { return m_adsConfig.TimeBetweenFullScreenAds; }
    AdPhase CurrentAdPhase() const { return _phases.CurrentAdPhase(); }
    bool queueRequests() const { return m_queueRequests; }
    bool TestAds() const { return m_testAds; }
    int GetAppOpenAdFrequency() const { return m_appOpenAdFrequency; }

    AdFormatBanner& banner() { return _banner; }
    AdFormatInterstitial& interstitial() { return _interstitial; }
    AdFormatRewarded& rewarded() { return _rewarded; }
    AdFormatRewardedInterstitial& rewardedInterstitial() { return _rewardedInterstitial; }
    AdFormatAppOpen& appOpen() { return _appOpen; }
    AdFormatBase& GetAdFormatBase(AdFormat format) { return *adFormats.at(static_cast<std::size_t>(format)); }

    /// Requests an ad, now or as soon as its SDK is ready.
    void Load(AdFormat adFormat);
    void LoadBanner() { Load(AdFormat::BANNER); }
    void LoadInterstitial() { Load(AdFormat::INTERSTITIAL); }
    void LoadRewarded() { Load(AdFormat::REWARDED); }
    void LoadRewardedInterstitial() { Load(AdFormat::REWARDED_INTERSTITIAL); }
    void LoadAppOpen() { Load(AdFormat::APP_OPEN); }

    void ShowBanner(bool collapsible);
    void HideBanner();
    void DestroyBanner();
    /// The kind that was asked for last.
    BannerType currentBanner() const { return m_currentBanner; }
    bool IsBannerShowing() const { return _banner.showing(); }
    /// As a fraction of the screen's height.
    float GetBannerHeight() const;

    /// The phase allows it, the spacing has passed and one is loaded.
    bool WillInterstitialBeShown() const;
    void ShowInterstitial();
    /// The older name of ShowInterstitial.
    void ShowInterstitialAd() { ShowInterstitial(); }

    /// Neither phase nor spacing applies. `callback` runs on every reward until the next request replaces it: make it
    /// with Bind, so that it dies with its owner.
    void ShowRewarded(std::function<void()> callback = {});
    void ShowRewardedInterstitial(std::function<void()> callback = {});

    void ShowAppOpenAd();
    /// Call before sending the player out of the game: the next app-open ad that is due is skipped.
    void SetAppPausedInternally() { m_appPausedInternally = true; }
    void UnsetAppPausedInternally() { m_appPausedInternally = false; }

    /// Removes the formats that the player does not ask for; rewarded ads stay.
    void RemoveAds();
    void RemoveAllAdFormats();
    /// Refused after an earlier removal, until RestoreAds.
    void RemoveAdFormats(std::span<const AdFormat> adFormatsToRemove);
    void RestoreAds();
    bool IsAdRemoved() const { return is_ad_removed; }
    /// Shuts down the adapters that serve no format.
    void ShutDownIdleNetworks();

    void ShowDebugger();
    void HideDebugger();
    bool isDebuggerActive() const { return m_debuggerObject && m_debuggerObject->IsActive(); }

    // For the formats and the adapters.
    /// The ads log, which feeds the debugger.
    void Log(const std::string& text, AdFormat context = AdFormat::NONE, bool toApplicationLog = true);
    /// False when the format is to load at once.
    bool TryEnqueueRequest(AdFormatBase& format);
    void AdvanceRequestQueue() { ad_request_queue.Advance(); }
    void CallRewardedEarnedEvent(const AdReward& reward);
    void AdOnPaidEvent(const AdCallbackInfo& info, const AdRevenueData& data);

    Event<> OnAdsRemoved;
    AdPhaseChanged OnAdPhaseChanged;
    LogSent OnLogSent;
    Event<const AdRevenueData&> OnPaidEvent;
    Event<> OnRewardEarned;
    /// With the reward's label and amount.
    Event<const std::string&, double> OnRewardAmountEarned;

    // Set by the scene.
    AdsNetworks m_worldWideAdsNetworks;
    AdsNetworks m_russiaAdsNetworks;
    /// Loaded when their SDK is ready, and again after every close.
    std::vector<AdFormat> m_autoRequestAdFormats{AdFormat::INTERSTITIAL, AdFormat::REWARDED,
                                                 AdFormat::REWARDED_INTERSTITIAL, AdFormat::APP_OPEN};
    bool m_queueRequests = true;
    /// An app-open ad is due on every n-th return to the game; never for 0.
    int m_appOpenAdFrequency = 2;
    Template<> m_debuggerTemplate;
    bool m_enableDebugger = false;
    bool m_testAds = false;
    bool m_avoidNoAdsPhaseForTest = false;
    LocationInfo::Region m_debugRegion = LocationInfo::Region::NONE;

private:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void Initialize() override;

    void ChooseRegion();
    void CollectNetworks();
    void BindFormats();
    void ListenToCloses();
    void InitializeAdsSystem();
    Routine WaitForNetworks();
    bool IsAutoRequested(const AdFormatBase& format) const;
    bool PhaseAllowsAds() const { return CurrentAdPhase() != AdPhase::NO_ADS; }
    void UpdateFullScreenAdShownTime();

    AdFormatBanner _banner{*this};
    AdFormatInterstitial _interstitial{*this};
    AdFormatRewarded _rewarded{*this};
    AdFormatRewardedInterstitial _rewardedInterstitial{*this};
    AdFormatAppOpen _appOpen{*this};
    std::array<AdFormatBase*, AD_FORMAT_COUNT> adFormats{&_banner, &_interstitial, &_rewarded, &_rewardedInterstitial,
                                                         &_appOpen};
    AdRequestQueue ad_request_queue{adFormats};
    AdPhaseTimer _phases{*this};

    std::vector<Ref<AdsNetwork>> m_adsNetworks;
    AdsNetworks m_regionAdsNetworks;
    AdsConfiguration m_adsConfig;
    InitMode m_initMode = InitMode::NONE;
    bool is_ad_removed = false;
    Ref<GameObject> m_debuggerObject;

    BannerType m_currentBanner = BannerType::NONE;
    double m_lastTimeFullScreenAdShown = 0;
    std::function<void()> m_rewardedCallback;
    int m_appClosedTimes = 0;
    bool m_appJustLaunchedPause = true;
    bool m_appPausedInternally = false;
};
} // namespace Fennrook
