/*
 * Turns analytics and attribution calls into named events in the event file. The consent call ends
 * in LogEvent and the attribution calls in SendEvent, which add the source name and do the
 * writing. The dependency check writes nothing and answers through the continuations.
 */
#include "desktop/services/RecordedSdks.h"

namespace Desktop
{
namespace
{
const char* NameOf(Platform::Analytics::ConsentType type)
{
    using enum Platform::Analytics::ConsentType;
    switch (type)
    {
    case AnalyticsStorage:
        return "analytics_storage";
    case AdStorage:
        return "ad_storage";
    case AdUserData:
        return "ad_user_data";
    case AdPersonalization:
        return "ad_personalization";
    }
    // Reached by a value that no case names. Without a default case, compilers can warn when an
    // enumerator is left out above.
    return "unknown";
}
} // namespace

RecordedAnalytics::RecordedAnalytics(EventFile& events, Continuations& continuations)
    : _events(events), _continuations(continuations)
{
}

void RecordedAnalytics::CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done)
{
    // The default-built status is the answer to every check, and it is handed to the continuations
    // instead of calling `done` directly.
    _continuations.Post([done = std::move(done)] { done({}); });
}

void RecordedAnalytics::SetConsent(ConsentType type, bool granted)
{
    // Denying AdStorage, for example, records "set_consent" with ad_storage = denied.
    LogEvent("set_consent", {{NameOf(type), granted ? "granted" : "denied"}});
}

void RecordedAnalytics::LogEvent(const std::string& name, const Platform::EventParameters& parameters)
{
    _events.Record("analytics", name, parameters);
}

void RecordedAttribution::SetGlobalProperty(const std::string& key, const std::string& value)
{
    SendEvent("set_global_property", {{key, value}});
}

void RecordedAttribution::Start()
{
    _started = true;
    SendEvent("start", {});
}

void RecordedAttribution::SendEvent(const std::string& name, const Platform::EventParameters& parameters)
{
    // Nothing here waits for Start, so events sent before it are recorded too.
    _events.Record("attribution", name, parameters);
}

void RecordedAttribution::ReportAdRevenue(const AdRevenue& revenue)
{
    Platform::EventParameters parameters{
        {"platform", revenue.platform}, {"currency", revenue.currency}, {"revenue", revenue.revenue}};
    // An unknown field is left out, not written empty: with only the network known, the event has
    // platform, currency, revenue and network.
    const auto addIfKnown = [&](const char* name, const std::optional<std::string>& value) {
        if (value)
            parameters.push_back({name, *value});
    };
    addIfKnown("network", revenue.network);
    addIfKnown("unit", revenue.unit);
    addIfKnown("unit_name", revenue.unitName);
    addIfKnown("impression", revenue.impression);
    addIfKnown("placement", revenue.placement);
    addIfKnown("type", revenue.type);
    addIfKnown("precision", revenue.precision);
    SendEvent("ad_revenue", parameters);
}

void RecordedAttribution::LimitDataSharing(bool limited)
{
    SendEvent("limit_data_sharing", {{"limited", limited ? "true" : "false"}});
}

void RecordedAttribution::TrackingOptIn()
{
    SendEvent("tracking_opt_in", {});
}
} // namespace Desktop
