#pragma once

#include <glm/ext/vector_float2.hpp>

using Vec2 = glm::vec2;

/// An upright rectangle, y up.
struct Rect
{
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) / 2.0f; }
    Rect Expanded(float margin) const { return {min - margin, max + margin}; }
    Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    Rect Intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// A map from one plane to another that keeps straight lines straight.
struct Affine
{
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    /// Scales, then turns anticlockwise by `degrees`, then moves.
    static Affine Compose(Vec2 position, float degrees, float scale);

    Vec2 Apply(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
    /// The smallest upright rectangle around the mapped corners.
    Rect Apply(const Rect& rect) const;
    /// A map that flattens the plane has no inverse; this then maps everything to zero.
    Affine Inverse() const;
    float Scale() const;

    /// The map that applies `inner` first.
    Affine operator*(const Affine& inner) const
    {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                Apply(inner.origin)};
    }
};

float Length(Vec2 vector);
/// The unit vector that lies `degrees` anticlockwise of the x axis.
Vec2 Direction(float degrees);
