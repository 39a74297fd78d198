/*
 * Hands earned rewards to the manager, and renews app-open ads: with autoRefresh on, a load notes
 * its time and starts a routine that later replaces the ad.
 */
#include "packages/ads/core/formats/FullScreenFormats.h"

#include "engine/Time.h"
#include "packages/ads/core/AdsManager.h"

namespace Fennrook
{
void AdFormatWithReward::OnRewardEarnedEvent(const AdCallbackInfo& info, const AdReward& reward)
{
    LogCallback("OnRewardEarnedEvent", info);
    _manager.CallRewardedEarnedEvent(reward);
}

AdFormatAppOpen::AdFormatAppOpen(AdsManager& manager) : AdFormatBase(manager, AdFormat::APP_OPEN)
{
    OnLoaded.Add(this, &AdFormatAppOpen::UpdateLoadTime);
}

void AdFormatAppOpen::UpdateLoadTime()
{
    if (!autoRefresh)
        return;
    _loadTime = Time::UtcNow();
    _manager.StartRoutine(RefreshLoadedAd());
}

Routine AdFormatAppOpen::RefreshLoadedAd()
{
    if (!IsLoaded())
        co_return;

    // 4 times 3600 makes 14400 seconds. Free has to come first, since UpdateRequest does nothing
    // while an ad is loaded or showing.
    co_await RealSeconds(APP_OPEN_ADD_MAX_HOURS_LOADED * 3600);
    Free();
    UpdateRequest();
}
} // namespace Fennrook
