#pragma once

#include "engine/Component.h"
#include "engine/Geometry.h"

/// A component that reacts to the pointer. A touch on a raycast target goes to the nearest enabled handler at or above
/// its object, unless a canvas group has made it non-interactable.
class PointerHandler : public Component
{
public:
    /// Whether a press now would do anything. One that would not is not delivered.
    virtual bool AcceptsPress() const { return true; }

    virtual void OnPointerDown() {}
    /// Ends every press, wherever the pointer is and whether or not a click follows.
    virtual void OnPointerUp() {}
    /// The press ended on the handler on which it began.
    virtual void OnPointerClick() {}
    /// Also during a press that began elsewhere.
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
};

/// A component that takes over a press on anything below it once the pointer has moved a little.
class DragHandler : public Component
{
public:
    /// `delta` is in world units.
    virtual void OnDrag(Vec2 delta) = 0;
    virtual void OnDragEnd() = 0;
    virtual void OnWheel(float notches) = 0;
};
