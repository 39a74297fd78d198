#pragma once

#include "packages/foundation/InitializableSystem.h"

namespace Fennrook
{
/// Starts the attribution SDK, and passes once that reports itself ready.
class SingularManager : public InitializableSystem
{
public:
    // Set by the scene.
    /// The real time after which an attempt has failed.
    float checkIfInitSeconds = 10;

private:
    void Initialize() override;
    Routine AwaitReadiness();
};
} // namespace Fennrook
