#pragma once

#include "platform/Analytics.h"

#include <optional>
#include <string>

namespace Platform
{
/// The attribution SDK.
class Attribution
{
public:
    struct AdRevenue
    {
        std::string platform;
        std::string currency;
        double revenue = 0;
        std::optional<std::string> network;
        std::optional<std::string> unit;
        std::optional<std::string> unitName;
        std::optional<std::string> impression;
        std::optional<std::string> placement;
        std::optional<std::string> type;
        std::optional<std::string> precision;
    };

    virtual ~Attribution() = default;

    /// Replaces an earlier value of the key.
    virtual void SetGlobalProperty(const std::string& key, const std::string& value) = 0;
    virtual void Start() = 0;
    virtual bool IsReady() const = 0;

    /// The SDK keeps parameters in a map: of two with one name, the later counts.
    virtual void SendEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;

    virtual void LimitDataSharing(bool limited) = 0;
    virtual void TrackingOptIn() = 0;
};
} // namespace Platform
