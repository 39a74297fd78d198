#pragma once

#include "engine/Input.h"
#include "ui/PointerHandler.h"

/// What lies under the pointer: who would react to a press there, and who to a drag. Either may be nobody.
struct PointerTarget
{
    PointerHandler* handler = nullptr;
    DragHandler* dragHandler = nullptr;
    /// Whether anything stops the touch, reacting or not.
    bool hit = false;
};

/// Turns the pointer's raw events into enters, presses, clicks and drags.
class PointerRouter
{
public:
    void Route(const PointerEvent& event, PointerTarget target);

private:
    void Hover(PointerHandler* handler);
    void Press(Vec2 position, PointerTarget target);
    void Drag(Vec2 position);
    void Release(const PointerHandler* clicked);

    Ref<PointerHandler> _hovered;
    Ref<PointerHandler> _pressed;
    Ref<DragHandler> _draggable;
    bool _dragging = false;
    Vec2 _dragPosition{0};
};
