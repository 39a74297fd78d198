#pragma once

#include "packages/popups/Popup.h"
#include "packages/popups/remote/PopupConfigData.h"

namespace Fennrook
{
/// Registers a popup under a name and offers it at the moments that the remote document names for it. It registers
/// when it starts, so its object must be active while the popup is closed.
class RemoteConfigPopup : public Component
{
public:
    /// The names are the texts of the document and of the analytics event.
    enum class GameMoment
    {
        none = -1,
        start_app = 0,
        game_finish = 1,
        back_to_menu = 2,
        after_ad = 3,
        before_ad = 4,
        Count = 5,
    };

    Ref<Popup> popup() const { return _popup; }
    const std::string& popupName() const { return _popupName; }
    int priority() const { return _priority; }

    // Set by the scene.
    Ref<Popup> _popup;
    std::string _popupName;
    /// Higher is offered first; of several that are equal, only the first to qualify.
    int _priority = 0;

protected:
    void Start() override;
    void OnDestroy() override;
    /// The popup stays registered, but is offered no more.
    void UnsubscribeToEvents();

private:
    friend class RemoteConfigPopupsManager;

    void Register();
    void AddToShowListIfConditionsMet(GameMoment gameMoment);
    void SetLastMoment(GameMoment moment) { _lastMoment = moment; }
    void SendEvent();

    std::vector<Conditions> conditions;
    GameMoment _lastMoment = GameMoment::none;
};
} // namespace Fennrook
