/*
 * Paints a sprite or, without one, a box built up from shapes, back to front. Paint skips what has
 * no area or no fill and picks the path; a sprite is then sliced, cut to a sector, or fitted and
 * cropped. The setters only store values and mark the object as changed.
 */
#include "ui/Image.h"

#include "ui/paint/Painter.h"

#include <algorithm>

void Image::SetBox(const Box& box)
{
    _box = box;
    Object().Invalidate();
}

void Image::SetFill(float fill)
{
    // Written so that a NaN also ends up as 0.
    Object().Change(_fill, fill > 0 ? std::min(fill, 1.0f) : 0.0f);
}

void Image::Paint(Painter& painter, const Rect& rect)
{
    if (_fill <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0)
        return;
    if (_sprite)
        PaintSprite(painter, rect);
    else if (_box)
        PaintBox(painter, rect);
}

void Image::PaintSprite(Painter& painter, Rect rect) const
{
    const Color tint = GetColor();
    const float density = painter.GetContext().density;
    const Vec2 natural = painter.Cache().NaturalSize(_sprite);
    if (_slice.x > 0)
    {
        // Asks for the sprite at the scale of its border. If 32 pixels are to be 16 units wide, a
        // sprite 96 wide is requested at 48 times the density. Fit and fill play no part here.
        const Region& region = painter.Cache().GetSprite(_sprite, natural.x * _slice.y / _slice.x * density);
        painter.DrawSliced(region, rect, tint, _slice.x / natural, _slice.y);
        return;
    }

    // For a sprite of 200 by 100 in a square of 100, zoom is (0.5, 1). Contain takes the smaller
    // and draws 100 by 50; Cover divides by the larger and shows the middle half of the width.
    const Vec2 zoom = rect.Size() / natural;
    Rect part{Vec2{0}, Vec2{1}};
    if (_fit == Fit::Contain)
        rect = Rect::Around(rect.Centre(), natural * std::min(zoom.x, zoom.y));
    else if (_fit == Fit::Cover)
        part = Rect::Around(Vec2{0.5f}, zoom / std::max(zoom.x, zoom.y));

    // Under Cover only a part is visible, so the width is scaled up to that of the whole sprite,
    // or it would be blurred.
    const Region& region = painter.Cache().GetSprite(_sprite, rect.Size().x / part.Size().x * density);
    if (_fill < 1 && _fillMethod == FillMethod::Radial)
    {
        painter.DrawSector(region, rect, tint, _fill);
        return;
    }
    // Rectangle and part are cut by the same share, so the picture is uncovered and not squeezed.
    rect.max.x = rect.min.x + rect.Size().x * _fill;
    part.max.x = part.min.x + part.Size().x * _fill;
    painter.Draw(region, rect, {tint, tint}, part);
}

void Image::PaintBox(Painter& painter, Rect rect) const
{
    const Box& box = *_box;
    const auto tinted = [tint = GetColor()](Color top, Color bottom) { return Gradient{top * tint, bottom * tint}; };
    const auto plain = [&](Color color) { return tinted(color, color); };

    rect.max.x = rect.min.x + rect.Size().x * _fill;
    // With a lip of 12 and a sink of 8, the top drops by 8 and the face begins 4 above the bottom
    // instead of 12, so it moves down without changing height.
    rect.max.y -= _sink;
    const Rect face{{rect.min.x, rect.min.y + std::max(box.lip - _sink, 0.0f)}, rect.max};
    // A radius of half the height makes round ends; with a square bottom only the top corners are
    // round and may use all of it.
    const float radius = std::min(box.radius, face.Size().y / (box.squareBottom ? 1.0f : 2.0f));

    painter.Draw({rect.Moved({0, -box.shadowDrop}), radius, plain(box.shadowColor), box.shadowBlur});
    // The lip stops short of the top, where it would darken the face's soft edge.
    if (box.lip > 0)
        painter.Draw({{rect.min, rect.max - Vec2{0, box.lip / 2}}, radius, plain(box.lipColor)});
    painter.Draw({face, radius, tinted(box.fill.top, box.fill.bottom), 0, 0, box.squareBottom});
    if (box.gloss > 0)
    {
        const float height = std::min(face.Size().y * 0.2f, 30.0f);
        const Vec2 inset{std::max(radius * 0.62f, 12.0f), height * 0.3f};
        const Rect band{{face.min.x + inset.x, face.max.y - inset.y - height}, face.max - inset};
        // Takes the image's opacity but not its colour, so the highlight stays white on a tinted
        // box.
        const Color shine = Color{}.WithAlpha(box.gloss * GetAlpha());
        painter.Draw({band, height, {shine, shine.WithAlpha(shine.a * 0.6f)}});
    }
    if (box.outline > 0)
        painter.Draw({face, radius, plain(box.outlineColor), 0, box.outline});
}
