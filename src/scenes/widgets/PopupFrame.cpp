/*
 * Composes a popup's window from a card and a ribbon, and returns the window for content and the
 * label for its title; the close button is added separately.
 */
#include "scenes/widgets/PopupFrame.h"

namespace Scenes
{
PopupFrame AddPopupFrame(GameObject& parent, float height, const Theme::Palette& palette, std::string titleCode)
{
    GameObject& window = AddCard(parent, "Window", {{0, -20}, {PopupFrame::WIDTH, height}}).Object();
    Label& title = AddRibbon(window, palette, {{0, -6}, {640, 150}, Anchor::Top}, std::move(titleCode));
    // The label's parent is the ribbon. It stands 150 / 2 - 6 = 69 units above the card, where the
    // card catches no touches.
    title.Object().Parent()->Get<Image>()->SetRaycastTarget(true);
    return {window, title};
}

Button& AddCloseButton(GameObject& window)
{
    return AddIconButton(window, "CloseButton", Theme::RED, "Art/Icons/close",
                         {{-36, -30}, {100, 108}, Anchor::TopRight})
        .button;
}
} // namespace Scenes
