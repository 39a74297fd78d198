#pragma once

#include <functional>
#include <vector>

namespace Desktop
{
/// Calls put off until the next frame, so that no service answers from inside a request. Main thread only.
class Continuations
{
public:
    void Post(std::function<void()> call) { _waiting.push_back(std::move(call)); }
    /// Runs, in order, what was posted before this call. One that throws is logged and the rest still run.
    void RunWaiting();

private:
    std::vector<std::function<void()>> _waiting;
};
} // namespace Desktop
