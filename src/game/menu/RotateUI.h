#pragma once

#include "engine/Component.h"

/// Turns its object clockwise at an even pace, for ever.
class RotateUI : public Component
{
public:
    // Set by the scene.
    float _fullCircleDuration = 15;

private:
    void Awake() override;
};
