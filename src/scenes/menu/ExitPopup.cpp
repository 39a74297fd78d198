#include "game/popups/PopUpExit.h"
#include "scenes/common/GamePopups.h"
#include "scenes/menu/MenuPopups.h"

namespace Scenes
{
PopUpExit& AddExitPopup(GameObject& parent)
{
    auto& popup = AddGamePopup<PopUpExit>(parent, "ExitPopup", 860, Theme::VIOLET, "leaveTitle");
    GameObject& window = *popup.tf_Window;

    AddImage(window, "Door", "Art/Items/door", {{0, -280}, {320, 320}, Anchor::Top});
    AddText(window, "leaveMessage", Theme::Paragraph(), {{0, -535}, {700, 140}, Anchor::Top});
    AddButton(window, "QuitButton", Theme::RED, {{-212, 136}, {396, 144}, Anchor::Bottom}, "leaveQuit")
        .button.onClick.Add(&popup, &PopUpExit::CloseApp);
    AddButton(window, "StayButton", Theme::GREEN, {{212, 136}, {396, 144}, Anchor::Bottom}, "leaveStay")
        .button.onClick.Add(&popup, &PopUpExit::Close);
    return popup;
}
} // namespace Scenes
