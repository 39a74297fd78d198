/*
 * Carries out the load and show requests made during play. A load reaches its format once the
 * adapter's SDK is ready; a show is passed on or dropped by checks that differ between formats,
 * such as the ad phase, the spacing or a loaded ad. Closing a full-screen ad restarts the spacing
 * clock that WillInterstitialBeShown reads. Both rewarded formats share one stored callback, and
 * returns from the background drive the app-open ad.
 */
#include "packages/ads/core/AdsManager.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/Device.h"

#include <cmath>

namespace Fennrook
{
// Asks for both a squat shape and a large panel. 2048 x 1536 at 264 dots per inch has a ratio
// under 2 and a diagonal of 2560 pixels, above 6.5 * 264 = 1716, so it counts; 2400 x 1080 fails
// on shape at any size.
bool AdsManager::IsTablet()
{
    const Platform::Screen screen = Services().device.GetScreen();
    const auto longer = static_cast<float>(std::max(screen.width, screen.height));
    const auto shorter = static_cast<float>(std::min(screen.width, screen.height));
    return longer < 2 * shorter && std::hypot(longer, shorter) > 6.5f * screen.dotsPerInch;
}

void AdsManager::Load(AdFormat adFormat)
{
    AdFormatBase& format = GetAdFormatBase(adFormat);
    const Ref<AdsNetwork> network = format.adsNetwork();
    if (!network)
        Log(fmt::format("Not using {0}. Load cancelled", ToString(adFormat)), adFormat);
    else if (network->IsSDKInitialized())
        format.UpdateRequest();
    else
    {
        // Load may be called again before the SDK is ready; removing first leaves one
        // subscription, not one request per call.
        network->OnSDKInitialized.Remove(&format, &AdFormatBase::UpdateRequest);
        network->OnSDKInitialized.Add(&format, &AdFormatBase::UpdateRequest);
    }
}

void AdsManager::ShowBanner(bool collapsible)
{
    if (!_banner.isUsingFormat())
        Log(fmt::format("Not using {0}. Show cancelled", ToString(AdFormat::BANNER)), AdFormat::BANNER);
    else if (PhaseAllowsAds())
    {
        m_currentBanner = collapsible ? BannerType::COLLAPSIBLE : BannerType::NORMAL;
        _banner.Show();
    }
}

void AdsManager::HideBanner()
{
    if (PhaseAllowsAds())
        _banner.Hide();
}

void AdsManager::DestroyBanner()
{
    m_currentBanner = BannerType::NONE;
    if (PhaseAllowsAds())
        _banner.Free();
}

float AdsManager::GetBannerHeight() const
{
    return _banner.isUsingFormat() ? _banner.adsNetwork()->GetBannerHeight() : 0;
}

bool AdsManager::WillInterstitialBeShown() const
{
    // Counted from the last close, not the last show: after a close at 100 with a spacing of 30,
    // this holds only once the clock is past 130.
    const bool spacingPassed = TimeBetweenFullScreenAdShow() < Time::Real() - m_lastTimeFullScreenAdShown;
    // A load that was in flight when the format was removed may still have succeeded.
    return PhaseAllowsAds() && spacingPassed && _interstitial.loaded() && _interstitial.isUsingFormat();
}

void AdsManager::ShowInterstitial()
{
    if (WillInterstitialBeShown())
        _interstitial.Show();
}

void AdsManager::UpdateFullScreenAdShownTime()
{
    m_lastTimeFullScreenAdShown = Time::Real();
}

void AdsManager::ShowRewarded(std::function<void()> callback)
{
    m_rewardedCallback = std::move(callback);
    _rewarded.Show();
}

void AdsManager::ShowRewardedInterstitial(std::function<void()> callback)
{
    // Stored before the loaded check, so a request that shows nothing still replaces the earlier
    // callback.
    m_rewardedCallback = std::move(callback);
    if (_rewardedInterstitial.loaded())
        _rewardedInterstitial.Show();
}

void AdsManager::CallRewardedEarnedEvent(const AdReward& reward)
{
    // A copy, since the callback may ask for the next ad and so replace itself.
    if (const std::function<void()> callback = m_rewardedCallback)
        callback();
    OnRewardEarned.Raise();
    OnRewardAmountEarned.Raise(reward.label, reward.amount);
}

void AdsManager::OnApplicationPause(bool paused)
{
    Log::Info("[AdsManager.OnApplicationPause] {0}", paused ? "True" : "False");
    _phases.SetInBackground(paused);
    // The exchange is reached only on a return, so the first return clears the flag and is not
    // counted. With a frequency of 2, the second and fourth returns after it are due an ad.
    if (paused || std::exchange(m_appJustLaunchedPause, false))
        return;

    ++m_appClosedTimes;
    if (m_appOpenAdFrequency != 0 && m_appClosedTimes % m_appOpenAdFrequency == 0)
    {
        ShowAppOpenAd();
        // Cleared only after ShowAppOpenAd has read it, and only when an ad was due, so the mark
        // outlasts returns that are not due one.
        UnsetAppPausedInternally();
    }
}

void AdsManager::ShowAppOpenAd()
{
    if (!_appOpen.isUsingFormat())
        return;
    if (m_appPausedInternally)
        Log("App paused internally/intentionally. Show AppOpenAd cancelled", AdFormat::APP_OPEN);
    else if (PhaseAllowsAds())
        _appOpen.Show();
}

bool AdsManager::TryEnqueueRequest(AdFormatBase& format)
{
    if (!m_queueRequests)
        return false;
    const bool queued = ad_request_queue.TryEnqueue(format);
    Log::Info("[AdsManager.TryEnqueueRequest] {}", queued ? "TRUE" : "FALSE");
    return queued;
}

void AdsManager::AdOnPaidEvent(const AdCallbackInfo& info, const AdRevenueData& data)
{
    Log("[OnPaidEvent]:" + info.Display());
    OnPaidEvent.Raise(data);
}

void AdsManager::Log(const std::string& text, AdFormat context, bool toApplicationLog)
{
    if (toApplicationLog)
        Log::Write(Log::Level::Info, text);
    OnLogSent.Raise(text, context);
}
} // namespace Fennrook
