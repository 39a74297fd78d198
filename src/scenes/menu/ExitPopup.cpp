/*
 * Builds the menu's exit popup, and binds the button that the shared exit window returns to
 * closing the app.
 */
#include "game/popups/PopUpExit.h"
#include "scenes/common/ExitWindow.h"
#include "scenes/menu/MenuPopups.h"
#include "scenes/widgets/Widgets.h"

namespace Scenes
{
PopUpExit& AddExitPopup(GameObject& parent)
{
    auto& popup = AddObject(parent, "ExitPopup").Add<PopUpExit>();
    AddExitWindow(popup).onClick.Add(&popup, &PopUpExit::CloseApp);
    return popup;
}
} // namespace Scenes
