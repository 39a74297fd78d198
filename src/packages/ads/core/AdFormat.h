#pragma once

#include <cstddef>
#include <string_view>

namespace Fennrook
{
/// The value of each of the five formats is its index in every table by format.
enum class AdFormat
{
    NONE = -1,
    BANNER = 0,
    INTERSTITIAL = 1,
    REWARDED = 2,
    REWARDED_INTERSTITIAL = 3,
    APP_OPEN = 4,
    Count = 5,
};

inline constexpr std::size_t AD_FORMAT_COUNT = static_cast<std::size_t>(AdFormat::Count);

constexpr std::string_view ToString(AdFormat format)
{
    constexpr std::string_view NAMES[] = {"NONE",     "BANNER", "INTERSTITIAL", "REWARDED", "REWARDED_INTERSTITIAL",
                                          "APP_OPEN", "Count"};
    return NAMES[static_cast<int>(format) + 1];
}
} // namespace Fennrook
