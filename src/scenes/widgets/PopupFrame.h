#pragma once

#include "scenes/widgets/Buttons.h"

namespace Scenes
{
/// A card in the middle of its parent, with a ribbon over its top edge.
struct PopupFrame
{
    /// Content anchored to the top of the window begins this far down.
    static constexpr float CONTENT_TOP = 120;
    static constexpr float WIDTH = 920;

    GameObject& window;
    Label& title;
};

PopupFrame AddPopupFrame(GameObject& parent, float height, const Theme::Palette& palette, std::string titleCode = {});

/// The red "CloseButton" on a window's top right corner.
Button& AddCloseButton(GameObject& window);
} // namespace Scenes
