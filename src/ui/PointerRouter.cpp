/*
 * Tracks one hovered handler, one press and one possible drag. Route updates the hover first, then
 * acts on the kind of event. A press ends in a click unless it is released elsewhere, is cancelled
 * or turns into a drag, which takes the press away.
 */
#include "ui/PointerRouter.h"

#include "engine/Runtime.h"

namespace
{
/// In units. A finger that moves less is still tapping.
constexpr float DRAG_THRESHOLD = 20;
} // namespace

void PointerRouter::Route(const PointerEvent& event, PointerTarget target)
{
    const Vec2 position = Runtime::Current().WorldToScreen().Inverse().Apply(event.position);
    Hover(event.kind == PointerEvent::Kind::Cancel ? nullptr : target.handler);
    switch (event.kind)
    {
    case PointerEvent::Kind::Down:
        Press(position, target);
        break;
    case PointerEvent::Kind::Move:
        Drag(position);
        break;
    case PointerEvent::Kind::Up:
        Release(target.handler);
        break;
    case PointerEvent::Kind::Cancel:
        Release(nullptr);
        break;
    case PointerEvent::Kind::Wheel:
        if (target.dragHandler)
            target.dragHandler->OnWheel(event.wheel);
        break;
    }
}

void PointerRouter::Hover(PointerHandler* handler)
{
    if (_hovered == handler)
        return;
    // The new state is stored before either handler is told, so a handler that causes another
    // event finds it up to date.
    if (const Ref<PointerHandler> left = std::exchange(_hovered, handler))
        left->OnPointerExit();
    if (handler)
        handler->OnPointerEnter();
}

void PointerRouter::Press(Vec2 position, PointerTarget target)
{
    _draggable = target.dragHandler;
    _dragPosition = position;
    if (target.handler && target.handler->AcceptsPress())
    {
        _pressed = target.handler;
        _pressed->OnPointerDown();
    }
}

void PointerRouter::Drag(Vec2 position)
{
    // Until the drag begins, _dragPosition stays at the press. After moves to 12 and then 25
    // units, the first delta is therefore the full 25.
    if (!_draggable || (!_dragging && Length(position - _dragPosition) < DRAG_THRESHOLD))
        return;
    _dragging = true;
    // The handler gets its up without a click, and Release later finds no press.
    if (const Ref<PointerHandler> pressed = std::exchange(_pressed, nullptr))
        pressed->OnPointerUp();
    _draggable->OnDrag(position - std::exchange(_dragPosition, position));
}

void PointerRouter::Release(const PointerHandler* clicked)
{
    // Both fields are cleared in any case, but the end is reported only for a drag that had begun.
    if (const Ref<DragHandler> dragged = std::exchange(_draggable, nullptr); std::exchange(_dragging, false) && dragged)
        dragged->OnDragEnd();

    const Ref<PointerHandler> pressed = std::exchange(_pressed, nullptr);
    if (!pressed)
        return;
    pressed->OnPointerUp();
    // Asked again, since OnPointerUp may have changed the answer.
    if (pressed == clicked && pressed->AcceptsPress())
        pressed->OnPointerClick();
}
