/*
 * Makes the basic widgets, each as a new child object with one or more components. AddObject
 * places every one of them from a Spot, AddImage, AddBox and AddLabel add a single component, and
 * cards, ribbons, badges and bars are composed from those. Text given as a code goes through
 * Localize, which leaves the lookup to a SetText component.
 */
#include "scenes/widgets/Widgets.h"

#include "engine/Runtime.h"
#include "packages/localization/SetText.h"
#include "ui/Canvas.h"

namespace Scenes
{
GameObject& AddObject(GameObject& parent, std::string name, const Spot& spot)
{
    // With stretching anchors the size is added to the parent's, so 0 means just as large and a
    // negative size leaves a margin.
    return parent.AddChild(std::move(name)).Place(spot.anchors, spot.position, spot.size);
}

GameObject& AddLayer(GameObject& parent, std::string name, int sortingOrder)
{
    GameObject& layer = AddObject(parent, std::move(name));
    layer.Add<Canvas>(sortingOrder);
    // The canvas only sets the order; the raycaster lets touches be switched for this layer alone.
    layer.Add<Raycaster>();
    return layer;
}

GameObject& AddPlayArea(GameObject& parent)
{
    // The height of 0 is relative to the parent, while the width is a fixed number of units.
    return AddObject(parent, "PlayArea", {{0, 0}, {Runtime::REFERENCE_SIZE.x, 0}, Anchor::FullHeight});
}

Image& AddImage(GameObject& parent, std::string name, Sprite sprite, const Spot& spot, Color tint)
{
    Image& image = AddObject(parent, std::move(name), spot).Add<Image>(std::move(sprite));
    image.SetColor(tint);
    return image;
}

Image& AddBox(GameObject& parent, std::string name, const Box& box, const Spot& spot)
{
    return AddObject(parent, std::move(name), spot).Add<Image>(box);
}

Image& AddCard(GameObject& parent, std::string name, const Spot& spot)
{
    Image& card = AddBox(parent, std::move(name), Theme::Card(), spot);
    card.SetRaycastTarget(true);
    return card;
}

Image& AddDimmer(GameObject& parent, float alpha)
{
    // A little oversize keeps the soft edge off the screen.
    Image& dimmer = AddBox(parent, "Dimmer", Theme::Flat(Theme::NIGHT), Inside(-8, -8));
    dimmer.SetAlpha(alpha);
    return dimmer;
}

Label& AddLabel(GameObject& parent, std::string name, const TextStyle& style, const Spot& spot, std::string text)
{
    return AddObject(parent, std::move(name), spot).Add<Label>(std::move(text), style);
}

Label& Localize(Label& label, std::string textCode)
{
    // No component is added for an empty code, so text that the caller sets itself is not
    // replaced.
    if (!textCode.empty())
        label.Object().Add<Fennrook::SetText>().textCode = std::move(textCode);
    return label;
}

Label& AddText(GameObject& parent, std::string textCode, const TextStyle& style, const Spot& spot)
{
    return Localize(AddLabel(parent, "Text", style, spot), std::move(textCode));
}

Label& AddRibbon(GameObject& parent, const Theme::Palette& palette, const Spot& spot, std::string textCode)
{
    GameObject& ribbon = AddBox(parent, "Ribbon", Theme::Candy(palette, 40), spot).Object();
    // The margin of 12 at top and bottom and the shift of 6 leave 6 units free above the title and
    // 18 below. As 12 of those 18 are the lip, the title sits in the middle of the visible face.
    Spot face = Inside(36, Theme::LIP);
    face.position.y = Theme::LIP / 2;
    // The type follows the height, 66 units for a ribbon of 150, so the spot must give a real
    // height and not a stretching one.
    return Localize(AddLabel(ribbon, "Title", Theme::Light(spot.size.y * 0.44f), face), std::move(textCode));
}

Label& AddBadge(GameObject& parent, std::string name, const Spot& spot)
{
    Box disc = Theme::Flat(Theme::INK, Theme::ROUND);
    disc.outline = 4;
    GameObject& badge = AddBox(parent, std::move(name), disc, spot).Object();
    // The margins keep the count clear of the rim, which is 4 units wide.
    return AddLabel(badge, "Count", {.size = 34}, Inside(7, 4));
}

ProgressBar AddProgressBar(GameObject& parent, std::string name, const Theme::Palette& palette, const Spot& spot)
{
    GameObject& track = AddBox(parent, std::move(name), Theme::Flat(Theme::PAPER_EDGE, Theme::ROUND), spot).Object();
    Image& fill = AddBox(track, "Fill", {.radius = Theme::ROUND, .fill = {palette.top, palette.bottom}}, Inside());
    // An image starts out completely filled, so a new bar has to be emptied.
    fill.SetFill(0);
    return {fill, AddLabel(track, "Progress", Theme::Ink(38), Inside(16, 4))};
}
} // namespace Scenes
