#pragma once

#include "scenes/widgets/Theme.h"
#include "ui/Label.h"

/// The ready-made pieces from which every screen is composed. Each Add function makes a child of `parent` and returns
/// the part of it that a caller goes on with; Object() leads back from there.
namespace Scenes
{
/// Where a widget goes: its middle, counted from an anchor of its parent, and its size.
struct Spot
{
    Vec2 position{0};
    Vec2 size{0};
    Anchors anchors = Anchor::Centre;
};

/// All of the parent, less a margin at the sides and at top and bottom.
inline Spot Inside(float sides = 0, float ends = 0)
{
    return {Vec2{0}, {-2 * sides, -2 * ends}, Anchor::Fill};
}

GameObject& AddObject(GameObject& parent, std::string name, const Spot& spot = Inside());
/// A screen-filling canvas with its own raycaster.
GameObject& AddLayer(GameObject& parent, std::string name, int sortingOrder);
/// As wide as the reference, as tall as its parent, and centred: where a screen's content goes.
GameObject& AddPlayArea(GameObject& parent);

Image& AddImage(GameObject& parent, std::string name, Sprite sprite, const Spot& spot, Color tint = {});
Image& AddBox(GameObject& parent, std::string name, const Box& box, const Spot& spot);
/// A card, which catches the touches that fall on it.
Image& AddCard(GameObject& parent, std::string name, const Spot& spot);
/// Covers the parent with the night colour at that opacity, and catches no touches.
Image& AddDimmer(GameObject& parent, float alpha);

Label& AddLabel(GameObject& parent, std::string name, const TextStyle& style, const Spot& spot, std::string text = {});
/// Makes a label show the text of a code, in whatever the language is. An empty code leaves it to its component.
Label& Localize(Label& label, std::string textCode);
Label& AddText(GameObject& parent, std::string textCode, const TextStyle& style, const Spot& spot);

/// A title plate; returns its label.
Label& AddRibbon(GameObject& parent, const Theme::Palette& palette, const Spot& spot, std::string textCode = {});
/// A dark disc with a white rim for a count; returns its label, whose parent is the whole badge.
Label& AddBadge(GameObject& parent, std::string name, const Spot& spot);

struct ProgressBar
{
    Image& fill;
    Label& label;
};
ProgressBar AddProgressBar(GameObject& parent, std::string name, const Theme::Palette& palette, const Spot& spot);
} // namespace Scenes
