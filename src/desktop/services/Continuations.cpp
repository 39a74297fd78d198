/*
 * Runs the posted calls from a list that is swapped out first, so a call may post another, which
 * waits for the next run.
 */
#include "desktop/services/Continuations.h"

#include "engine/Log.h"

#include <utility>

namespace Desktop
{
void Continuations::RunWaiting()
{
    for (const auto& call : std::exchange(_waiting, {}))
    {
        try
        {
            call();
        }
        catch (const std::exception& error)
        {
            Log::Error("A service's continuation failed: {}", error.what());
        }
    }
}
} // namespace Desktop
