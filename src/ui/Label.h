#pragma once

#include "ui/Graphic.h"
#include "ui/TextLayout.h"
#include "ui/paint/TextureCache.h"

/// UTF-8 text within its object's rectangle, with the markup of Markup.h.
class Label : public Graphic
{
public:
    explicit Label(std::string text = {}, const TextStyle& style = {});

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);
    /// The text as a reader sees it, without its tags.
    std::string GetPlainText() const;

    /// The style's colour is the one the label began with; see Graphic for the present one.
    const TextStyle& GetStyle() const { return _style; }
    void SetFontSize(float size);
    void SetMarkup(bool enabled);
    /// Runs down each line, over the label's colour.
    void SetGradient(const Gradient& gradient) { Object().Change(_gradient, gradient); }

    /// The text as it is set now, for its width and its size after shrinking.
    const TextLayout& GetLayout() { return LayoutFor(Object().LocalRect().Size()); }

private:
    /// One letter, ready to draw, in pixels from the label's middle.
    struct Quad
    {
        const Region* region;
        Rect rect;
        /// Where the letter's top and bottom lie on the gradient.
        Vec2 depth;
        const StyledLetter* letter;
    };

    void Paint(Painter& painter, const Rect& rect) override;
    void PrepareQuads(TextureCache& cache, int pixelsPerEm);
    void PaintPass(Painter& painter, const std::vector<Quad>& quads, Vec2 offset, const Color* flat) const;

    std::vector<StyledLetter> Parse() const;
    const TextLayout& LayoutFor(Vec2 room);
    void Reset();

    std::string _text;
    TextStyle _style;
    Gradient _gradient;

    TextLayout _layout;
    std::optional<Vec2> _layoutRoom;
    std::vector<Quad> _quads;
    std::vector<Quad> _outlineQuads;
    int _quadPixelsPerEm = 0;
    int _quadGeneration = 0;
};
