#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

#include <glm/ext/vector_float3.hpp>

/// Detects shakes: accelerations far from their slowly following average.
class Accelerometer : public Component
{
public:
    /// Raised in every frame of a shake.
    Event<> OnShake;

    // Set by the scene.
    /// In g.
    float shakeDetectionThreshold = 2;
    float accelerometerUpdateInterval = 1.0f / 60;
    float lowPassKernelWidthInSeconds = 1;

private:
    void Start() override;
    void Update() override;

    float lowPassFilterFactor = 1;
    glm::vec3 lowPassValue{0};
};
