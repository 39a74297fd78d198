#pragma once

#include <string>

namespace Fennrook
{
/// Comes with every callback of an adapter. What the SDK did not report is empty.
struct AdCallbackInfo
{
    /// The adapter's network name.
    std::string type;
    std::string adUnitId;
    std::string error;

    /// The record as the tail of a log line.
    std::string Display() const;
};

struct AdReward
{
    std::string label;
    double amount = 0;
};

/// One paid impression. What the SDK did not report is empty.
struct AdRevenueData
{
    std::string platform;
    std::string currency;
    double revenue = 0;
    std::string precision;
    std::string networkName;
    std::string type;
    std::string unitId;
    std::string unitName;
    std::string impressionId;
    std::string placementName;

    bool operator==(const AdRevenueData&) const = default;
};
} // namespace Fennrook
