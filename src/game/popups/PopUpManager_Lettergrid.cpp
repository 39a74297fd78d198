/*
 * Shows queued popups one at a time; the head of the queue keeps its place while it shows.
 * ShowPopUp opens a request at once if it is alone, and otherwise PopUpClosed gets to it after the
 * earlier ones. Popups opened immediately bypass the queue but report their close all the same.
 * Rewards are separate instances, chained by their close callbacks.
 */
#include "game/popups/PopUpManager_Lettergrid.h"

#include "engine/Log.h"
#include "game/player/DataAcces.h"
#include "game/popups/PopUpRewardedCoins.h"

void PopUpManager_Lettergrid::ShowPopUp(PopUpBehaviour& popUpToShow, bool showInmediate)
{
    if (showInmediate)
    {
        popUpToShow.Open();
        return;
    }
    _PopUpsToShow.push_back({.popUp = popUpToShow, .outlastsClose = popUpToShow.IsShrinking()});
    if (_PopUpsToShow.size() == 1)
        ShowNextPopUp();
}

void PopUpManager_Lettergrid::PopUpClosed(const PopUpBehaviour& popUpClosed)
{
    OnPopUpClosedEvent.Raise();

    // Say A is queued behind B while A's immediate showing shrinks: that close leaves the request
    // in place. Had A been queued before it began to shrink, the close would answer the request
    // and remove it.
    const auto answered = std::ranges::find_if(_PopUpsToShow, [&popUpClosed](const Request& request) {
        return request.popUp == &popUpClosed && (request.opened || !request.outlastsClose);
    });
    if (answered != _PopUpsToShow.end())
        _PopUpsToShow.erase(answered);
    ShowNextPopUp();
}

void PopUpManager_Lettergrid::ShowNextPopUp()
{
    // A head that has had its turn may be on its way out, and must not be called back.
    if (!_PopUpsToShow.empty() && !std::exchange(_PopUpsToShow.front().opened, true))
        _PopUpsToShow.front().popUp->Open();
}

void PopUpManager_Lettergrid::ShowPopUpRateReminder()
{
    if (!DataAcces::CanShowRate())
        return;
    // Marked before queueing, so that a second call adds no second request while the first still
    // waits.
    DataAcces::RatedIsShown();
    Log::Info("Can show rate");
    ShowPopUp(*_PopUpRateReminder, false);
}

void PopUpManager_Lettergrid::ShowRewardedCoinsAdPopup(const std::string& source)
{
    if (auto* offer = _popUpRewardedCoins->Object().Get<PopUpRewardedCoins>())
        offer->SetSource(source);
    ShowPopUp(*_popUpRewardedCoins, true);
}

void PopUpManager_Lettergrid::ShowPopupGeneralReward(ConsumableType consumableType, int quantity,
                                                     std::function<void()> OnClose)
{
    Instantiate(_PopUpGeneralReward).Init(consumableType, quantity, std::move(OnClose));
}

void PopUpManager_Lettergrid::ShowPopupsGeneralReward(std::vector<GeneralReward> generalRewards)
{
    if (generalRewards.empty())
        return;
    const GeneralReward first = generalRewards.front();
    generalRewards.erase(generalRewards.begin());
    // The callback owns the remaining rewards. Three rewards lead to calls with 3, 2, 1 and 0
    // entries, and the empty list ends the chain.
    ShowPopupGeneralReward(first.ConsumableType, first.Quantity,
                           Bind(this, [this, rest = std::move(generalRewards)] { ShowPopupsGeneralReward(rest); }));
}
