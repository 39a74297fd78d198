#pragma once

#include "engine/Routine.h"

#include <string>
#include <vector>

namespace Fennrook
{
/// Finds out whether the internet can be reached, by a HEAD request that must be answered with 200.
class NetworkChecker : public Tracked
{
public:
    explicit NetworkChecker(std::string url = {}) : _url(std::move(url)) {}

    NetworkChecker& SetUrl(std::string url);
    NetworkChecker& SetTimeout(int seconds);

    /// Runs a probe, or joins the one that is running and ends at once. Either way `syncResult` hears that probe's
    /// result, even if this routine is stopped meanwhile.
    Routine InternetConnectionCheck(std::function<void(bool)> syncResult);
    bool isChecking() const { return !onSyncResult.empty(); }

private:
    void Finish(bool connected);

    int _timeout = 5;
    std::string _url;
    /// The callers that wait for the running probe.
    std::vector<std::function<void(bool)>> onSyncResult;
    int _finishedProbes = 0;
};
} // namespace Fennrook
