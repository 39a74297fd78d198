#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

namespace Desktop
{
/// Notices, from a thread of its own, that the main loop has stalled. It counts its own ticks instead of reading a
/// clock, so the time that the whole process spends stopped or asleep is no stall. Call it from the main thread only.
class Watchdog
{
public:
    using Duration = std::chrono::milliseconds;

    /// `limit` is the shortest silence that is a stall.
    explicit Watchdog(Duration limit = std::chrono::seconds(5)) : _tick(limit / TICKS_TO_LIMIT) {}

    /// Does nothing when it is watching already.
    void Start();
    /// While suspended, the loop may rest for as long as it likes.
    void SetSuspended(bool suspended) { _suspended = suspended; }

    /// The loop's sign of life. When it ends a stall, answers how long that was.
    std::optional<Duration> Beat();
    /// Blocks until that counts as a stall, even when unstarted or suspended.
    void ForceStall();

private:
    static constexpr int TICKS_TO_LIMIT = 20;

    void Watch(const std::stop_token& stop);

    const Duration _tick;
    std::atomic<int> _silentTicks = 0;
    std::atomic<bool> _suspended = false;
    std::jthread _thread;
};
} // namespace Desktop
