#pragma once

#include "packages/foundation/InitializableSystem.h"

/// A service whose attempts end when the test says so.
class ScriptedSystem : public Fennrook::InitializableSystem
{
public:
    using InitializableSystem::InitializationFail;
    using InitializableSystem::InitializationPass;

    int attempts = 0;

private:
    void Initialize() override { ++attempts; }
};
