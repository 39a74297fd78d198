#pragma once

#include "ui/Graphic.h"

/// A straight band with round caps between two points of its object's own space.
class LineRenderer : public Graphic
{
public:
    Vec2 GetStart() const { return _start; }
    void SetStart(Vec2 point) { Object().Change(_start, point); }
    Vec2 GetEnd() const { return _end; }
    void SetEnd(Vec2 point) { Object().Change(_end, point); }
    float GetWidth() const { return _width; }
    void SetWidth(float width) { Object().Change(_width, width); }

private:
    void Paint(Painter& painter, const Rect& rect) override;

    Vec2 _start{0};
    Vec2 _end{0};
    float _width = 1;
};
