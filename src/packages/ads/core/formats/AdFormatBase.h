#pragma once

#include "packages/ads/core/AdFormat.h"
#include "packages/ads/core/AdRecords.h"
#include "packages/ads/core/AdsNetwork.h"

namespace Fennrook
{
class AdsManager;

/// The state of one ad format: idle, requested, loaded, showing. It turns its adapter's callbacks into events, and
/// retries a failed load for ever with a growing delay. Without an adapter it ignores every request.
class AdFormatBase : public Tracked
{
public:
    /// A load that has not reported after this many seconds of real time has failed.
    static constexpr float LOAD_TIME_OUT = 60;

    AdFormat format() const { return _format; }
    Ref<AdsNetwork> adsNetwork() const { return _adsNetwork; }
    bool isUsingFormat() const { return static_cast<bool>(_adsNetwork); }
    /// Whether the adapter serves this format.
    bool HasFormat() const;

    bool showing() const { return _showing; }
    /// The last load succeeded, and the ad has been neither shown nor destroyed since.
    bool loaded() const { return _loaded; }
    /// A load is in flight or waits in the manager's queue.
    bool requested() const { return _requested; }
    /// A load is in flight, and its result will come or time out.
    bool loading() const { return _loadTimeOut.IsRunning(); }

    /// Asks for a load, unless an ad is requested, loaded or showing.
    void UpdateRequest();
    /// True when the ad is shown now or was showing already. Never requests a load.
    bool Show();
    /// Destroys the ad, whatever its state.
    void Free();

    // The adapter's callbacks.
    void OnLoadedEvent(const AdCallbackInfo& info);
    void OnLoadFailedEvent(const AdCallbackInfo& info);
    void OnShowEvent(const AdCallbackInfo& info);
    /// Raises nothing and requests nothing.
    void OnShowFailedEvent(const AdCallbackInfo& info);
    void OnImpressionEvent(const AdCallbackInfo& info);
    void OnClosedEvent(const AdCallbackInfo& info);
    void OnClickEvent(const AdCallbackInfo& info);

    Event<> OnLoaded;
    Event<> OnLoadFailed;
    Event<> OnShown;
    Event<> OnClosed;
    Event<> OnClicked;
    Event<> OnImpression;

protected:
    AdFormatBase(AdsManager& manager, AdFormat format) : _manager(manager), _format(format) {}
    virtual ~AdFormatBase() = default;

    /// Whether the adapter holds an ad that can be shown.
    bool IsLoaded() const;
    virtual void Destroy();
    void LogCallback(std::string_view callback, const AdCallbackInfo& info, std::string_view more = {}) const;

    AdsManager& _manager;
    bool _showing = false;

private:
    friend class AdsManager;
    friend class AdRequestQueue;

    void SetAdsNetwork(Ref<AdsNetwork> network) { _adsNetwork = std::move(network); }
    void Create();
    void QueueCreate();
    void EndRequest(bool loaded);
    Routine TimeOutLoad();
    Routine DelayedRequest();
    void IncreaseAdLoadRetryDelay(int increaseAmount);
    void ResetAdLoadRetryDelay();
    void LogCancellation(std::string_view reason) const;

    AdFormat _format;
    Ref<AdsNetwork> _adsNetwork;
    bool _loaded = false;
    bool _requested = false;
    RoutineHandle _loadTimeOut;
    float _retryDelay = 2;
    int _retryAttemps = 0;
};
} // namespace Fennrook
