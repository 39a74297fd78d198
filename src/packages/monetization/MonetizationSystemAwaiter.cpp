/*
 * Polls two managers from a coroutine until both exist and are initialized, or until the time
 * limit has passed.
 */
#include "packages/monetization/MonetizationSystemAwaiter.h"

#include "engine/Time.h"
#include "packages/ads/core/AdsManager.h"
#include "packages/events/FirebaseManager.h"

namespace Fennrook::Monetization
{
namespace
{
bool AreAllSystemsInitilized()
{
    const auto ads = AdsManager::Instance();
    const auto analytics = FirebaseManager::Instance();
    return ads && analytics && ads->IsInitialized() && analytics->IsInitialized();
}
} // namespace

Routine MonetizationSystemAwaiter::CheckAllSystemsInitialized()
{
    const double startTime = Time::Real();
    co_await RealSeconds(_minWaitSeconds);
    while (!AreAllSystemsInitilized())
    {
        co_await RealSeconds(1);
        // The limit is tested before the managers are asked again, so if they become ready during
        // the wait that crosses it, the result is still a time-out.
        if (Time::Real() - startTime > _maxWaitSeconds)
        {
            OnTimeOut.Raise();
            co_return;
        }
    }
    OnAllSystemsInitialized.Raise();
}
} // namespace Fennrook::Monetization
