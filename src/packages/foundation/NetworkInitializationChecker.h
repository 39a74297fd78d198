#pragma once

#include "packages/foundation/InitializableSystem.h"

namespace Fennrook
{
/// Watches services that need the network, and tells when all of them have passed and when they have failed. Each is
/// told at most once, and a pass may still follow a failure.
class NetworkInitializationChecker : public Singleton<NetworkInitializationChecker>
{
public:
    // Set by the scene.
    /// In real time.
    float timeoutSecondsToFail = 30;
    std::vector<Ref<InitializableSystem>> networkSystems;
    Event<> OnSystemsInitialized;
    /// All have failed at one moment, or none has passed by the time-out.
    Event<> OnSystemsFailed;

private:
    void Awake() override;
    void CheckAllPassed();
    void CheckAllFailed();
    Routine TimeOut();
    void ReportFailure();

    /// A system that is gone has no status.
    std::size_t CountSystems(InitializationStatus status) const;

    RoutineHandle _timeOut;
};
} // namespace Fennrook
