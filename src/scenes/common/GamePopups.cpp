/*
 * Assembles popups from the outside in: a hidden canvas with a dimmer, then the framed window,
 * recorded in `tf_Window`. KeepClearOfBanner reads that window, so it must come after the window
 * is made. BuildPopupStack stands apart from these and prepares the manager with one background
 * for all popups.
 */
#include "scenes/common/GamePopups.h"

#include "game/player/Sounds.h"
#include "packages/popups/CollapsibleBannerPopupAdapter.h"
#include "packages/popups/PopupManager.h"

namespace Scenes
{
GameObject& AddPopupCanvas(PopUpBehaviour& popup)
{
    GameObject& layer = AddLayer(popup.Object(), "Canvas", 0);
    // Only the layer is switched off, not the popup's own object, which carries the component.
    layer.SetActive(false);

    popup._screenName = popup.Object().GetName();
    popup._canvas = layer.Get<Canvas>();
    popup._raycaster = layer.Get<Raycaster>();
    popup.img_Background = AddDimmer(layer, 0);
    popup.OnOpen.Add(&popup, [] { Lettergrid::PlaySound("Audio/Effects/popup"); });
    return layer;
}

void AddPopupWindow(PopUpBehaviour& popup, float height, const Theme::Palette& palette, std::string titleCode)
{
    GameObject& window = AddPopupFrame(AddPopupCanvas(popup), height, palette, std::move(titleCode)).window;
    popup.tf_Window = window;
    AddCloseButton(window).onClick.Add(&popup, &PopUpBehaviour::Close);
}

void KeepClearOfBanner(PopUpBehaviour& popup)
{
    GameObject& window = *popup.tf_Window;
    auto& adapter = popup.Object().Add<Fennrook::CollapsibleBannerPopupAdapter>();
    adapter.popup = popup;
    adapter.panel = window;
    // Both rectangles are taken from the window as it is now, so it needs its final place and size
    // before this call. Only the position differs between them.
    adapter.normalPanelRect = {window.GetPosition(), window.GetSize()};
    adapter.collapsedPanelRect = {{0, 260}, window.GetSize()};
}

void BuildPopupStack(GameObject& object)
{
    // Every popup brings its own dimmer, so the shared background is clear and only catches what misses the window.
    GameObject& background = AddLayer(object.Fill(), "PopupBackground", 0);
    background.Add<Image>().SetRaycastTarget(true);

    auto& stack = object.Add<Fennrook::PopupManager>();
    stack.screenEventName = "screen_view";
    stack.screenParameterName = "screen_name";
    stack.popupBackgroundCanvas = background.Get<Canvas>();
    stack.popupBackgroundRaycaster = background.Get<Raycaster>();
    stack.buttonBackground = background.Add<Button>();
}
} // namespace Scenes
