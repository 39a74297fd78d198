#pragma once

#include "game/popups/PopUpBehaviour.h"
#include "ui/Button.h"

namespace Scenes
{
/// Gives a popup the window that asks whether to leave the game, and returns its "QuitButton". The other buttons close
/// the popup.
Button& AddExitWindow(PopUpBehaviour& popup);

/// Lets the back key bring up that window, in a scene that has no popup queue.
void AddExitPanel(GameObject& root);
} // namespace Scenes
