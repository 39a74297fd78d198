#pragma once

#include "engine/GameObject.h"

/// Positions the active children of its object, centred on it, before every frame in which something has changed.
/// It owns their anchors and positions: to move one of them, move a child of it.
class Layout : public Component
{
public:
    /// For callers that need the positions before the frame ends.
    virtual void Arrange() = 0;

protected:
    int CountActiveChildren() const;
    static void PlaceCentre(GameObject& child, Vec2 centre);

private:
    void LateUpdate() final;

    std::uint64_t _arrangedRevision = 0;
};

/// Children side by side along one axis, each as large as it is.
class LinearLayout : public Layout
{
public:
    void Arrange() override;

protected:
    LinearLayout(Vec2 direction, float spacing) : _direction(direction), _spacing(spacing) {}

private:
    Vec2 _direction;
    float _spacing;
};

class RowLayout : public LinearLayout
{
public:
    explicit RowLayout(float spacing = 0) : LinearLayout({1, 0}, spacing) {}
};

class ColumnLayout : public LinearLayout
{
public:
    explicit ColumnLayout(float spacing = 0) : LinearLayout({0, -1}, spacing) {}
};

/// Children in rows of a fixed number of equal cells, from the top left.
class GridLayout : public Layout
{
public:
    GridLayout(int columns, Vec2 cellSize, Vec2 spacing = Vec2{0});

    void SetColumns(int columns);
    void SetCellSize(Vec2 size) { Object().Change(_cellSize, size); }
    void SetSpacing(Vec2 spacing) { Object().Change(_spacing, spacing); }
    void Arrange() override;

    /// Centres a last row that is not full.
    bool centreLastRow = false;
    /// Makes the object as tall as its rows, as the content of a scrolling area wants.
    bool fitHeight = false;

private:
    int _columns;
    Vec2 _cellSize;
    Vec2 _spacing;
};
