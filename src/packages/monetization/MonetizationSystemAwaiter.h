#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace Fennrook::Monetization
{
/// Checks once a second of real time whether the ads manager and the analytics manager have both passed, and raises
/// exactly one of its two events.
class MonetizationSystemAwaiter : public Component
{
public:
    // Set by the scene.
    /// Before the first check.
    float _minWaitSeconds = 0;
    /// From the start, so it includes the minimum.
    float _maxWaitSeconds = 5;
    Event<> OnAllSystemsInitialized;
    Event<> OnTimeOut;

private:
    void Start() override { StartRoutine(CheckAllSystemsInitialized()); }
    Routine CheckAllSystemsInitialized();
};
} // namespace Fennrook::Monetization
