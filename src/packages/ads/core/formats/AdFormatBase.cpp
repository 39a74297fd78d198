/*
 * Runs the cycle of load, show and retry for one ad format on whichever adapter is set. A request
 * starts its load at once or waits in the manager's queue, which starts it later through
 * QueueCreate. A load ends with a loaded or failed callback, a time-out that is handled as a
 * failure, or Free. All of these pass through EndRequest and then advance the queue, so that the
 * next format gets its turn. A failure also schedules a new request.
 */
#include "packages/ads/core/formats/AdFormatBase.h"

#include "engine/Log.h"
#include "packages/ads/core/AdsManager.h"

namespace Fennrook
{
namespace
{
/// One format's share of the adapter's interface.
struct Operations
{
    bool (AdsNetwork::*hasFormat)() const;
    bool (AdsNetwork::*isLoaded)() const;
    void (AdsNetwork::*show)();
    void (AdsNetwork::*create)();
    void (AdsNetwork::*destroy)();
};

const Operations& OperationsOf(AdFormat format)
{
    using N = AdsNetwork;
    // Indexed by the value of the format, so the rows must keep the order of AdFormat, and a
    // format without a row must not be passed in.
    static constexpr Operations BY_FORMAT[AD_FORMAT_COUNT] = {
        {&N::HasBannerFormat, &N::IsBannerAdLoaded, &N::SystemShowBanner, &N::SystemCreateBanner,
         &N::SystemDestroyBanner},
        {&N::HasInterstitialFormat, &N::IsInterstitialAdLoaded, &N::SystemShowInterstitial,
         &N::SystemCreateInterstitial, &N::SystemDestroyInterstitial},
        {&N::HasRewardedFormat, &N::IsRewardedAdLoaded, &N::SystemShowRewarded, &N::SystemCreateRewarded,
         &N::SystemDestroyRewarded},
        {&N::HasRewardedInterstitialFormat, &N::IsRewardedInterstitialAdLoaded, &N::SystemShowRewardedInterstitial,
         &N::SystemCreateRewardedInterstitial, &N::SystemDestroyRewardedInterstitial},
        {&N::HasAppOpenFormat, &N::IsAppOpenAdLoaded, &N::SystemShowAppOpenAd, &N::SystemCreateAppOpenAd,
         &N::SystemDestroyAppOpenAd},
    };
    return BY_FORMAT[static_cast<int>(format)];
}
} // namespace

bool AdFormatBase::HasFormat() const
{
    return _adsNetwork && std::invoke(OperationsOf(_format).hasFormat, *_adsNetwork);
}

bool AdFormatBase::IsLoaded() const
{
    return _adsNetwork && std::invoke(OperationsOf(_format).isLoaded, *_adsNetwork);
}

void AdFormatBase::UpdateRequest()
{
    if (!_adsNetwork || _showing || _requested)
        return;
    if (IsLoaded())
    {
        LogCancellation("is already loaded. UpdateRequest cancelled");
        return;
    }

    Log::Info("[AdFormatBase.UpdateRequest] Requested {0}", ToString(_format));
    // When the queue takes the request, the load starts later; otherwise it starts here. Either
    // way the format counts as requested, which stops a second request.
    if (!_manager.TryEnqueueRequest(*this))
        Create();
    _requested = true;
}

bool AdFormatBase::Show()
{
    if (!_adsNetwork || !_adsNetwork->IsSDKInitialized())
        return false;
    if (_showing)
    {
        LogCancellation("already being shown. Show ad cancelled");
        return true;
    }
    if (!IsLoaded())
    {
        LogCancellation("not loaded. Show ad cancelled");
        return false;
    }

    // Set before the adapter is called, so that a failure reported during the call can still clear
    // it.
    _showing = true;
    std::invoke(OperationsOf(_format).show, *_adsNetwork);
    return true;
}

void AdFormatBase::Free()
{
    if (!_adsNetwork)
        return;
    _showing = false;
    // Stops the time-out before the ad goes; otherwise it would later report a failure for a load
    // that was given up.
    EndRequest(false);
    Destroy();
    // The load that the queue waits for may have been this one.
    _manager.AdvanceRequestQueue();
}

void AdFormatBase::OnLoadedEvent(const AdCallbackInfo& info)
{
    LogCallback("OnLoadedEvent", info);
    // The request ends before the event is raised, so listeners already see the format as loaded
    // and no longer requested.
    EndRequest(true);
    ResetAdLoadRetryDelay();
    OnLoaded.Raise();
    _manager.AdvanceRequestQueue();
}

void AdFormatBase::OnLoadFailedEvent(const AdCallbackInfo& info)
{
    // Comes before the log line, which states the new delay.
    IncreaseAdLoadRetryDelay(1);
    LogCallback("OnLoadFailedEvent", info, fmt::format("\nNext load attempt in {} seconds...", _retryDelay));
    EndRequest(false);
    OnLoadFailed.Raise();
    _manager.AdvanceRequestQueue();
    _manager.StartRoutine(DelayedRequest());
}

void AdFormatBase::OnShowEvent(const AdCallbackInfo& info)
{
    LogCallback("OnShowEvent", info);
    _manager.SetAppPausedInternally();
    _showing = true;
    _loaded = false;
    OnShown.Raise();
}

void AdFormatBase::OnShowFailedEvent(const AdCallbackInfo& info)
{
    LogCallback("OnShowFailedEvent", info);
    _showing = false;
    _loaded = false;
}

void AdFormatBase::OnImpressionEvent(const AdCallbackInfo& info)
{
    LogCallback("OnImpressionEvent", info);
    OnImpression.Raise();
}

void AdFormatBase::OnClosedEvent(const AdCallbackInfo& info)
{
    LogCallback("OnClosedEvent", info);
    // Cleared before the event, because UpdateRequest ignores a format that is showing and a
    // listener may want to ask for the next ad.
    _showing = false;
    OnClosed.Raise();
}

void AdFormatBase::OnClickEvent(const AdCallbackInfo& info)
{
    LogCallback("OnClickEvent", info);
    _manager.SetAppPausedInternally();
    OnClicked.Raise();
}

void AdFormatBase::Create()
{
    std::invoke(OperationsOf(_format).create, *_adsNetwork);
    // An adapter that does not serve the format will never report, and trying again would not change that.
    if (HasFormat())
        _loadTimeOut = _manager.StartRoutine(TimeOutLoad());
}

void AdFormatBase::QueueCreate()
{
    // Free may have ended the request, or the adapter may have been taken away, while it waited in
    // the queue.
    if (_requested && _adsNetwork)
        Create();
}

void AdFormatBase::Destroy()
{
    std::invoke(OperationsOf(_format).destroy, *_adsNetwork);
}

void AdFormatBase::EndRequest(bool loaded)
{
    _loadTimeOut.Stop();
    _requested = false;
    _loaded = loaded;
}

Routine AdFormatBase::TimeOutLoad()
{
    co_await RealSeconds(LOAD_TIME_OUT);
    // The adapter can be removed during the wait, and everything below needs one.
    if (!_adsNetwork)
        co_return;

    // A banner that is still loading reads as loaded and would cancel the retry. Not the virtual Destroy: the game
    // wants that banner as much as it did.
    AdFormatBase::Destroy();
    OnLoadFailedEvent({.type = _adsNetwork->NetworkName(), .error = "The load timed out"});
}

Routine AdFormatBase::DelayedRequest()
{
    co_await RealSeconds(_retryDelay);
    // Goes through the usual checks again, so nothing is loaded twice if an ad was requested or
    // loaded during the wait.
    UpdateRequest();
}

void AdFormatBase::IncreaseAdLoadRetryDelay(int increaseAmount)
{
    _retryAttemps += increaseAmount;
    // Doubles with each failure up to 64 seconds: the first failures wait 2, 4, 8, 16, 32 and 64.
    // The cap also keeps the shift within the range of an int.
    _retryDelay = static_cast<float>(1 << std::min(_retryAttemps, 6));
}

void AdFormatBase::ResetAdLoadRetryDelay()
{
    _retryDelay = 2;
    // Starts at 1, not 0, so the first failure after a successful load raises the count to 2 and
    // waits 4 seconds.
    _retryAttemps = 1;
}

void AdFormatBase::LogCallback(std::string_view callback, const AdCallbackInfo& info, std::string_view more) const
{
    _manager.Log(fmt::format("[{}.{}]{}{}", ToString(_format), callback, info.Display(), more), _format);
}

void AdFormatBase::LogCancellation(std::string_view reason) const
{
    _manager.Log(fmt::format("{} {}", ToString(_format), reason), _format);
}
} // namespace Fennrook
