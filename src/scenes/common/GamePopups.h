#pragma once

#include "game/popups/PopUpBehaviour.h"
#include "scenes/widgets/PopupFrame.h"

namespace Scenes
{
/// Gives a popup its hidden canvas, its dimmer and its opening sound, and returns the canvas object. The window,
/// `tf_Window`, is left to the caller.
GameObject& AddPopupCanvas(PopUpBehaviour& popup);

/// As AddPopupCanvas, with the usual window: a card of that height with a title and a close button.
void AddPopupWindow(PopUpBehaviour& popup, float height, const Theme::Palette& palette, std::string titleCode);

/// A closed popup of class `T` in the usual window, to whose `tf_Window` the caller adds the content. The parent should
/// fill the screen.
template <class T = PopUpBehaviour>
T& AddGamePopup(GameObject& parent, std::string name, float height, const Theme::Palette& palette,
                std::string titleCode)
{
    T& popup = AddObject(parent, std::move(name)).Add<T>();
    AddPopupWindow(popup, height, palette, std::move(titleCode));
    return popup;
}

/// Moves a popup's window up for as long as a collapsible banner is on screen.
void KeepClearOfBanner(PopUpBehaviour& popup);

/// Puts the PopupManager, with its shared background, on an object that lives for the whole run.
void BuildPopupStack(GameObject& object);
} // namespace Scenes
