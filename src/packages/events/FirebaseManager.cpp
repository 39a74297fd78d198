/*
 * Brings up analytics and then the remote configuration as a chain of callbacks: the dependency
 * check leads to the fetch, and the fetch to a pass or a failure. LogEvent shares a flag and a
 * queue with that chain, storing events while a check runs and sending them directly otherwise. A
 * failure at either step goes to InitializationFail, whose retry runs the whole chain again.
 */
#include "packages/events/FirebaseManager.h"

#include "engine/Application.h"
#include "engine/Log.h"

namespace Fennrook
{
void FirebaseManager::LogEvent(const std::string& eventName, const Platform::EventParameters& parameters)
{
    if (_checkingDependencies)
        eventList.push_back({eventName, parameters});
    else
        Services().analytics.LogEvent(eventName, parameters);
}

void FirebaseManager::LogEvent(const std::string& eventName, std::string parameterName, std::string parameterValue)
{
    LogEvent(eventName, {Platform::EventParameter{std::move(parameterName), std::move(parameterValue)}});
}

std::string FirebaseManager::GetValue(const std::string& key) const
{
    return Services().remoteConfig.GetValue(key);
}

void FirebaseManager::Initialize()
{
    // Set before the check begins: if the callback came within that call, setting the flag
    // afterwards would leave it on and keep later events queued.
    _checkingDependencies = true;
    Services().analytics.CheckAndFixDependencies(Bind(this, &FirebaseManager::OnDependenciesChecked));
}

void FirebaseManager::OnDependenciesChecked(const Platform::Analytics::DependencyStatus& status)
{
    // Cleared before the status is looked at, so queued events go out even after a failed check
    // and new ones are not held through the retry delay.
    _checkingDependencies = false;
    SendEventsNotSentDuringDependencyChecking();
    if (!status.available)
    {
        Log::Error("Could not resolve all Firebase dependencies: {0}", status.name);
        InitializationFail();
        return;
    }
    SetConsents();
    InitRemoteConfig();
}

void FirebaseManager::SendEventsNotSentDuringDependencyChecking()
{
    // The exchange empties eventList before the first send, so a retry cannot send an event twice,
    // and one queued meanwhile does not alter the list being walked.
    for (const FirebaseEvent& event : std::exchange(eventList, {}))
        Services().analytics.LogEvent(event.eventName, event.parameters);
}

void FirebaseManager::SetConsents()
{
    using enum Platform::Analytics::ConsentType;
    for (const auto type : {AnalyticsStorage, AdStorage, AdUserData, AdPersonalization})
        Services().analytics.SetConsent(type, true);
}

void FirebaseManager::InitRemoteConfig()
{
    Log::Info("[{0}] Initializing Remote Config...", "Fennrook.FirebaseManager");
    Services().remoteConfig.FetchAndActivate(Bind(this, &FirebaseManager::OnFetched));
}

void FirebaseManager::OnFetched(const Platform::RemoteConfig::FetchInfo& info)
{
    using enum Platform::RemoteConfig::FetchStatus;
    if (info.status == Success)
    {
        InitializationPass();
        return;
    }

    // Any status other than Success ends the attempt as a failure; one that is not Failure either
    // is logged as Pending.
    std::string message = fmt::format("RemoteConfig status: {0}", info.status == Failure ? "Failure" : "Pending");
    if (info.status == Failure)
        message += fmt::format("\nFailure Reason:{0}", info.failureReason);
    Log::Error("{}", message);
    InitializationFail();
}
} // namespace Fennrook
