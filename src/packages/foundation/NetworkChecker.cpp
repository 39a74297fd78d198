/*
 * Probes a URL and tells every caller waiting on that probe whether it answered. The first caller
 * sends the request, and those who come during it only add their callbacks.
 */
#include "packages/foundation/NetworkChecker.h"

#include "engine/Application.h"
#include "platform/Http.h"

namespace Fennrook
{
NetworkChecker& NetworkChecker::SetUrl(std::string url)
{
    _url = std::move(url);
    return *this;
}

NetworkChecker& NetworkChecker::SetTimeout(int seconds)
{
    _timeout = seconds;
    return *this;
}

Routine NetworkChecker::InternetConnectionCheck(std::function<void(bool)> syncResult)
{
    // Asked before this call adds its own callback, so the answer concerns earlier callers.
    const bool joins = isChecking();
    onSyncResult.push_back(std::move(syncResult));
    if (joins)
        co_return;

    const int finishedBefore = _finishedProbes;
    // Only status 200 counts as connected; a 204, for instance, reports false.
    Services().http.Send(
        {.url = _url, .method = "HEAD", .timeoutSeconds = static_cast<float>(_timeout)},
        Bind(this, [this](const Platform::HttpResponse& response) { Finish(response.status == 200); }));
    // Watches the count because a callback may start another probe within Finish; a move from 3 to
    // 4 still shows that this one has ended.
    while (_finishedProbes == finishedBefore)
        co_await NextFrame();
}

void NetworkChecker::Finish(bool connected)
{
    ++_finishedProbes;
    // Emptied first, so that a caller can start the next probe from its callback.
    for (const auto& caller : std::exchange(onSyncResult, {}))
        caller(connected);
}
} // namespace Fennrook
