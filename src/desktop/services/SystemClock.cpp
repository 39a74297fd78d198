/*
 * Measures elapsed seconds on the steady clock, which a change of the system time does not move,
 * and takes dates from the system clock.
 */
#include "desktop/services/SystemClock.h"

#include <ctime>

namespace Desktop
{
double SystemClock::Seconds() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
}

Platform::DateTime SystemClock::UtcNow() const
{
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

std::chrono::year_month_day SystemClock::LocalToday() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0.
    return std::chrono::year(local.tm_year + 1900) / (local.tm_mon + 1) / local.tm_mday;
}
} // namespace Desktop
