/*
 * Decides whether a graphic is touched and queues it for painting while it is active and enabled.
 */
#include "ui/Graphic.h"

#include "ui/Presentation.h"

void Graphic::SetHitArea(HitShape shape, float padding)
{
    _raycastTarget = true;
    _hitShape = shape;
    _hitPadding = padding;
}

bool Graphic::IsHit(Vec2 point, const Rect& rect) const
{
    const Rect area = rect.Expanded(_hitPadding);
    if (!_raycastTarget || !area.Contains(point))
        return false;
    // Dividing by the size turns the ellipse into a circle of radius 0.5. In an area of 200 by
    // 100, a point 80 across and 30 up gives (0.4, 0.3), of length 0.5, just on the edge.
    return _hitShape == HitShape::Rectangle || Length((point - area.Centre()) / area.Size()) <= 0.5f;
}

void Graphic::Present(Presentation& presentation)
{
    if (IsActiveAndEnabled())
        presentation.items.push_back({this});
}
