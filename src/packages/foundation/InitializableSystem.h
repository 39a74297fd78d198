#pragma once

#include "engine/Event.h"
#include "packages/foundation/Singleton.h"

namespace Fennrook
{
enum class InitializationStatus
{
    NONE = 0,
    PASS = 1,
    FAIL = 2,
    PENDING = 3,
};

/// The base of every service that starts asynchronously. An attempt ends in a pass or a failure, and a failure is
/// retried for ever, after 2, 4, ... up to 64 seconds of game time.
class InitializableSystem : public Component
{
public:
    InitializationStatus initializationStatus() const { return _initializationStatus; }
    bool IsInitialized() const { return _initializationStatus == InitializationStatus::PASS; }

    /// Begins an attempt, whatever the status.
    void StartInitialization();

    /// The three waits poll every `waitInterval` seconds of real time, the first time at once.
    Routine WaitToInitialize(float waitInterval) const;
    Routine WaitToInitializeOrTimeOut(double realStartTime, float maxTime, float waitInterval) const;
    Routine WaitToPassOrFail(float waitInterval) const;

    Event<> OnInitializationPass;
    Event<> OnInitializationFail;

    bool _initializeOnStart = true;

protected:
    void Start() override;

    /// The service's own start-up, which calls one of the two below, at once or later.
    virtual void Initialize() = 0;
    void InitializationPass();
    /// Ignored unless an attempt is running.
    void InitializationFail();

private:
    float GetRetryDelay() const;
    void StartInitializationWithDelay(float delay);

    InitializationStatus _initializationStatus = InitializationStatus::NONE;
    int _initializationRetryCount = 0;
};
} // namespace Fennrook

/// An initialisable service with a static Instance: the first one to wake.
template <class T>
using SingletonInitializableSystem = FirstSingleton<T, Fennrook::InitializableSystem>;
