/*
 * Supplies the plane geometry for layout: rectangles, and maps made of two axes and an origin.
 * Nothing here changes its inputs or keeps state.
 */
#include "engine/Geometry.h"

#include <glm/common.hpp>

#include <cmath>
#include <numbers>

Rect Rect::Intersection(const Rect& other) const
{
    const Vec2 low = glm::max(min, other.min);
    // Rectangles that don't meet give an empty one, not a negative size: 0..2 and 5..6 on one axis
    // become 5..5.
    return {low, glm::max(low, glm::min(max, other.max))};
}

Affine Affine::Compose(Vec2 position, float degrees, float scale)
{
    const Vec2 axis = (degrees == 0 ? Vec2{1, 0} : Direction(degrees)) * scale;
    return {axis, {-axis.y, axis.x}, position};
}

Rect Affine::Apply(const Rect& rect) const
{
    const Vec2 size = rect.Size();
    // Absolute values add up both axes' reach: a 2 by 2 square turned 45 degrees becomes about
    // 2.83 wide.
    return Rect::Around(Apply(rect.Centre()), glm::abs(xAxis) * size.x + glm::abs(yAxis) * size.y);
}

Affine Affine::Inverse() const
{
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0)
        return {Vec2{0}, Vec2{0}, Vec2{0}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    // inverse.origin is still zero here, so Apply uses the axes alone.
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

float Affine::Scale() const
{
    return Length(xAxis);
}

float Length(Vec2 vector)
{
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

Vec2 Direction(float degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    return {std::cos(radians), std::sin(radians)};
}
