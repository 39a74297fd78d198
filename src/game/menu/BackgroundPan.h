#pragma once

#include "engine/Component.h"

/// Sizes its object, a square picture, to cover its parent, and shifts it sideways within the room that leaves. The
/// shift is kept as a share of that room, so the picture's edge stays out of sight whatever becomes of the window.
class BackgroundPan : public Component
{
public:
    /// From -1, as far left as the picture can go, to 1.
    float GetShift() const { return _shift; }
    void SetShift(float shift) { _shift = shift; }

private:
    void LateUpdate() override;

    float _shift = 0;
};
