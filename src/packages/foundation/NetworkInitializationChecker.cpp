/*
 * Recounts the statuses of its systems at every pass or fail event instead of keeping a tally.
 * Awake subscribes to both events and starts the time-out routine; a full set of passes or of
 * failures stops that routine, so it cannot report afterwards. With an empty list no event
 * arrives, and the time-out reports failure.
 */
#include "packages/foundation/NetworkInitializationChecker.h"

#include "engine/Log.h"

namespace Fennrook
{
void NetworkInitializationChecker::Awake()
{
    Log::Info("[{}] Awake", ClassName());
    Singleton::Awake();
    for (const auto& system : networkSystems)
    {
        system->OnInitializationPass.Add(this, &NetworkInitializationChecker::CheckAllPassed);
        system->OnInitializationFail.Add(this, &NetworkInitializationChecker::CheckAllFailed);
    }
    _timeOut = StartRoutine(TimeOut());
}

void NetworkInitializationChecker::CheckAllPassed()
{
    if (CountSystems(InitializationStatus::PASS) < networkSystems.size())
        return;

    Log::Info("[{}] All systems pass initialization!", ClassName());
    OnSystemsInitialized.Raise();
    // The count reached the size of the list, and a null reference is not counted, so none needs
    // skipping as in ReportFailure.
    for (const auto& system : networkSystems)
        system->OnInitializationPass.Remove(this, &NetworkInitializationChecker::CheckAllPassed);
    _timeOut.Stop();
}

void NetworkInitializationChecker::CheckAllFailed()
{
    if (CountSystems(InitializationStatus::FAIL) < networkSystems.size())
        return;

    Log::Info("[{}] All systems failed to initialze!", ClassName());
    ReportFailure();
    _timeOut.Stop();
}

Routine NetworkInitializationChecker::TimeOut()
{
    co_await RealSeconds(timeoutSecondsToFail);
    // A single pass keeps the time-out silent: with one system passed and two still pending,
    // nothing is raised.
    if (CountSystems(InitializationStatus::PASS) > 0)
        co_return;

    Log::Info("[{}] All systems failed to initialze at timeout!", ClassName());
    ReportFailure();
}

void NetworkInitializationChecker::ReportFailure()
{
    OnSystemsFailed.Raise();
    // The pass handlers stay, so that a late pass can still complete the set.
    for (const auto& system : networkSystems)
        if (system)
            system->OnInitializationFail.Remove(this, &NetworkInitializationChecker::CheckAllFailed);
}

std::size_t NetworkInitializationChecker::CountSystems(InitializationStatus status) const
{
    return static_cast<std::size_t>(std::ranges::count_if(
        networkSystems, [status](const auto& system) { return system && system->initializationStatus() == status; }));
}
} // namespace Fennrook
