/*
 * Reads a width and height or a UTC time from text, giving nothing unless the whole text fits.
 */
#include "playtest/Values.h"

#include <algorithm>

namespace Playtest
{
std::optional<std::pair<int, int>> ParseSize(std::string_view text)
{
    constexpr int LONGEST_SIDE = 8192;
    // The first x splits the text, so "10x20x30" fails when "20x30" is read as the height.
    const std::size_t cross = text.find('x');
    if (cross == text.npos)
        return std::nullopt;
    const auto width = ParseNumber(text.substr(0, cross), 1, LONGEST_SIDE);
    const auto height = ParseNumber(text.substr(cross + 1), 1, LONGEST_SIDE);
    if (!width || !height)
        return std::nullopt;
    return std::pair(*width, *height);
}

std::optional<Platform::DateTime> ParseUtcTime(std::string_view text)
{
    constexpr std::string_view PATTERN = "####-##-##T##:##:##Z";
    const auto fits = [](char given, char wanted) {
        return wanted == '#' ? given >= '0' && given <= '9' : given == wanted;
    };
    // Fixes the length at 20 and a digit at each #, so the substr calls below stay in range and
    // ParseNumber meets no sign.
    if (!std::ranges::equal(text, PATTERN, fits))
        return std::nullopt;

    const auto year = ParseNumber(text.substr(0, 4), 1, 9999);
    const auto month = ParseNumber(text.substr(5, 2), 1, 12);
    const auto day = ParseNumber(text.substr(8, 2), 1, 31);
    const auto hour = ParseNumber(text.substr(11, 2), 0, 23);
    const auto minute = ParseNumber(text.substr(14, 2), 0, 59);
    const auto second = ParseNumber(text.substr(17, 2), 0, 59);
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;

    // Each part can be in range and the date still not exist, as with 30 February.
    const std::chrono::year_month_day date = std::chrono::year{*year} / *month / *day;
    if (!date.ok())
        return std::nullopt;
    // For 12:34:56 this adds (12 * 60 + 34) * 60 + 56 = 45296 seconds to midnight.
    return std::chrono::sys_days{date} + std::chrono::seconds{(*hour * 60 + *minute) * 60 + *second};
}
} // namespace Playtest
