#pragma once

#include "packages/foundation/Singleton.h"
#include "platform/Analytics.h"

namespace Fennrook
{
/// The one way out for analytics events: first to the analytics service, then to the attribution SDK.
class EventManager : public Singleton<EventManager>
{
public:
    struct Parameter
    {
        Parameter(std::string name, std::string text) : eventName(std::move(name)), eventValue(std::move(text)) {}
        Parameter(std::string name, double number) : eventName(std::move(name)), eventValue(number) {}
        Parameter(std::string name, std::int64_t number) : eventName(std::move(name)), eventValue(number) {}

        explicit operator Platform::EventParameter() const { return {eventName, eventValue}; }

        /// The parameter's name, not the event's.
        std::string eventName;
        Platform::EventParameter::Value eventValue;
    };

    /// Without a FirebaseManager the analytics service misses the event.
    void Send(const std::string& eventName, const std::vector<Parameter>& parameters = {}) const;
    void Send(const std::string& eventName, std::string parameterName, std::string parameterValue) const;

    // Set by the scene.
    bool sendFirebase = true;
    bool sendSingular = true;
};
} // namespace Fennrook
