#pragma once

#include <string>
#include <string_view>

namespace Fennrook
{
/// Where the player is, as far as the choice of ad network goes.
struct LocationInfo
{
    enum class Region
    {
        NONE = -1,
        RUSSIA = 0,
        NON_RUSSIA = 1,
    };

    /// From the device's locale; the country is "UNKNOWN" when that tells none.
    static LocationInfo Get();

    std::string countryCode;
    Region region = Region::NONE;
};

std::string_view ToString(LocationInfo::Region region);
} // namespace Fennrook
