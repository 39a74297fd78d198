/*
 * Builds the window that asks whether to quit, and hands its popup and buttons to an ExitPanel. No
 * click is bound here.
 */
#include "scenes/launch/ExitPanelPopup.h"

#include "packages/popups/ExitPanel.h"
#include "scenes/common/GamePopups.h"

void Scenes::AddExitPanel(GameObject& root)
{
    auto& popup = AddGamePopup(root, "ExitPanel", 700, Theme::VIOLET, "leaveTitle");
    GameObject& window = *popup.tf_Window;
    AddImage(window, "Door", "Art/Items/door", {{0, -280}, {320, 320}, Anchor::Top});

    auto& panel = popup.Object().Add<Fennrook::ExitPanel>();
    panel._popup = popup;
    // The two buttons are 396 wide and centred 212 either side of the middle, which leaves 28
    // between them.
    panel.exitButton =
        AddButton(window, "QuitButton", Theme::RED, {{-212, 136}, {396, 144}, Anchor::Bottom}, "leaveQuit").button;
    panel.closeButtons = {
        AddButton(window, "StayButton", Theme::GREEN, {{212, 136}, {396, 144}, Anchor::Bottom}, "leaveStay").button};
}
