/*
 * Turns shapes and texture regions into vertices, indices and batches of the draw list.
 * Rectangular shapes are described as column and row cuts and go through DrawGrid, while
 * DrawSector builds a fan of its own; both get their indices from AddIndices. The current context
 * supplies the transform, clip, alpha and density, so it must be set before anything is drawn.
 */
#include "ui/paint/Painter.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace
{
/// Rounds up to three significant bits, so that a shape that grows or shrinks does not need a corner of every size.
int CornerRadius(float pixels)
{
    constexpr int LARGEST = 256;
    const int radius = std::clamp(static_cast<int>(pixels + 0.99f), 1, LARGEST);
    // Radii up to 7 keep every size. Above that the step grows with the radius: 37.2 pixels become
    // 38, the step is 8, and the result is 40.
    const int step = 1 << std::max(static_cast<int>(std::bit_width(static_cast<unsigned>(radius))) - 3, 0);
    return (radius + step - 1) / step * step;
}

float Lerp(float from, float to, float t)
{
    return from + (to - from) * t;
}
} // namespace

void Painter::Draw(const RoundRect& shape)
{
    const Vec2 size = shape.rect.Size();
    if (size.x <= 0 || size.y <= 0 || (shape.fill.top.a <= 0 && shape.fill.bottom.a <= 0))
        return;

    // With a square bottom only the top corners need room, so the radius may use the full height.
    const float widest = std::min(size.x / 2, shape.squareBottom ? size.y : size.y / 2);
    // The corner bitmap has to hold the blur and the stroke, so the radius is at least as large as
    // either. The minimum of one pixel also keeps it above zero for the division below.
    const float radius = std::min(std::max({shape.radius, shape.blur, shape.stroke, 1 / _context.density}), widest);
    const int texels = CornerRadius(radius * _context.density);
    // The corner is drawn at the wanted radius although its bitmap was rounded up, so other
    // lengths must use the same ratio. A radius of 10 at density 3 gets 32 texels, or 3.2 per
    // unit, and a stroke of 2 becomes 6 texels.
    const float texelsPerUnit = static_cast<float>(texels) / radius;
    const auto inTexels = [&](float units) {
        return std::clamp(static_cast<int>(units * texelsPerUnit + 0.5f), 1, texels);
    };
    // Without a blur the margin is still one texel, which smooths the edge.
    const int margin = inTexels(shape.blur);
    const Region& corner = _cache.GetCorner(texels, margin, shape.stroke > 0 ? inTexels(shape.stroke) : 0);

    // The one corner is mirrored into all four, and its last row and column are stretched between them.
    const Vec2 edge = corner.uv.min;
    // This is the centre of the last texel, half a texel in from the region's end, so stretching
    // it does not blend in a neighbour.
    const Vec2 middle = corner.uv.max - corner.uv.Size() / corner.size / 2.0f;
    // The bitmap begins `margin` texels outside the outline, so the grid must reach out equally
    // far or the shape would come out too small.
    const float fringe = static_cast<float>(margin) / texelsPerUnit;
    const Rect outer = shape.rect.Expanded(fringe);
    const Rect inner = shape.rect.Expanded(-radius);
    const Cut columns[] = {
        {outer.min.x, edge.x}, {inner.min.x, middle.x}, {inner.max.x, middle.x}, {outer.max.x, edge.x}};
    const Cut round[] = {
        {outer.max.y, edge.y}, {inner.max.y, middle.y}, {inner.min.y, middle.y}, {outer.min.y, edge.y}};
    // The third row ends on the rectangle itself with the middle texel, which gives a hard,
    // straight bottom without a fringe.
    const Cut square[] = {round[0], round[1], {shape.rect.min.y, middle.y}};
    DrawGrid(corner.texture, columns, shape.squareBottom ? std::span<const Cut>(square) : round, shape.fill);
}

void Painter::Draw(const Region& region, const Rect& rect, Gradient color, const Rect& part)
{
    const Rect& uv = region.uv;
    const Cut columns[] = {{rect.min.x, Lerp(uv.min.x, uv.max.x, part.min.x)},
                           {rect.max.x, Lerp(uv.min.x, uv.max.x, part.max.x)}};
    // `part` selects the share of the region that fills the whole of `rect`. It counts upwards
    // while uv counts downwards, so a part.min.y of 0 picks uv.max.y.
    const Cut rows[] = {{rect.max.y, Lerp(uv.max.y, uv.min.y, part.max.y)},
                        {rect.min.y, Lerp(uv.max.y, uv.min.y, part.min.y)}};
    DrawGrid(region.texture, columns, rows, color);
}

void Painter::DrawSliced(const Region& region, const Rect& rect, Color color, Vec2 inset, float border)
{
    // Limiting the border to half of each side keeps opposite cuts from crossing: a border of 20
    // in a rectangle 30 high becomes 15.
    const Rect inner = rect.Expanded(-std::min({border, rect.Size().x / 2, rect.Size().y / 2}));
    const Rect& uv = region.uv;
    const Rect middle{uv.min + uv.Size() * inset, uv.max - uv.Size() * inset};
    const Cut columns[] = {
        {rect.min.x, uv.min.x}, {inner.min.x, middle.min.x}, {inner.max.x, middle.max.x}, {rect.max.x, uv.max.x}};
    const Cut rows[] = {
        {rect.max.y, uv.min.y}, {inner.max.y, middle.min.y}, {inner.min.y, middle.max.y}, {rect.min.y, uv.max.y}};
    DrawGrid(region.texture, columns, rows, {color, color});
}

void Painter::DrawSector(const Region& region, const Rect& rect, Color color, float turns)
{
    const auto addVertex = [&, packed = Pack(color)](Vec2 fromCentre) {
        const Vec2 uv = region.uv.Centre() + region.uv.Size() * Vec2{fromCentre.x, -fromCentre.y} / 2.0f;
        _list.vertices.push_back(
            {_context.toScreen.Apply(rect.Centre() + rect.Size() * fromCentre / 2.0f), packed, uv});
    };

    // Eighths of a turn meet the rectangle at its corners and in the middle of its sides.
    const int centre = static_cast<int>(_list.vertices.size());
    // The last wedge may be narrower than an eighth. For 0.3 turns there are three wedges, with
    // hands at 0, 45, 90 and 108 degrees from the top.
    const int wedges = static_cast<int>(std::ceil(turns * 8));
    addVertex(Vec2{0});
    for (int i = 0; i <= wedges; ++i)
    {
        const Vec2 hand = Direction(90 - std::min(45.0f * static_cast<float>(i), 360 * turns));
        // Dividing by the larger component moves the hand from the circle to the square's outline,
        // so the diagonal (0.71, 0.71) becomes the corner (1, 1).
        addVertex(hand / std::max(std::abs(hand.x), std::abs(hand.y)));
    }
    for (int i = 1; i <= wedges; ++i)
        std::ranges::copy(std::initializer_list<int>{centre, centre + i, centre + i + 1},
                          AddIndices(region.texture, 3));
}

void Painter::DrawGrid(Platform::TextureId texture, std::span<const Cut> columns, std::span<const Cut> rows,
                       Gradient color)
{
    const int first = static_cast<int>(_list.vertices.size());
    const int width = static_cast<int>(columns.size());
    const int height = static_cast<int>(rows.size());
    const Affine toScreen = _context.toScreen;
    const bool plain = color.top == color.bottom;
    const DrawList::Rgba topColor = Pack(color.top);

    for (const Cut& row : rows)
    {
        // Runs from 0 in the top row to 1 in the bottom one, so rows must be given from top to
        // bottom. Colours are mixed per row and interpolated between rows.
        const float depth = (rows.front().at - row.at) / (rows.front().at - rows.back().at);
        const DrawList::Rgba packed = plain ? topColor : Pack(Mix(color.top, color.bottom, depth));
        for (const Cut& column : columns)
            _list.vertices.push_back({toScreen.Apply(Vec2{column.at, row.at}), packed, {column.texture, row.texture}});
    }

    // The pointer is good only until the indices grow again, so all of this grid's indices are
    // reserved at once.
    int* index = AddIndices(texture, (width - 1) * (height - 1) * 6);
    for (int row = 0; row + 1 < height; ++row)
    {
        for (int column = 0; column + 1 < width; ++column, index += 6)
        {
            const int topLeft = first + row * width + column;
            index[0] = topLeft;
            index[1] = index[3] = topLeft + 1;
            index[2] = index[5] = topLeft + width;
            index[4] = topLeft + width + 1;
        }
    }
}

int* Painter::AddIndices(Platform::TextureId texture, int count)
{
    const std::size_t first = _list.indices.size();
    // Only the last batch can be extended, because joining an earlier one would change what is
    // painted over what.
    if (_list.batches.empty() || _list.batches.back().texture != texture || _list.batches.back().clip != _context.clip)
        _list.batches.push_back({texture, _context.clip, static_cast<int>(first), 0});
    _list.batches.back().indexCount += count;
    _list.indices.resize(first + count);
    return &_list.indices[first];
}

DrawList::Rgba Painter::Pack(Color color) const
{
    // Eases overshoot, so any channel may be out of range; written this way, a NaN gives 0 as well.
    const auto unit = [](float value) { return value > 0 ? std::min(value, 1.0f) : 0; };
    // Colours are premultiplied: red 0.5 at alpha 0.5 is stored as 64, with 128 for alpha, which
    // is what channel(1) yields.
    const float alpha = unit(color.a * _context.alpha) * 255;
    const auto channel = [&](float value) { return static_cast<std::uint8_t>(unit(value) * alpha + 0.5f); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}
