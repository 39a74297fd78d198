/*
 * Handles clicks that lead out of the game; without an ads manager the link or the rating still
 * goes ahead, only without the notice to it.
 */
#include "packages/monetization/OutboundButtons.h"

#include "engine/Application.h"
#include "packages/ads/core/AdsManager.h"
#include "packages/rate/RateNativo.h"
#include "platform/Device.h"

namespace Fennrook
{
void LinkButton::OnClick()
{
    if (const auto ads = AdsManager::Instance())
        ads->SetAppPausedInternally();
    Services().device.OpenUrl(url);
}

void RateButton::ClickRate()
{
    if (const auto ads = AdsManager::Instance())
        ads->SetAppPausedInternally();
    if (const auto rating = RateNativo::Instance())
        rating->Rate();
}
} // namespace Fennrook
