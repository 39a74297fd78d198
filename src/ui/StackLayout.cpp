/*
 * Sizes an object from its active children, then places them about its centre with y pointing up,
 * either in one column or in centred rows of squares.
 */
#include "ui/StackLayout.h"

#include <algorithm>

void StackLayout::Arrange()
{
    const auto roomOf = [this](const GameObject& child) {
        return child.IsActive() ? (child.GetSize().y + _spacing) * std::max(child.GetScale(), 0.0f) : 0;
    };

    // The spacing lies between items, so a stack with none has only its top and bottom.
    float height = _top + _bottom - (CountActiveChildren() > 0 ? _spacing : 0);
    for (const auto& child : Object().Children())
    {
        // A child that fits itself to its own children must do so first.
        if (Layout* inner = child->Get<Layout>())
            inner->Arrange();
        height += roomOf(*child);
    }
    Object().SetSize({Object().GetSize().x, height});

    // Each child's room includes half a spacing above and below it, so the cursor starts half a
    // spacing above the first child. With top and bottom 10, spacing 4 and two children 20 high,
    // the height is 64, the cursor starts at 24 and the centres are 12 and -12.
    float next = height / 2 - _top + _spacing / 2;
    for (const auto& child : Object().Children())
    {
        PlaceCentre(*child, {0, next - roomOf(*child) / 2});
        next -= roomOf(*child);
    }
}

void PackedLayout::Arrange()
{
    const int count = CountActiveChildren();
    const float width = Object().GetSize().x;
    const auto perRow = [count](int rows) { return std::max((count + rows - 1) / rows, 1); };
    const auto sideWith = [&](int rows) {
        return std::min({_side, width / static_cast<float>(perRow(rows)), _maxHeight / static_cast<float>(rows)});
    };

    int rows = 1;
    // Another row must give strictly larger squares. For 5 children, width 300, side 100 and
    // maxHeight 300, one row gives 60, two give 100, and three also give 100, so two remain.
    for (int more = 2; more <= count; ++more)
        if (sideWith(more) > sideWith(rows))
            rows = more;
    const int columns = perRow(rows);
    const float side = sideWith(rows);
    Object().SetSize({width, side * static_cast<float>(rows)});

    int index = 0;
    for (const auto& child : Object().Children())
    {
        if (!child->IsActive())
            continue;
        const int row = index / columns;
        // A short last row is centred by its own count.
        const int inRow = std::min(count - row * columns, columns);
        child->SetSize(Vec2{side});
        PlaceCentre(*child, Vec2{2 * (index % columns) - (inRow - 1), (rows - 1) - 2 * row} * side / 2.0f);
        ++index;
    }
}
