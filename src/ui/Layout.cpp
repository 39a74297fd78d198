/*
 * Arranges children around their object's centre whenever the world's revision differs from the
 * one last arranged. The base class decides when; the subclasses compute centres and hand them to
 * PlaceCentre, skipping inactive children.
 */
#include "ui/Layout.h"

#include "engine/Runtime.h"

#include <algorithm>

int Layout::CountActiveChildren() const
{
    return static_cast<int>(std::ranges::count_if(Object().Children(), &GameObject::IsActive));
}

void Layout::PlaceCentre(GameObject& child, Vec2 centre)
{
    child.SetAnchors(Anchor::Centre);
    // A position refers to the pivot: with the pivot at the top edge, a child 40 high is
    // positioned 20 above its centre.
    child.SetPosition(centre + (child.Transform().pivot - 0.5f) * child.GetSize());
}

void Layout::LateUpdate()
{
    const World& world = Runtime::Current().world;
    if (_arrangedRevision == world.Revision())
        return;
    Arrange();
    // Read again after Arrange, whose own changes may have raised the revision; the earlier value
    // would then trigger another arrangement every frame.
    _arrangedRevision = world.Revision();
}

void LinearLayout::Arrange()
{
    const auto extent = [this](const GameObject& child) { return Length(child.GetSize() * _direction); };

    // There is one gap fewer than children. Widths 30 and 50 with spacing 10 total 90, which puts
    // the centres at -30 and 20.
    float total = -_spacing;
    for (const auto& child : Object().Children())
        total += child->IsActive() ? extent(*child) + _spacing : 0;

    float next = -total / 2;
    for (const auto& child : Object().Children())
    {
        if (!child->IsActive())
            continue;
        PlaceCentre(*child, _direction * (next + extent(*child) / 2));
        next += extent(*child) + _spacing;
    }
}

GridLayout::GridLayout(int columns, Vec2 cellSize, Vec2 spacing)
    : _columns(std::max(columns, 1)), _cellSize(cellSize), _spacing(spacing)
{
}

void GridLayout::SetColumns(int columns)
{
    Object().Change(_columns, std::max(columns, 1));
}

void GridLayout::Arrange()
{
    const int count = CountActiveChildren();
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = (count + _columns - 1) / _columns;
    const Vec2 pitch = _cellSize + _spacing;
    if (fitHeight)
        Object().SetSize({Object().GetSize().x, static_cast<float>(rows) * pitch.y + _spacing.y});

    int index = 0;
    for (const auto& child : Object().Children())
    {
        if (!child->IsActive())
            continue;
        const int row = index / _columns;
        const int inRow = centreLastRow ? std::min(count - row * _columns, _columns) : _columns;
        child->SetSize(_cellSize);
        // Counts in half pitches to stay in whole numbers: three columns give -2, 0 and 2, hence
        // -1, 0 and 1 pitches. The first row is the highest, as y points up.
        PlaceCentre(*child, pitch * Vec2{2 * (index % _columns) - (inRow - 1), (rows - 1) - 2 * row} / 2.0f);
        ++index;
    }
}
