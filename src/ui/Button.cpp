/*
 * Turns pointer events into clicks and a pressed look. _held remembers the press while the pointer
 * strays outside, so that coming back sinks the button again.
 */
#include "ui/Button.h"

void Button::SetInteractable(bool interactable)
{
    if (std::exchange(_interactable, interactable) != interactable)
        onInteractableChanged.Raise(interactable);
}

void Button::OnDisable()
{
    // A button disabled while held would otherwise stay sunk when it returns.
    OnPointerUp();
}

void Button::OnPointerClick()
{
    onFeedback.Raise();
    onClick.Raise();
}

void Button::OnPointerDown()
{
    _held = true;
    Sink(true);
}

void Button::OnPointerUp()
{
    _held = false;
    Sink(false);
}

void Button::Sink(bool sunk)
{
    // The content is moved relative to where it is, so a repeated call would shift it by another
    // sinkDepth.
    if (std::exchange(_sunk, sunk) == sunk)
        return;
    if (face)
        face->SetSink(sunk ? sinkDepth : 0);
    if (content)
        content->SetPosition(content->GetPosition() + Vec2{0, sunk ? -sinkDepth : sinkDepth});
}
