/*
 * Separates sudden movement from gravity and slow tilting, by comparing each reading with a
 * running average.
 */
#include "packages/foundation/Accelerometer.h"

#include "engine/Application.h"
#include "platform/Device.h"

#include <glm/geometric.hpp>

namespace
{
glm::vec3 ReadAcceleration()
{
    const auto [x, y, z] = Services().device.GetAcceleration();
    return {x, y, z};
}
} // namespace

void Accelerometer::Start()
{
    // The defaults give (1/60) / 1, so each frame closes about 1/60 of the gap. The upper limit of
    // 1 keeps the average from overshooting the reading.
    lowPassFilterFactor = std::clamp(accelerometerUpdateInterval / lowPassKernelWidthInSeconds, 0.0f, 1.0f);
    // Starting from zero would leave gravity in the jolt until the average caught up.
    lowPassValue = ReadAcceleration();
}

void Accelerometer::Update()
{
    const glm::vec3 acceleration = ReadAcceleration();
    lowPassValue += (acceleration - lowPassValue) * lowPassFilterFactor;
    const glm::vec3 jolt = acceleration - lowPassValue;
    // Comparing squares spares a root: a threshold of 2 needs a dot product of at least 4.
    if (glm::dot(jolt, jolt) >= shakeDetectionThreshold * shakeDetectionThreshold)
        OnShake.Raise();
}
