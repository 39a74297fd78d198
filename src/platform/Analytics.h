#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace Platform
{
struct EventParameter
{
    using Value = std::variant<std::string, double, std::int64_t>;

    std::string name;
    Value value;

    bool operator==(const EventParameter&) const = default;
};

using EventParameters = std::vector<EventParameter>;

/// The analytics service.
class Analytics
{
public:
    enum class ConsentType
    {
        AnalyticsStorage,
        AdStorage,
        AdUserData,
        AdPersonalization,
    };

    struct DependencyStatus
    {
        bool available = true;
        /// The service's own name for the state.
        std::string name = "Available";
    };

    virtual ~Analytics() = default;

    /// Calls `done` once, on the main thread, never from inside this call.
    virtual void CheckAndFixDependencies(std::function<void(const DependencyStatus&)> done) = 0;
    virtual void SetConsent(ConsentType type, bool granted) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
};

/// The second analytics SDK, which the game only starts.
class Engagement
{
public:
    virtual ~Engagement() = default;

    virtual void Initialize() = 0;
    virtual void EnablePushNotifications() = 0;
};
} // namespace Platform
