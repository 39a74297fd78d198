#pragma once

#include "ui/Graphic.h"
#include "ui/Sprite.h"

#include <optional>

/// A drawn surface, sharp at any size: the stuff of cards, buttons and bars. The shadow lies outside the object's
/// rectangle and everything else inside.
struct Box
{
    /// More than half the shorter side makes a capsule.
    float radius = 0;
    Gradient fill;
    bool squareBottom = false;

    /// The edge that shows below the face, as if the box were seen from a little above.
    float lip = 0;
    Color lipColor;
    /// The opacity of a white highlight along the top.
    float gloss = 0;

    float outline = 0;
    Color outlineColor;

    float shadowBlur = 0;
    float shadowDrop = 0;
    Color shadowColor = Color::Clear();
};

/// Shows a sprite or, while it has none, its box, tinted by its colour. With neither it is an invisible area that can
/// still catch touches.
class Image : public Graphic
{
public:
    enum class Fit
    {
        Stretch,
        /// Keeps the proportions and shows all of the sprite.
        Contain,
        /// Keeps the proportions and fills all of the rectangle.
        Cover,
    };

    enum class FillMethod
    {
        /// From the left.
        Horizontal,
        /// Clockwise from twelve; for sprites.
        Radial,
    };

    Image() = default;
    explicit Image(Sprite sprite, Fit fit = Fit::Contain) : _sprite(std::move(sprite)), _fit(fit) {}
    explicit Image(const Box& box) : _box(box) {}

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(const Sprite& sprite) { Object().Change(_sprite, sprite); }
    void SetFit(Fit fit) { Object().Change(_fit, fit); }
    /// Keeps the sprite's outer `pixels` unstretched, `units` wide.
    void SetNineSlice(float pixels, float units) { Object().Change(_slice, {pixels, units}); }

    const std::optional<Box>& GetBox() const { return _box; }
    void SetBox(const Box& box);
    /// Pushes the box's face this far down into its lip.
    void SetSink(float units) { Object().Change(_sink, units); }

    /// How much of it shows, from 0 to 1.
    float GetFill() const { return _fill; }
    void SetFill(float fill);
    void SetFillMethod(FillMethod method) { Object().Change(_fillMethod, method); }

private:
    void Paint(Painter& painter, const Rect& rect) override;
    void PaintSprite(Painter& painter, Rect rect) const;
    void PaintBox(Painter& painter, Rect rect) const;

    Sprite _sprite;
    Fit _fit = Fit::Contain;
    Vec2 _slice{0};
    std::optional<Box> _box;
    float _sink = 0;
    float _fill = 1;
    FillMethod _fillMethod = FillMethod::Horizontal;
};
