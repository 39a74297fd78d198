#pragma once

#include "engine/Event.h"
#include "ui/Image.h"
#include "ui/PointerHandler.h"

/// Raises onClick when it is pressed and released. It needs a raycast target on its object or below.
class Button : public PointerHandler
{
public:
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    bool AcceptsPress() const override { return _interactable; }

    Event<> onClick;
    /// Raised with every click before onClick, for the sound of it; replacing the listeners of onClick leaves it be.
    Event<> onFeedback;
    /// Raised with the new state, for the look of it.
    Event<bool> onInteractableChanged;

    /// While pressed, the face's box sinks into its lip and the content moves down with it. Both are optional.
    Ref<Image> face;
    Ref<GameObject> content;
    float sinkDepth = 8;

protected:
    void OnDisable() override;
    void OnPointerClick() override;

private:
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnPointerEnter() override { Sink(_held); }
    void OnPointerExit() override { Sink(false); }
    void Sink(bool sunk);

    bool _interactable = true;
    bool _held = false;
    bool _sunk = false;
};
