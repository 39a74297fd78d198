#pragma once

#include "game/popups/PopUpBehaviour.h"
#include "game/popups/PopupGeneralReward.h"
#include "packages/foundation/Singleton.h"

#include <vector>

/// A scene's queue of game popups: each opens when the one before it has shrunk away.
class PopUpManager_Lettergrid : public FirstSingleton<PopUpManager_Lettergrid>
{
public:
    struct GeneralReward
    {
        ::ConsumableType ConsumableType = ::ConsumableType::coin;
        int Quantity = 0;
    };

    /// Raised whenever a game popup has finished closing, queued or not.
    static inline Event<> OnPopUpClosedEvent;

    /// Queues the popup, or opens it at once over whatever is there.
    void ShowPopUp(PopUpBehaviour& popUpToShow, bool showInmediate);
    /// For a popup to call when its window has shrunk away.
    void PopUpClosed(const PopUpBehaviour& popUpClosed);
    /// Despite its name, true when the queue is EMPTY.
    bool IsThereQueuedPopUps() const { return _PopUpsToShow.empty(); }

    void ShowSettingsPopup() { ShowPopUp(*_popUpSettings, false); }
    void ShowDailyLoginReward() { ShowPopUp(*popUpDailyLogin, false); }
    void ShowDailyGameModePopUp() { ShowPopUp(*_PopUpDailyGameMode, false); }
    void ShowCollectionsPopUp() { ShowPopUp(*_PopUpCollections, false); }
    void ShowExitPopup() { ShowPopUp(*_PopUpExit, false); }
    /// At most once a launch, and never after the player has rated or declined for good.
    void ShowPopUpRateReminder();
    /// Opens at once. `source` tells the analytics where the offer came from.
    void ShowRewardedCoinsAdPopup(const std::string& source);

    /// Reward popups lie above all others and are never queued. `OnClose` may be empty.
    void ShowPopupGeneralReward(ConsumableType consumableType, int quantity, std::function<void()> OnClose = {});
    /// Each one after the last has been claimed.
    void ShowPopupsGeneralReward(std::vector<GeneralReward> generalRewards);

    // Set by the scene, which leaves out the popups that it never shows.
    Ref<PopUpBehaviour> popUpDailyLogin;
    Ref<PopUpBehaviour> _popUpSettings;
    Ref<PopUpBehaviour> _popUpRewardedCoins;
    Ref<PopUpBehaviour> _PopUpRateReminder;
    Ref<PopUpBehaviour> _PopUpDailyGameMode;
    Ref<PopUpBehaviour> _PopUpCollections;
    Ref<PopUpBehaviour> _PopUpExit;
    Template<PopupGeneralReward> _PopUpGeneralReward;

private:
    struct Request
    {
        Ref<PopUpBehaviour> popUp;
        bool opened = false;
        /// Made while the popup was shrinking: the end of that earlier showing does not answer it.
        bool outlastsClose = false;
    };

    void ShowNextPopUp();

    /// The first is the one being shown, until it has shrunk away.
    std::vector<Request> _PopUpsToShow;
};
