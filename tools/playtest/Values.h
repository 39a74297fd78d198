#pragma once

#include "platform/Clock.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

/// Readers of the values in flags and commands. Each gives nothing unless the whole text is such a value.
namespace Playtest
{
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, Number least, Number most)
{
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    if (error == std::errc{} && end == last && number >= least && number <= most)
        return number;
    return std::nullopt;
}

/// "1080x1920".
std::optional<std::pair<int, int>> ParseSize(std::string_view text);

/// "2026-03-07T12:00:00Z".
std::optional<Platform::DateTime> ParseUtcTime(std::string_view text);
} // namespace Playtest
