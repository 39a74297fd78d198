#pragma once

#include "ui/Layout.h"

/// Children one below the other, in an object that is made as tall as they are. A child takes room in proportion to
/// its scale, so the stack grows smoothly with one that pops in.
class StackLayout : public Layout
{
public:
    StackLayout(float top, float spacing, float bottom) : _top(top), _spacing(spacing), _bottom(bottom) {}

    void Arrange() override;

private:
    float _top;
    float _spacing;
    float _bottom;
};

/// Any number of square children in rows as wide as the object, which is made as tall as the rows. The squares shrink
/// from `side` when they would need more than `maxHeight`, and the rows are kept about equally long.
class PackedLayout : public Layout
{
public:
    PackedLayout(float side, float maxHeight) : _side(side), _maxHeight(maxHeight) {}

    void Arrange() override;

private:
    float _side;
    float _maxHeight;
};
