/*
 * Connects the game's ad layer to the AdMob SDK. InitializeSDK passes on the consent settings
 * before it starts the SDK, whose reply arrives through Deferred in OnSDKInitializedEvent. Each ad
 * is then created from m_ids_current with a request from RequestBuilder. Banners and interstitials
 * choose their unit by the current ad phase, while the other formats have one unit each.
 */
#include "packages/ads/admob/AdmobAdsNetwork.h"

#include "packages/ads/admob/Deferred.h"
#include "packages/ads/consent/ConsentManager.h"
#include "packages/ads/core/AdsManager.h"

namespace Fennrook
{
namespace
{
// Phases other than the two named fall back to the normal unit. The result refers into the ids
// passed in and lives no longer than they do.
const std::string& SelectAdIdFromCurrentPhase(const AdmobAdsNetwork::PhasesAdIds& ids)
{
    switch (AdsManager::Instance()->CurrentAdPhase())
    {
    case AdPhase::HIGH_CPM:
        return ids.high;
    case AdPhase::MEDIUM_CPM:
        return ids.medium;
    default:
        return ids.normal;
    }
}
} // namespace

void AdmobAdsNetwork::SetTestIds()
{
    const Sdk& sdk = Services().adMob;
    const std::string banner = sdk.GetTestUnitId(Sdk::Format::Banner);
    const std::string interstitial = sdk.GetTestUnitId(Sdk::Format::Interstitial);
    // The same test unit stands in all three phases, so the phase makes no difference while
    // testing.
    m_ids_current = {.banner = {banner, banner, banner},
                     .interstitial = {interstitial, interstitial, interstitial},
                     .rewarded = sdk.GetTestUnitId(Sdk::Format::Rewarded),
                     .rewardedInterstitial = sdk.GetTestUnitId(Sdk::Format::RewardedInterstitial),
                     .appOpenAd = sdk.GetTestUnitId(Sdk::Format::AppOpen)};
}

void AdmobAdsNetwork::InitializeSDK()
{
    Sdk& sdk = Services().adMob;
    // On iOS this pauses the game while a full-screen ad covers it.
    sdk.SetIosAppPauseOnBackground(true);
    AdsManager::Instance()->Log("[" + NetworkName() + "] Initializing...");

    const ConsentManager& consent = *ConsentManager::Instance();
    Sdk::RequestConfiguration configuration{.childDirected = consent.tagForChildDirectedTreatment(),
                                            .maxAdContentRating = "G"};
    // Outside the GDPR the tag stays unset, so the SDK is told nothing about the age of consent.
    if (consent.isUserUnderGDPR())
        configuration.underAgeOfConsent = consent.tagForChildDirectedTreatment();
    // Has to precede Initialize, so that the settings hold from the first request on.
    sdk.SetRequestConfiguration(configuration);
    sdk.Initialize(Deferred(this, &AdmobAdsNetwork::OnSDKInitializedEvent));
}

void AdmobAdsNetwork::OnSDKInitializedEvent()
{
    AdsManager::Instance()->Log("[" + NetworkName() + "] Initialization SUCCESS. Version " +
                                Services().adMob.GetVersion());
    // The qualified name is needed, as the plain one would call this same method again.
    AdsNetwork::OnSDKInitializedEvent();
}

void AdmobAdsNetwork::DestroyAllAdFormats()
{
    SystemDestroyBanner();
    SystemDestroyInterstitial();
    SystemDestroyRewarded();
    SystemDestroyRewardedInterstitial();
    SystemDestroyAppOpenAd();
}

AdmobAdsNetwork::Sdk::Request AdmobAdsNetwork::RequestBuilder(bool collapsibleBanner) const
{
    Sdk::Request request;
    // The npa extra asks AdMob for non-personalised ads.
    if (ConsentManager::Instance()->tagForChildDirectedTreatment())
        request.extras["npa"] = "1";
    // The value names the screen edge the banner is anchored to. At any other position the extra
    // is left out, and the request is for an ordinary banner.
    if (collapsibleBanner && m_bannerPosition == Sdk::Position::Bottom)
        request.extras["collapsible"] = "bottom";
    else if (collapsibleBanner && m_bannerPosition == Sdk::Position::Top)
        request.extras["collapsible"] = "top";
    return request;
}

AdmobAdsNetwork::Sdk::Size AdmobAdsNetwork::GetBannerSize() const
{
    if (m_bannerSize == BannerSize::ADAPTIVE)
        return Sdk::Size::AdaptiveFullWidth;
    return AdsManager::IsTablet() ? Sdk::Size::Leaderboard : Sdk::Size::Banner;
}

int AdmobAdsNetwork::GetDP() const
{
    // A standard banner is 50 dp high and a leaderboard 90. An adaptive banner varies in height
    // and is counted as 90 too.
    return GetBannerSize() == Sdk::Size::Banner ? 50 : 90;
}

void AdmobAdsNetwork::SystemCreateBanner()
{
    m_bannerAd = Services().adMob.CreateBanner(SelectAdIdFromCurrentPhase(m_ids_current.banner), GetBannerSize(),
                                               m_bannerPosition);
    // Set up before Load, so that it is in place when the load reports back.
    _bannerRelay.emplace(AdFormat::BANNER, m_bannerAd);
    m_bannerAd->Load(RequestBuilder(AdsManager::Instance()->currentBanner() == BannerType::COLLAPSIBLE));
}

void AdmobAdsNetwork::SystemShowBanner()
{
    // There is no banner until the first one is created, and showing before that does nothing.
    if (m_bannerAd)
        m_bannerAd->Show();
}

void AdmobAdsNetwork::SystemHideBanner()
{
    if (m_bannerAd)
        m_bannerAd->Hide();
}

void AdmobAdsNetwork::SystemDestroyBanner()
{
    if (m_bannerAd)
        m_bannerAd->Destroy();
}

void AdmobAdsNetwork::SystemCreateInterstitial()
{
    // The phase is read at each creation, so a change of phase takes effect with the next
    // interstitial. Only banners can be collapsible, hence false.
    m_interstitialAd.Create(SelectAdIdFromCurrentPhase(m_ids_current.interstitial), RequestBuilder(false));
}

void AdmobAdsNetwork::SystemCreateRewarded()
{
    // The unit is read now, so a later SetTestIds does not alter an ad that already exists.
    m_rewardedAd.Create(m_ids_current.rewarded, RequestBuilder(false));
}

void AdmobAdsNetwork::SystemCreateRewardedInterstitial()
{
    m_rewardedInterstitialAd.Create(m_ids_current.rewardedInterstitial, RequestBuilder(false));
}

void AdmobAdsNetwork::SystemCreateAppOpenAd()
{
    m_appOpenAd.Create(m_ids_current.appOpenAd, RequestBuilder(false));
}
} // namespace Fennrook
