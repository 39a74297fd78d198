#pragma once

#include "engine/Component.h"

/// Keeps the screen on, and the frame rate at the screen's own.
class NeverSleepPhone : public Component
{
    void Start() override;
};

/// Decides whether more than one finger counts.
class Multitouch : public Component
{
public:
    // Set by the scene.
    bool _multiTouchEnabled = false;

private:
    void Awake() override;
};

/// Leaves its object active only in the builds that it is meant for. The desktop plays the Android game.
class ActivateOnBuildTarget : public Component
{
public:
    // Set by the scene.
    bool android = false;

private:
    void Awake() override;
};
