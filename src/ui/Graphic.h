#pragma once

#include "engine/Color.h"
#include "engine/GameObject.h"

class Painter;

/// The base of all that is drawn. A disabled graphic is neither drawn nor touched.
class Graphic : public Component
{
public:
    enum class HitShape
    {
        Rectangle,
        Ellipse,
    };

    explicit Graphic(Color color = {}) : _color(color) {}

    Color GetColor() const { return _color; }
    void SetColor(Color color) { Object().Change(_color, color); }
    float GetAlpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// A raycast target stops touches, however transparent it is. Nothing is one unless it is told to be.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }
    /// `padding` grows the area beyond the object's rectangle, or shrinks it.
    void SetHitArea(HitShape shape, float padding = 0);
    /// Both are in the object's own space.
    bool IsHit(Vec2 point, const Rect& rect) const;

private:
    friend class Stage;

    void Present(Presentation& presentation) final;
    virtual void Paint(Painter& painter, const Rect& rect) = 0;

    Color _color;
    bool _raycastTarget = false;
    HitShape _hitShape = HitShape::Rectangle;
    float _hitPadding = 0;
    /// The pixels per unit when this was last painted.
    float _lastDensity = 0;
};
