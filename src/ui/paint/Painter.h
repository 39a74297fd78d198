#pragma once

#include "engine/Color.h"
#include "ui/DrawList.h"
#include "ui/paint/TextureCache.h"

#include <span>

/// A rectangle with round corners and smooth edges.
struct RoundRect
{
    Rect rect;
    /// More than half the shorter side makes a capsule.
    float radius = 0;
    Gradient fill;
    /// How far the edge fades, to either side.
    float blur = 0;
    /// Draws only a band this wide inside the edge.
    float stroke = 0;
    bool squareBottom = false;
};

/// Adds the shapes of one graphic after another to a draw list. Shapes are given in the graphic's own space.
class Painter
{
public:
    /// What the graphic being painted inherits from its place in the tree.
    struct Context
    {
        Affine toScreen;
        Rect clip;
        float alpha = 1;
        /// The pixels per unit to rasterise for.
        float density = 1;
    };

    Painter(DrawList& list, TextureCache& cache) : _list(list), _cache(cache) {}

    TextureCache& Cache() const { return _cache; }

    const Context& GetContext() const { return _context; }
    void SetContext(const Context& context) { _context = context; }
    void SetTransform(const Affine& toScreen) { _context.toScreen = toScreen; }

    /// Says that the next picture will differ although nothing is changed.
    void KeepAnimating() { _animating = true; }
    bool IsAnimating() const { return _animating; }

    void Draw(const RoundRect& shape);
    /// `part` is the piece of the region to show, as fractions from its bottom left.
    void Draw(const Region& region, const Rect& rect, Gradient color, const Rect& part = {Vec2{0}, Vec2{1}});
    /// Stretches the middle of the region and keeps its edges, which are `inset` of it and `border` units wide.
    void DrawSliced(const Region& region, const Rect& rect, Color color, Vec2 inset, float border);
    /// The sector that a hand sweeps clockwise from twelve in `turns` of a circle.
    void DrawSector(const Region& region, const Rect& rect, Color color, float turns);

private:
    /// A line of a grid: where it lies, and where in the texture.
    struct Cut
    {
        float at;
        float texture;
    };

    void DrawGrid(Platform::TextureId texture, std::span<const Cut> columns, std::span<const Cut> rows, Gradient color);
    int* AddIndices(Platform::TextureId texture, int count);
    DrawList::Rgba Pack(Color color) const;

    DrawList& _list;
    TextureCache& _cache;
    Context _context;
    bool _animating = false;
};
