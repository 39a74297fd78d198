#pragma once

#include "scenes/widgets/Widgets.h"
#include "ui/Toggle.h"

namespace Scenes
{
/// Makes any object a button that clicks when pressed, with a touch target no smaller than a finger.
Button& MakeButton(GameObject& object);
Toggle& MakeToggle(GameObject& object);

/// A raised button with nothing on it: what is added to its `content` sinks with its `face`.
Button& AddBlankButton(GameObject& parent, std::string name, const Box& box, const Spot& spot);

struct TextButton
{
    Button& button;
    Label& label;
};
/// A capsule with a caption, and an icon before it if one is given.
TextButton AddButton(GameObject& parent, std::string name, const Theme::Palette& palette, const Spot& spot,
                     std::string textCode = {}, Sprite icon = {});

struct IconButton
{
    Button& button;
    Image& icon;
};
/// A rounded square with a white glyph.
IconButton AddIconButton(GameObject& parent, std::string name, const Theme::Palette& palette, Sprite icon,
                         const Spot& spot);

/// Turns a raised button slate grey for as long as it is not interactable.
void GreyWhileUnusable(Button& button);
} // namespace Scenes
