#include "packages/ads/core/AppOpenAdLoading.h"

#include "engine/Time.h"
#include "packages/ads/core/AdsManager.h"

namespace Fennrook
{
void AppOpenAdLoading::Start()
{
    m_StopApp.Raise();
    m_InitApp.Raise();
}

void AppOpenAdLoading::CoverUntilAdIsOver()
{
    if (!_covering.IsRunning())
        _covering = StartRoutine(Cover());
}

Routine AppOpenAdLoading::Cover()
{
    const auto ads = AdsManager::Instance();
    const double deadline = Time::Now() + m_maxTimeInSeconds;
    m_cover->SetActive(true);

    if (ads->appOpen().loaded())
        co_await Seconds(1);
    else
        co_await Until([&] { return ads->appOpen().loaded() || Time::Now() >= deadline; });

    if (ads->appOpen().loaded())
        ads->ShowAppOpenAd();
    // Not its close event: an ad that is refused, or fails to show, never raises one.
    co_await Until([&] { return !ads->appOpen().showing(); });

    m_cover->SetActive(false);
    m_InitApp.Raise();
}
} // namespace Fennrook
