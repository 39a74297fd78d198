#pragma once

#include "engine/GameObject.h"
#include "ui/PointerHandler.h"

/// Shows a taller content through its object's rectangle, moved up and down by drag, fling and wheel.
class ScrollArea : public DragHandler
{
public:
    /// Makes `viewport` a clipped scrolling area and returns it. Fill its Content and give that a height.
    static ScrollArea& Create(GameObject& viewport);

    GameObject& Content() const { return *_content; }
    /// Units from the top, kept within the content.
    void ScrollTo(float offset);

private:
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override { _dragging = false; }
    void OnWheel(float notches) override;
    void OnDisable() override;
    void Update() override;

    Ref<GameObject> _content;
    bool _dragging = false;
    float _draggedThisFrame = 0;
    float _speed = 0;
};
