#pragma once

#include "engine/Component.h"

/// Keeps the screen awake and matches the frame rate to the display.
class LaunchSettings : public Component
{
    void Start() override;
};
