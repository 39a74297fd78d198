/*
 * Builds the question whether to leave on a popup that the caller supplies, and a ready-made panel
 * that uses it. The stay button closes the popup, but the quit button is returned without a
 * handler, so the caller has to connect it.
 */
#include "scenes/common/ExitWindow.h"

#include "packages/popups/ExitPanel.h"
#include "scenes/common/GamePopups.h"

namespace Scenes
{
Button& AddExitWindow(PopUpBehaviour& popup)
{
    // This sets `tf_Window`, so it must run before the next line reads it.
    AddPopupWindow(popup, 860, Theme::VIOLET, "leaveTitle");
    GameObject& window = *popup.tf_Window;

    AddImage(window, "Door", "Art/Items/door", {{0, -280}, {320, 320}, Anchor::Top});
    AddText(window, "leaveMessage", Theme::Paragraph(), {{0, -535}, {700, 140}, Anchor::Top});
    AddButton(window, "StayButton", Theme::GREEN, {{212, 136}, {396, 144}, Anchor::Bottom}, "leaveStay")
        .button.onClick.Add(&popup, &PopUpBehaviour::Close);
    return AddButton(window, "QuitButton", Theme::RED, {{-212, 136}, {396, 144}, Anchor::Bottom}, "leaveQuit").button;
}

void AddExitPanel(GameObject& root)
{
    GameObject& object = AddObject(root, "ExitPanel");
    auto& popup = object.Add<PopUpBehaviour>();
    auto& panel = object.Add<Fennrook::ExitPanel>();
    panel._popup = popup;
    panel.exitButton = AddExitWindow(popup);
}
} // namespace Scenes
