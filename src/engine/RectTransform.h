#pragma once

#include "engine/Geometry.h"

/// Two points of the parent's rectangle, as fractions from its bottom left. Where they differ the child stretches.
struct Anchors
{
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    bool operator==(const Anchors&) const = default;
};

namespace Anchor
{
inline constexpr Anchors Centre{{0.5f, 0.5f}, {0.5f, 0.5f}};
inline constexpr Anchors Top{{0.5f, 1}, {0.5f, 1}};
inline constexpr Anchors Bottom{{0.5f, 0}, {0.5f, 0}};
inline constexpr Anchors Left{{0, 0.5f}, {0, 0.5f}};
inline constexpr Anchors Right{{1, 0.5f}, {1, 0.5f}};
inline constexpr Anchors TopLeft{{0, 1}, {0, 1}};
inline constexpr Anchors TopRight{{1, 1}, {1, 1}};
inline constexpr Anchors BottomLeft{{0, 0}, {0, 0}};
inline constexpr Anchors BottomRight{{1, 0}, {1, 0}};
inline constexpr Anchors TopEdge{{0, 1}, {1, 1}};
inline constexpr Anchors BottomEdge{{0, 0}, {1, 0}};
inline constexpr Anchors FullWidth{{0, 0.5f}, {1, 0.5f}};
inline constexpr Anchors FullHeight{{0.5f, 0}, {0.5f, 1}};
inline constexpr Anchors Fill{{0, 0}, {1, 1}};
} // namespace Anchor

/// Where an object lies within its parent, in reference units with y up. An object's own space has its origin at its
/// pivot, about which it also scales and turns.
struct RectTransform
{
    Anchors anchors;
    Vec2 pivot{0.5f};
    /// Of the pivot, from the anchors.
    Vec2 position{0};
    /// Added to the span between the anchors.
    Vec2 size{0};
    float scale = 1;
    /// Degrees anticlockwise.
    float rotation = 0;

    /// The object's rectangle in its own space.
    Rect LocalRect(const Rect& parent) const
    {
        const Vec2 extent = parent.Size() * (anchors.max - anchors.min) + size;
        return {-pivot * extent, (1.0f - pivot) * extent};
    }

    /// The point of the parent's space from which `position` counts.
    Vec2 AnchorPoint(const Rect& parent) const
    {
        return parent.min + parent.Size() * (anchors.min + (anchors.max - anchors.min) * pivot);
    }

    Affine ToParent(const Rect& parent) const
    {
        return Affine::Compose(AnchorPoint(parent) + position, rotation, scale);
    }
};
