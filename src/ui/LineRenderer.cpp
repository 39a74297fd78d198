/*
 * Draws the band as one rounded rectangle along the x axis, turned and moved onto its points.
 */
#include "ui/LineRenderer.h"

#include "ui/paint/Painter.h"

void LineRenderer::Paint(Painter& painter, const Rect& /*rect*/)
{
    const float length = Length(_end - _start);
    // Coinciding points have no direction; the x axis stands in and avoids a division by zero.
    const Vec2 along = length > 1e-3f ? (_end - _start) / length : Vec2{1, 0};
    painter.SetTransform(painter.GetContext().toScreen * Affine{along, {-along.y, along.x}, _start});
    painter.Draw({Rect{Vec2{0}, {length, 0}}.Expanded(_width / 2), _width / 2, {GetColor(), GetColor()}});
}
