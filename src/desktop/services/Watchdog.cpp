#include "desktop/services/Watchdog.h"

#include <condition_variable>
#include <mutex>

namespace Desktop
{
void Watchdog::Start()
{
    if (!_thread.joinable())
        _thread = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
}

std::optional<Watchdog::Duration> Watchdog::Beat()
{
    // The first tick after a beat may follow it at once.
    const int wholeTicks = _silentTicks.exchange(0) - 1;
    if (wholeTicks < TICKS_TO_LIMIT)
        return std::nullopt;
    return wholeTicks * _tick;
}

void Watchdog::ForceStall()
{
    const bool wasWatching = _thread.joinable();
    const bool wasSuspended = _suspended.exchange(false);
    Start();
    while (_silentTicks <= TICKS_TO_LIMIT)
        std::this_thread::sleep_for(_tick);

    _suspended = wasSuspended;
    if (!wasWatching)
        _thread = {};
}

void Watchdog::Watch(const std::stop_token& stop)
{
    // Only there so that a stop cuts the sleep short.
    std::mutex mutex;
    std::condition_variable_any sleep;
    std::unique_lock lock(mutex);
    while (!sleep.wait_for(lock, stop, _tick, [&stop] { return stop.stop_requested(); }))
        if (!_suspended)
            ++_silentTicks;
}
} // namespace Desktop
