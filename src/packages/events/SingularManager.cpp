/*
 * Starts the attribution SDK and polls it about once a second, until it is ready or the deadline
 * has passed.
 */
#include "packages/events/SingularManager.h"

#include "engine/Application.h"
#include "engine/Time.h"
#include "platform/AppConfig.h"
#include "platform/Attribution.h"

namespace Fennrook
{
void SingularManager::Initialize()
{
    // Set ahead of Start, so the property is in place from the SDK's first moment.
    Services().attribution.SetGlobalProperty("version", Services().config.version);
    Services().attribution.Start();
    StartRoutine(AwaitReadiness());
}

Routine SingularManager::AwaitReadiness()
{
    // The tolerance brings the deadline slightly forward, so a wake-up a hair before it still
    // counts as late and does not cost another second.
    const double deadline = Time::Real() + checkIfInitSeconds - Time::TOLERANCE;
    while (!Services().attribution.IsReady())
    {
        co_await RealSeconds(1);
        if (Time::Real() >= deadline)
        {
            InitializationFail();
            co_return;
        }
    }
    InitializationPass();
}
} // namespace Fennrook
