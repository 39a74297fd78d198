/*
 * Each component here writes its part into the presentation state of its object: order, input,
 * opacity or clipping. Setters go through Object().Change.
 */
#include "ui/Canvas.h"

#include "engine/GameObject.h"
#include "ui/Presentation.h"

#include <algorithm>

void Canvas::SetSortingOrder(int order)
{
    Object().Change(_sortingOrder, order);
}

void Canvas::Present(Presentation& presentation)
{
    presentation.state.sortingOrder = _sortingOrder;
}

void Raycaster::Present(Presentation& presentation)
{
    // Written when disabled too, since that is what turns input off.
    presentation.state.receivesInput = IsEnabled();
}

void CanvasGroup::SetAlpha(float alpha)
{
    Object().Change(_alpha, std::clamp(alpha, 0.0f, 1.0f));
}

void CanvasGroup::SetInteractable(bool interactable)
{
    Object().Change(_interactable, interactable);
}

void CanvasGroup::SetBlocksRaycasts(bool blocks)
{
    Object().Change(_blocksRaycasts, blocks);
}

void CanvasGroup::Present(Presentation& presentation)
{
    // Groups combine with what the state already holds: 0.5 inside 0.5 shows at 0.25, and an inner
    // group cannot switch back on what an outer one has switched off.
    presentation.state.alpha *= _alpha;
    presentation.state.interactable &= _interactable;
    presentation.state.blocksRaycasts &= _blocksRaycasts;
}

void Clip::Present(Presentation& presentation)
{
    Presentation::State& state = presentation.state;
    // The rectangle is taken to screen space first, and the intersection can only narrow an outer
    // clip.
    state.clip = state.clip.Intersection(state.toScreen.Apply(state.rect));
}
