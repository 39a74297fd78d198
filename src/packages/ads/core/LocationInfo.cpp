/*
 * Reads the device's country code and maps it to one of two ad regions: RU gives one, and any
 * other code, or none at all, gives the other.
 */
#include "packages/ads/core/LocationInfo.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/Device.h"

namespace Fennrook
{
LocationInfo LocationInfo::Get()
{
    const std::string country = Services().device.GetCountryCode().value_or("UNKNOWN");
    Log::Info("Locale country code: {}", country);
    LocationInfo location{country, country == "RU" ? Region::RUSSIA : Region::NON_RUSSIA};
    Log::Info("Country: {0}, Region: {1}", location.countryCode, ToString(location.region));
    return location;
}

std::string_view ToString(LocationInfo::Region region)
{
    constexpr std::string_view NAMES[] = {"NONE", "RUSSIA", "NON_RUSSIA"};
    // The regions start at -1, so -1, 0 and 1 become entries 0, 1 and 2.
    return NAMES[static_cast<int>(region) + 1];
}
} // namespace Fennrook
