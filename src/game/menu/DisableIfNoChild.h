#pragma once

#include "engine/Component.h"

/// Hides a container that is still empty a frame after it started.
class DisableIfNoChild : public Component
{
    void Start() override { StartRoutine(HideIfEmpty()); }
    Routine HideIfEmpty();
};
