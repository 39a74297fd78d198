#pragma once

#include "platform/Clock.h"

namespace Desktop
{
/// The machine's own time. Seconds count from construction.
class SystemClock final : public Platform::Clock
{
public:
    double Seconds() const override;
    Platform::DateTime UtcNow() const override;
    std::chrono::year_month_day LocalToday() const override;

private:
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};
} // namespace Desktop
