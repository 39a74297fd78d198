#pragma once

#include <chrono>

namespace Platform
{
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The passing of real time, and the calendar.
class Clock
{
public:
    virtual ~Clock() = default;

    /// Seconds since the application started; never goes back.
    virtual double Seconds() const = 0;
    virtual DateTime UtcNow() const = 0;
    /// The date on the player's wall.
    virtual std::chrono::year_month_day LocalToday() const = 0;
};

/// A clock that moves only when told to, in a place whose local time is UTC.
class VirtualClock final : public Clock
{
public:
    explicit VirtualClock(DateTime start) : _start(start) {}

    void Advance(double seconds) { _seconds += seconds; }
    /// Moves the calendar alone, as a player who sets the date does.
    void SetUtcNow(DateTime now) { _start += now - UtcNow(); }

    double Seconds() const override { return _seconds; }
    DateTime UtcNow() const override
    {
        return _start + std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(_seconds));
    }
    std::chrono::year_month_day LocalToday() const override { return std::chrono::floor<std::chrono::days>(UtcNow()); }

private:
    DateTime _start;
    double _seconds = 0;
};
} // namespace Platform
