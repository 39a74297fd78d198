/*
 * Reports the offer's source when it is set and again when the ad is asked for, so SetSource has
 * to come before WatchRewarded.
 */
#include "game/popups/PopUpRewardedCoins.h"

#include "game/analytics/FirebaseEvents.h"
#include "game/popups/PopUpManager_Lettergrid.h"
#include "packages/ads/core/AdsManager.h"

void PopUpRewardedCoins::SetSource(std::string source)
{
    _source = std::move(source);
    if (auto events = FirebaseEvents::Instance())
        events->popup_coins_shown(_source);
}

void PopUpRewardedCoins::WatchRewarded()
{
    if (auto events = FirebaseEvents::Instance())
    {
        events->button_tap("watchAdCoins-popUpRewardedCoins");
        events->popup_coins_watched(_source);
    }
    if (auto ads = Fennrook::AdsManager::Instance())
        ads->ShowRewarded(Bind(this, &PopUpRewardedCoins::Reward));
}

void PopUpRewardedCoins::Reward()
{
    // Nothing is added to the balance here; the amount is handed to the reward popup, and only
    // then does this one close.
    PopUpManager_Lettergrid::Instance()->ShowPopupGeneralReward(ConsumableType::coin, _adReward);
    Close();
}
