/*
 * Runs one routine for each group, which waits for the group's systems in turn and then raises its
 * callbacks. WaitFor maps the time-out's sign to one of the three waits of InitializableSystem.
 */
#include "packages/foundation/InitializableSystemInitializationPassCallbacks.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace Fennrook
{
void InitializableSystemInitializationPassCallbacks::Start()
{
    for (const Config& config : configs)
        StartRoutine(CallbackAfterSystemsPass(config));
}

// Takes the config by value, so the routine keeps its own copy while suspended and does not depend
// on the vector.
Routine InitializableSystemInitializationPassCallbacks::CallbackAfterSystemsPass(Config config)
{
    for (std::size_t i = 0; i < config.systems.size(); ++i)
    {
        // Time-outs add up, as each wait begins when the previous one ends: 5 and 3 seconds can
        // hold the callbacks for about 8.
        if (config.systems[i] && i < config.timeouts.size())
            co_await WaitFor(*config.systems[i], config.timeouts[i]);
        else
            Log::Error("[{}] Entry {} lacks its system or its time-out and is skipped", ClassName(), i);
    }
    config.callbacks.Raise();
}

Routine InitializableSystemInitializationPassCallbacks::WaitFor(const InitializableSystem& system, float timeout) const
{
    // Any negative number acts as UNTIL_PASS_OR_FAIL, not just -1.
    if (timeout < 0)
        return system.WaitToPassOrFail(checkSecondsInverval);
    if (timeout > 0)
        return system.WaitToInitializeOrTimeOut(Time::Real(), timeout, checkSecondsInverval);
    return system.WaitToInitialize(checkSecondsInverval);
}
} // namespace Fennrook
