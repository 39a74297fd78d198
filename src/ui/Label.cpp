/*
 * Draws a string as one textured quad per visible letter, with an optional shadow, outline,
 * gradient and wiggle. Results are cached in two stages: the layout, valid for one room size, and
 * the quads, valid for one raster size and one generation of the texture cache. The setters here
 * drop the layout through Reset, and a new layout in turn voids the quads, so Paint has to fetch
 * the layout before it looks at them. Quads point into both the layout and the texture cache and
 * must not outlive either.
 */
#include "ui/Label.h"

#include "engine/Application.h"
#include "engine/Time.h"
#include "platform/Font.h"
#include "rules/Letters.h"
#include "ui/paint/Painter.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace
{
constexpr int LARGEST_PIXELS_PER_EM = 400;

/// In ems.
Vec2 Wiggle(int letterIndex)
{
    // Neighbours are 0.8 radians apart, so the motion runs along the text as a wave, up to 0.07 em
    // high.
    const double phase = Time::Now() * 7 + letterIndex * 0.8;
    return {0.02 * std::cos(phase * 1.3), 0.07 * std::sin(phase)};
}
} // namespace

Label::Label(std::string text, const TextStyle& style) : Graphic(style.color), _text(std::move(text)), _style(style) {}

void Label::SetText(std::string_view text)
{
    if (_text == text)
        return;
    _text = text;
    Reset();
}

std::string Label::GetPlainText() const
{
    std::u32string codes;
    for (const StyledLetter& letter : Parse())
        codes += letter.code;
    return Rules::Encode(codes);
}

void Label::SetFontSize(float size)
{
    _style.size = size;
    Reset();
}

void Label::SetMarkup(bool enabled)
{
    _style.markup = enabled;
    Reset();
}

void Label::Paint(Painter& painter, const Rect& rect)
{
    // Has to come first: it fills _layout and may zero _quadPixelsPerEm, which is tested below.
    const float size = LayoutFor(rect.Size()).size;
    if (_layout.letters.empty() || size <= 0)
        return;

    const Painter::Context& context = painter.GetContext();
    // Rounds to whole pixels: size 30 at density 1.5 gives 45. Text beyond the upper limit is
    // rasterised at the limit and stretched by the transform. The lower limit of 1 leaves 0 free
    // to mark stale quads.
    const int pixelsPerEm = std::clamp(static_cast<int>(size * context.density + 0.5f), 1, LARGEST_PIXELS_PER_EM);
    if (pixelsPerEm != _quadPixelsPerEm || painter.Cache().Generation() != _quadGeneration)
        PrepareQuads(painter.Cache(), pixelsPerEm);

    // Upright text of just the size it was rasterised for is laid pixel on pixel, which is what keeps it crisp.
    const float pixelsPerUnit = static_cast<float>(pixelsPerEm) / size;
    Affine toScreen = context.toScreen * Affine::Compose(rect.Centre(), 0, 1 / pixelsPerUnit);
    // The second test allows about half a pixel of error across one em: at 40 pixels per em a
    // scale of 1.01 is off by 0.4 and snaps, while 1.02 is off by 0.8 and keeps its exact
    // transform.
    if (std::abs(toScreen.xAxis.y) < 1e-4f && std::abs(toScreen.xAxis.x - 1) * static_cast<float>(pixelsPerEm) < 0.51f)
        toScreen = {{1, 0}, {0, -1}, glm::round(toScreen.origin)};
    painter.SetTransform(toScreen);

    const Color shadow = _style.shadowColor.WithAlpha(_style.shadowColor.a * GetAlpha());
    // Rounding up keeps the shadow on whole pixels and makes even a drop of 0.3 pixels a visible
    // one.
    const Vec2 drop{0, -std::ceil(_style.shadowDrop * pixelsPerUnit)};
    // An outline doubles as the shadow, in the same colour, and moves by only half the drop.
    // Either is painted before the letters so that they cover it.
    if (_style.outline > 0)
        PaintPass(painter, _outlineQuads, glm::floor(drop / 2.0f), &shadow);
    else if (_style.shadowDrop > 0)
        PaintPass(painter, _quads, drop, &shadow);
    PaintPass(painter, _quads, Vec2{0}, nullptr);
}

void Label::PrepareQuads(TextureCache& cache, int pixelsPerEm)
{
    _quadPixelsPerEm = pixelsPerEm;
    _quadGeneration = cache.Generation();
    _quads.clear();
    _outlineQuads.clear();

    const float capHeight = Services().font.CapHeight() * static_cast<float>(pixelsPerEm);
    const float pixelsPerUnit = static_cast<float>(pixelsPerEm) / _layout.size;
    // On whole pixels small letters would stand unevenly, so they are rasterised for their place within one.
    const float placesPerPixel = pixelsPerEm < 24 ? 4 : pixelsPerEm < 48 ? 2 : 1;
    for (const TextLayout::Placed& placed : _layout.letters)
    {
        // At 20 pixels per em a pen at 10.3 becomes 10.25: the quad sits at 10 and the glyph is
        // rasterised 0.25 to the right. Each glyph thus needs at most four variants.
        const float x = std::round(placed.pen.x * pixelsPerUnit * placesPerPixel) / placesPerPixel;
        const Vec2 pen{std::floor(x), std::round(placed.pen.y * pixelsPerUnit)};
        const auto addQuad = [&](std::vector<Quad>& quads, float outline) {
            const TextureCache::Glyph& glyph = cache.GetGlyph(placed.letter.code, pixelsPerEm, x - pen.x, outline);
            const Vec2 extent = glyph.region.size;
            if (extent.x <= 0)
                return;
            const Vec2 topLeft = pen + glyph.bearing;
            // 0 lies at capital height and 1 at the pen's height. With capitals of 30 pixels, a
            // glyph from 30 down to -6 gives 0 and 1.2, and the latter is clamped to 1.
            const Vec2 depth = 1.0f - Vec2{glyph.bearing.y, glyph.bearing.y - extent.y} / capHeight;
            quads.push_back({&glyph.region,
                             {topLeft - Vec2{0, extent.y}, topLeft + Vec2{extent.x, 0}},
                             glm::clamp(depth, 0.0f, 1.0f),
                             &placed.letter});
        };
        addQuad(_quads, 0);
        if (_style.outline > 0)
            addQuad(_outlineQuads, _style.outline * pixelsPerUnit);
    }
}

void Label::PaintPass(Painter& painter, const std::vector<Quad>& quads, Vec2 offset, const Color* flat) const
{
    const bool graded = !flat && _gradient != Gradient{};
    int index = 0;
    for (const Quad& quad : quads)
    {
        Rect rect = quad.rect.Moved(offset);
        if (quad.letter->wiggles)
        {
            // The index counts wiggling quads only and restarts with each pass. Wiggle answers in
            // ems, while quads are in raster pixels.
            rect = rect.Moved(Wiggle(index++) * static_cast<float>(_quadPixelsPerEm));
            painter.KeepAnimating();
        }

        const auto& tagged = quad.letter->color;
        // A flat colour beats a tag, and a tag beats the label's colour. Tagged letters still take
        // the label's alpha, so they fade along with it.
        const Color color = flat ? *flat : tagged ? tagged->WithAlpha(tagged->a * GetAlpha()) : GetColor();
        const auto at = [&](float depth) {
            return graded ? color * Mix(_gradient.top, _gradient.bottom, depth) : color;
        };
        painter.Draw(*quad.region, rect, {at(quad.depth[0]), at(quad.depth[1])});
    }
}

std::vector<StyledLetter> Label::Parse() const
{
    return _style.markup ? ParseMarkup(_text) : ParsePlainText(_text);
}

const TextLayout& Label::LayoutFor(Vec2 room)
{
    if (_layoutRoom != room)
    {
        _layoutRoom = room;
        _layout = LayOutText(Parse(), _style, room, Services().font);
        // The old quads point at letters of the replaced layout. No raster size is ever 0, so the
        // next Paint must rebuild them.
        _quadPixelsPerEm = 0;
    }
    return _layout;
}

void Label::Reset()
{
    // An empty room equals no size, so the next LayoutFor parses and lays out again.
    _layoutRoom.reset();
    Object().Invalidate();
}
