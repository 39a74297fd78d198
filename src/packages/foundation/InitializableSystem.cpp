/*
 * Runs the life cycle that asynchronous services inherit: StartInitialization marks the attempt as
 * pending and calls the service's Initialize, which reports back through InitializationPass or
 * InitializationFail. A failure schedules the next attempt itself, so callers need not. The wait
 * routines only read the status.
 */
#include "packages/foundation/InitializableSystem.h"

#include "engine/Log.h"
#include "engine/Time.h"

#include <algorithm>

namespace Fennrook
{
void InitializableSystem::Start()
{
    if (_initializeOnStart)
        StartInitialization();
}

void InitializableSystem::StartInitialization()
{
    Log::Info("[{}.StartInitialization]", ClassName());
    // Set before Initialize, which may report within the call: a failure would be ignored without
    // PENDING, and a pass would be overwritten if this came later.
    _initializationStatus = InitializationStatus::PENDING;
    Initialize();
}

void InitializableSystem::InitializationPass()
{
    Log::Info("[{}.Initialize]: PASS", ClassName());
    // Set before the event, so that listeners already find IsInitialized true.
    _initializationStatus = InitializationStatus::PASS;
    OnInitializationPass.Raise();
}

void InitializableSystem::InitializationFail()
{
    // Keeps a second failure of one attempt from scheduling a second retry, and a late one from
    // undoing a pass.
    if (_initializationStatus != InitializationStatus::PENDING)
        return;

    Log::Error("[{}.Initialize]: FAIL", ClassName());
    _initializationStatus = InitializationStatus::FAIL;
    OnInitializationFail.Raise();

    // Counted before the delay is computed, so the first failure waits 1 << 1 = 2 seconds.
    ++_initializationRetryCount;
    Log::Info("[{0}.Initialize]: RETRY after {1} seconds", ClassName(), GetRetryDelay());
    StartInitializationWithDelay(GetRetryDelay());
}

Routine InitializableSystem::WaitToInitialize(float waitInterval) const
{
    while (!IsInitialized())
        co_await RealSeconds(waitInterval);
}

Routine InitializableSystem::WaitToInitializeOrTimeOut(double realStartTime, float maxTime, float waitInterval) const
{
    // The caller supplies the start, so time spent before this call counts towards maxTime.
    while (!IsInitialized() && Time::Real() - realStartTime < maxTime - Time::TOLERANCE)
        co_await RealSeconds(waitInterval);
}

Routine InitializableSystem::WaitToPassOrFail(float waitInterval) const
{
    // A failure ends the wait even though a retry is due; NONE and PENDING keep it going.
    while (!IsInitialized() && _initializationStatus != InitializationStatus::FAIL)
        co_await RealSeconds(waitInterval);
}

float InitializableSystem::GetRetryDelay() const
{
    // A count of 5 gives 32 and 6 or more gives 64. The cap also keeps the shift within the width
    // of an int, however many retries there are.
    return static_cast<float>(1 << std::min(_initializationRetryCount, 6));
}

void InitializableSystem::StartInitializationWithDelay(float delay)
{
    CallAfter(delay, &InitializableSystem::StartInitialization);
}
} // namespace Fennrook
