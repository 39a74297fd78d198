/*
 * Turns UTC times into the save's two text forms and back. Each parser builds a time from the
 * numbers it reads and ends by calling its own formatter, so the formatter settles which texts are
 * valid. A change to one form must therefore be made in both functions of its pair, and texts
 * already saved in the old form then no longer parse.
 */
#include "game/player/StoredDates.h"

#include <fmt/core.h>

#include <cstdio>

using namespace std::chrono;

// Parsing lets an impossible field roll over, and then takes the result only if it formats to the same text.

std::string StoredDates::FormatTime(Platform::DateTime time)
{
    const sys_days midnight = floor<days>(time);
    const year_month_day date = midnight;
    const hh_mm_ss clock(time - midnight);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                       clock.subseconds().count());
}

std::optional<Platform::DateTime> StoredDates::ParseTime(const std::string& text)
{
    int y = 0, m = 0, d = 0, hour = 0, minute = 0, second = 0, milli = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%3d", &y, &m, &d, &hour, &minute, &second, &milli) != 7)
        return std::nullopt;
    const Platform::DateTime time =
        sys_days{year{y} / m / d} + hours{hour} + minutes{minute} + seconds{second} + milliseconds{milli};
    // "2026-02-30" becomes 2 March, whose text differs, so it is refused. A missing Z or trailing
    // characters, which sscanf lets pass, fail here too.
    return FormatTime(time) == text ? std::optional(time) : std::nullopt;
}

std::string StoredDates::FormatDay(Platform::DateTime time)
{
    const year_month_day date = floor<days>(time);
    return fmt::format("{}#{}#{}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

std::optional<Platform::DateTime> StoredDates::ParseDay(const std::string& text)
{
    int y = 0, m = 0, d = 0;
    if (std::sscanf(text.c_str(), "%4d#%2d#%2d", &y, &m, &d) != 3)
        return std::nullopt;
    const Platform::DateTime time = sys_days{year{y} / m / d};
    // "2026#03#07" is read as 7 March but formats as "2026#3#7", so the padded form is refused.
    return FormatDay(time) == text ? std::optional(time) : std::nullopt;
}
