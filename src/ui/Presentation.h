#pragma once

#include "engine/Geometry.h"

#include <vector>

class Graphic;

/// The walk over the active objects that precedes drawing and hit testing. Each component of an object in turn may
/// change what the object and its children inherit, or enter a graphic.
struct Presentation
{
    struct State
    {
        Affine toScreen;
        /// The object's rectangle in its own space.
        Rect rect;
        /// In pixels.
        Rect clip;
        float alpha = 1;
        int sortingOrder = 0;
        /// Canvas groups can only take these two away.
        bool interactable = true;
        bool blocksRaycasts = true;
        /// Decided by the nearest raycaster.
        bool receivesInput = true;
    };

    struct Item
    {
        Graphic* graphic;
        State state;
    };

    State state;
    std::vector<Item> items;
};
