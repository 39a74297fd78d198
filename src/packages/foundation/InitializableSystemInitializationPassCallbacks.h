#pragma once

#include "packages/foundation/InitializableSystem.h"

namespace Fennrook
{
/// Runs callbacks once the services listed with them have passed, failed or timed out. Its groups wait side by side,
/// from the start.
class InitializableSystemInitializationPassCallbacks : public Component
{
public:
    /// The time-outs that are not a number of seconds.
    static constexpr float UNTIL_PASS_OR_FAIL = -1;
    static constexpr float UNTIL_PASS = 0;

    struct Config
    {
        /// Awaited one after the other. One that is gone, or has no time-out, is logged and skipped.
        std::vector<Ref<InitializableSystem>> systems;
        /// One for each system, in real seconds from the beginning of its own wait.
        std::vector<float> timeouts;
        Event<> callbacks;
    };

    // Set by the scene.
    std::vector<Config> configs;
    float checkSecondsInverval = 1;

private:
    void Start() override;
    Routine CallbackAfterSystemsPass(Config config);
    Routine WaitFor(const InitializableSystem& system, float timeout) const;
};
} // namespace Fennrook
