#pragma once

#include "engine/Component.h"

/// Lifts its object and all below it out of the tree's order: higher sorting orders are drawn later and touched first.
class Canvas : public Component
{
public:
    explicit Canvas(int sortingOrder = 0) : _sortingOrder(sortingOrder) {}

    int GetSortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

private:
    void Present(Presentation& presentation) override;

    int _sortingOrder;
};

/// While this is disabled, touches pass through its object and all below it, down to the next raycaster.
class Raycaster : public Component
{
    void Present(Presentation& presentation) override;
};

/// Fades, or shuts off the input of, its object and all below it, nested canvases included. A faded-out group still
/// blocks touches until it is told not to.
class CanvasGroup : public Component
{
public:
    float GetAlpha() const { return _alpha; }
    void SetAlpha(float alpha);

    /// When false, what is touched does not react.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    /// When false, touches pass through.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);

private:
    void Present(Presentation& presentation) override;

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

/// Hides, and keeps touches from, whatever of its object and all below it lies outside the object's rectangle.
class Clip : public Component
{
    void Present(Presentation& presentation) override;
};
