/*
 * Connects the ads manager to the LevelPlay SDK for banners, interstitials and rewarded ads. Calls
 * come down through the System methods, which act on one SDK ad object per format. Results come
 * back through handlers that wrap the unit id or error in an AdCallbackInfo and pass it to the
 * matching format object of the manager. Full-screen ads also hold the game paused from their
 * display until they are closed or destroyed. InitializeSDK registers the SDK-wide handlers, while
 * each ad gets its own when it is created.
 */
#include "packages/ads/levelplay/LevelPlayAdsNetwork.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "packages/ads/consent/ConsentManager.h"
#include "packages/ads/core/AdsManager.h"
#include "platform/AppConfig.h"
#include "platform/Device.h"

#include <cmath>

namespace Fennrook
{
namespace
{
AdsManager& Manager()
{
    // Dereferenced without a check, so the manager must exist whenever a method or handler of this
    // adapter runs.
    return *AdsManager::Instance();
}

int CalculateSmartBannerHeightDP()
{
    const Platform::Screen screen = Services().device.GetScreen();
    // Halves go to the even neighbour.
    const float pixelsPerDP = std::nearbyint(screen.dotsPerInch / 160);
    // At 480 dots per inch a dp is 3 pixels and the limit 2160: a screen 1920 pixels high gets 50,
    // one of 2400 gets 90. A density that rounds to 0 gives 90 for any real height.
    return static_cast<float>(screen.height) > pixelsPerDP * 720 ? 90 : 50;
}
} // namespace

void LevelPlayAdsNetwork::InitializeSDK()
{
    Manager().Log(fmt::format("[{}] Initializing... [AppKey: {}]", NetworkName(), m_appKey));
    Sdk& sdk = Services().levelPlay;
    // The child-directed flag and the handlers are in place before Init, so the SDK starts with
    // the flag known and its result finds a listener. The consent manager must exist by now.
    sdk.SetMetaData("is_child_directed", ConsentManager::Instance()->tagForChildDirectedTreatment() ? "true" : "false");
    sdk.Subscribe({.initSucceeded = Bind(this, &LevelPlayAdsNetwork::OnSDKInitializedEvent),
                   .initFailed = Bind(this, &LevelPlayAdsNetwork::OnLevelPlayInitFailed),
                   .impression = Bind(this, &LevelPlayAdsNetwork::AdOnPaidEvent)});
    sdk.ValidateIntegration();
    sdk.Init(m_appKey);
}

void LevelPlayAdsNetwork::OnSDKInitializedEvent()
{
    Manager().Log(fmt::format("[{}] Initialization SUCCESS. Plugin version: {}, Engine version: {}", NetworkName(),
                              Services().levelPlay.GetPluginVersion(), Services().config.version));
    AdsNetwork::OnSDKInitializedEvent();
}

void LevelPlayAdsNetwork::OnLevelPlayInitFailed(const std::string& error)
{
    Manager().Log(fmt::format("[{0}] Init failed: {1}", NetworkName(), error));
}

void LevelPlayAdsNetwork::DestroyAllAdFormats()
{
    // Destroying the full-screen ads also lifts the pauses they hold; a pause of the application
    // itself stays.
    SystemDestroyBanner();
    SystemDestroyInterstitial();
    SystemDestroyRewarded();
}

void LevelPlayAdsNetwork::UnsubscribeAllEvents()
{
    AdsNetwork::UnsubscribeAllEvents();
    // The ads' own subscriptions went with the ads.
    Services().levelPlay.Subscribe({});
}

void LevelPlayAdsNetwork::OnApplicationPause(bool paused)
{
    // The application has a reason of its own, so coming back to the foreground while an ad is
    // still open does not restart the game under it.
    if (paused)
        _pause.PauseApplication(GamePause::Reason::Application);
    else
        _pause.UnpauseApplication(GamePause::Reason::Application);
}

void LevelPlayAdsNetwork::AdOnPaidEvent(const std::optional<Sdk::ImpressionData>& impressionData)
{
    // Without data there is no revenue to report, so the manager is not told.
    if (!impressionData)
        return;
    // The ad network's instance fills the unit fields, and the auction id serves as the impression
    // id. The currency is fixed here rather than read from the data.
    const AdRevenueData data{
        .platform = "LevelPlay",
        .currency = "USD",
        .revenue = impressionData->revenue,
        .precision = impressionData->precision,
        .networkName = impressionData->adNetwork,
        .type = impressionData->adFormat,
        .unitId = impressionData->instanceId,
        .unitName = impressionData->instanceName,
        .impressionId = impressionData->auctionId,
        .placementName = impressionData->placement,
    };
    Manager().AdOnPaidEvent(Info(impressionData->instanceId), data);
}

LevelPlayAdsNetwork::Sdk::Size LevelPlayAdsNetwork::GetLevelPlayAdSize() const
{
    // Presets not named here become adaptive. GetDP switches over the same presets, so a new one
    // has to be added to both for the size and the height to agree.
    switch (m_bannerSize)
    {
    case LevelPlayBannerSizePreset::Banner:
        return Sdk::Size::Banner;
    case LevelPlayBannerSizePreset::Large:
        return Sdk::Size::Large;
    case LevelPlayBannerSizePreset::Rectangle:
        return Sdk::Size::MediumRectangle;
    default:
        return Sdk::Size::Adaptive;
    }
}

int LevelPlayAdsNetwork::GetDP() const
{
    // Heights in dp. For the adaptive size the height is estimated from the screen instead of
    // asked of the SDK.
    switch (m_bannerSize)
    {
    case LevelPlayBannerSizePreset::Banner:
        return 50;
    case LevelPlayBannerSizePreset::Large:
        return 90;
    case LevelPlayBannerSizePreset::Rectangle:
        return 250;
    default:
        return CalculateSmartBannerHeightDP();
    }
}

LevelPlayAdsNetwork::Sdk::Position LevelPlayAdsNetwork::GetLevelPlayBannerPosition() const
{
    return m_bannerPosition == LevelPlayBannerPositionPreset::Top ? Sdk::Position::TopCenter
                                                                  : Sdk::Position::BottomCenter;
}

void LevelPlayAdsNetwork::SystemCreateBanner()
{
    m_bannerAd = Services().levelPlay.CreateBanner(UnitIdOrAppKey(m_bannerAdUnitId), GetLevelPlayAdSize(),
                                                   GetLevelPlayBannerPosition());
    // Subscribed before loading, so that no result can arrive without a handler.
    m_bannerAd->Subscribe(BannerEvents());
    m_bannerAd->Load();
}

void LevelPlayAdsNetwork::SystemShowBanner()
{
    // There is no ad object before the first create or after a destroy, and showing is then a
    // no-op.
    if (m_bannerAd)
        m_bannerAd->Show();
}

void LevelPlayAdsNetwork::SystemHideBanner()
{
    if (m_bannerAd)
        m_bannerAd->Hide();
}

void LevelPlayAdsNetwork::SystemDestroyBanner()
{
    m_bannerAd.reset();
    // Cleared with the object, or the flag would go on reporting a banner that is gone.
    m_isBannerLoaded = false;
}

void LevelPlayAdsNetwork::SystemCreateInterstitial()
{
    m_interstitialAd = Services().levelPlay.CreateInterstitial(UnitIdOrAppKey(m_interstitialAdUnitId));
    m_interstitialAd->Subscribe(FullScreenEvents(AdFormat::INTERSTITIAL, GamePause::Reason::Interstitial));
    m_interstitialAd->Load();
}

void LevelPlayAdsNetwork::SystemShowInterstitial()
{
    if (m_interstitialAd)
        m_interstitialAd->Show();
}

void LevelPlayAdsNetwork::SystemDestroyInterstitial()
{
    m_interstitialAd.reset();
    // One that was on screen will never report its close.
    _pause.UnpauseApplication(GamePause::Reason::Interstitial);
}

void LevelPlayAdsNetwork::SystemCreateRewarded()
{
    // Starts from the handlers shared with interstitials and adds the reward, which only this
    // format has. The set is complete before it is moved into the ad.
    Sdk::AdEvents events = FullScreenEvents(AdFormat::REWARDED, GamePause::Reason::Rewarded);
    events.rewarded = Bind(this, [this](const std::string& unitId, const Sdk::Reward& reward) {
        Manager().rewarded().OnRewardEarnedEvent(Info(unitId), {reward.name, static_cast<double>(reward.amount)});
    });

    m_rewardedAd = Services().levelPlay.CreateRewarded(UnitIdOrAppKey(m_rewardedAdUnitId));
    m_rewardedAd->Subscribe(std::move(events));
    m_rewardedAd->Load();
}

void LevelPlayAdsNetwork::SystemShowRewarded()
{
    if (m_rewardedAd)
        m_rewardedAd->Show();
}

void LevelPlayAdsNetwork::SystemDestroyRewarded()
{
    m_rewardedAd.reset();
    // As with the interstitial, no close will follow. When no rewarded ad was on screen, the
    // reason is not in force and this changes nothing.
    _pause.UnpauseApplication(GamePause::Reason::Rewarded);
}

LevelPlayAdsNetwork::Sdk::AdEvents LevelPlayAdsNetwork::BannerEvents()
{
    const auto loaded = [this](const std::string& unitId) {
        // Updated before the format is told, because the banner reacts to the event at once by
        // showing or hiding itself, and listeners should find the adapter's state current.
        m_isBannerLoaded = true;
        Manager().banner().OnLoadedEvent(Info(unitId));
    };
    const auto loadFailed = [this](const std::string& error) {
        m_isBannerLoaded = false;
        // The SDK gives only an error here, so the unit id stays empty.
        Manager().banner().OnLoadFailedEvent(Info({}, error));
    };
    // Reported as a close: the banner stops counting as showing and OnClosed is raised, whereas
    // OnShowFailedEvent would raise nothing. The error text is not passed on.
    const auto displayFailed = [this](const std::string& unitId, const std::string& /*error*/) {
        Manager().banner().OnClosedEvent(Info(unitId));
    };
    // Leaving the application through the banner is relayed as a click. No pause is involved,
    // since the game goes on beside a banner.
    return {.loaded = Bind(this, loaded),
            .loadFailed = Bind(this, loadFailed),
            .displayed = RelayTo(AdFormat::BANNER, &AdFormatBase::OnShowEvent),
            .displayFailed = Bind(this, displayFailed),
            .clicked = RelayTo(AdFormat::BANNER, &AdFormatBase::OnClickEvent),
            .leftApplication = RelayTo(AdFormat::BANNER, &AdFormatBase::OnClickEvent)};
}

LevelPlayAdsNetwork::Sdk::AdEvents LevelPlayAdsNetwork::FullScreenEvents(AdFormat format, GamePause::Reason reason)
{
    const auto loadFailed = [this, format](const std::string& error) {
        Manager().GetAdFormatBase(format).OnLoadFailedEvent(Info({}, error));
    };
    const auto displayed = [this, format, reason](const std::string& unitId) {
        // Paused before the event is relayed, so listeners of OnShown already find time and sound
        // stopped.
        _pause.PauseApplication(reason);
        Manager().GetAdFormatBase(format).OnShowEvent(Info(unitId));
        // An interstitial's impression is reported together with its display; for a rewarded ad
        // this handler reports the display alone.
        if (format == AdFormat::INTERSTITIAL)
            Manager().interstitial().OnImpressionEvent(Info(unitId));
    };
    // Leaves the pause alone, as it begins only in the displayed handler.
    const auto displayFailed = [this, format](const std::string& unitId, const std::string& error) {
        Manager().GetAdFormatBase(format).OnShowFailedEvent(Info(unitId, error));
    };
    const auto closed = [this, format, reason](const std::string& unitId) {
        // Unpaused before the event, so listeners of OnClosed run with the time scale restored,
        // unless another reason still holds the pause.
        _pause.UnpauseApplication(reason);
        Manager().GetAdFormatBase(format).OnClosedEvent(Info(unitId));
    };
    return {.loaded = RelayTo(format, &AdFormatBase::OnLoadedEvent),
            .loadFailed = Bind(this, loadFailed),
            .displayed = Bind(this, displayed),
            .displayFailed = Bind(this, displayFailed),
            .clicked = RelayTo(format, &AdFormatBase::OnClickEvent),
            .closed = Bind(this, closed)};
}

LevelPlayAdsNetwork::Sdk::AdEvents::Handler LevelPlayAdsNetwork::RelayTo(
    AdFormat format, void (AdFormatBase::*event)(const AdCallbackInfo&))
{
    // The format object is looked up when the callback arrives, not when the handler is made. This
    // suits callbacks that carry just a unit id; those with an error, or with more to do, have
    // their own handlers.
    return Bind(this, [this, format, event](const std::string& unitId) {
        (Manager().GetAdFormatBase(format).*event)(Info(unitId));
    });
}

AdCallbackInfo LevelPlayAdsNetwork::Info(std::string adUnitId, std::string error) const
{
    return {.type = NetworkName(), .adUnitId = std::move(adUnitId), .error = std::move(error)};
}
} // namespace Fennrook
