#pragma once

#include "platform/Clock.h"

#include <optional>
#include <string>

/// The two text forms in which the save holds UTC times. A text in any other form parses to nothing.
namespace StoredDates
{
/// "2026-03-07T12:00:00.000Z"
std::string FormatTime(Platform::DateTime time);
std::optional<Platform::DateTime> ParseTime(const std::string& text);

/// "2026#3#7", which parses to the start of that day.
std::string FormatDay(Platform::DateTime time);
std::optional<Platform::DateTime> ParseDay(const std::string& text);
} // namespace StoredDates
