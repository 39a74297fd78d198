#pragma once

#include "packages/popups/PopupManager.h"

/// A screen-filling canvas with a raycaster and something to touch.
inline GameObject& AddTouchLayer(GameObject& parent, std::string name)
{
    GameObject& layer = parent.AddChild(std::move(name)).Fill();
    layer.Add<Canvas>();
    layer.Add<Raycaster>();
    layer.Add<Image>().SetRaycastTarget(true);
    return layer;
}

/// A popup stack that survives scene loads. Its background is named "Background".
inline Fennrook::PopupManager& AddTestPopupStack()
{
    GameObject& background = AddTouchLayer(SceneRoot(), "Background");
    background.KeepAcrossScenes();
    auto& stack = background.Add<Fennrook::PopupManager>();
    stack.popupBackgroundCanvas = background.Get<Canvas>();
    stack.popupBackgroundRaycaster = background.Get<Raycaster>();
    stack.buttonBackground = background.Add<Button>();
    return stack;
}

/// A popup without a look, whose screen name is its name.
template <class T = Fennrook::Popup>
T& AddTestPopup(const std::string& name)
{
    GameObject& object = SceneRoot().AddChild(name);
    GameObject& canvas = object.AddChild("Canvas");
    T& popup = object.Add<T>();
    popup._screenName = name;
    popup._canvas = canvas.Add<Canvas>();
    popup._raycaster = canvas.Add<Raycaster>();
    return popup;
}
