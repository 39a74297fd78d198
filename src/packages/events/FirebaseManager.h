#pragma once

#include "packages/foundation/InitializableSystem.h"
#include "platform/Analytics.h"
#include "platform/RemoteConfig.h"

namespace Fennrook
{
/// Starts the analytics service and fetches the remote configuration; it passes when both have succeeded.
class FirebaseManager : public SingletonInitializableSystem<FirebaseManager>
{
public:
    /// Held back until the first dependency check has ended, and again during that of every retry.
    void LogEvent(const std::string& eventName, const Platform::EventParameters& parameters = {});
    void LogEvent(const std::string& eventName, std::string parameterName, std::string parameterValue);

    /// A remote value's text, empty for an unknown key. Before the pass it may be out of date.
    std::string GetValue(const std::string& key) const;

private:
    struct FirebaseEvent
    {
        std::string eventName;
        Platform::EventParameters parameters;
    };

    void Initialize() override;
    void OnDependenciesChecked(const Platform::Analytics::DependencyStatus& status);
    void SendEventsNotSentDuringDependencyChecking();
    void SetConsents();
    void InitRemoteConfig();
    void OnFetched(const Platform::RemoteConfig::FetchInfo& info);

    std::vector<FirebaseEvent> eventList;
    bool _checkingDependencies = true;
};
} // namespace Fennrook
