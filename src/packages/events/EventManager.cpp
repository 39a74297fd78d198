/*
 * Hands each event to two services, each behind its own switch, after converting the parameters
 * once into the list that both receive.
 */
#include "packages/events/EventManager.h"

#include "engine/Application.h"
#include "packages/events/FirebaseManager.h"
#include "platform/Attribution.h"

namespace Fennrook
{
void EventManager::Send(const std::string& eventName, const std::vector<Parameter>& parameters) const
{
    Platform::EventParameters converted;
    for (const Parameter& parameter : parameters)
        converted.push_back(static_cast<Platform::EventParameter>(parameter));

    // The FirebaseManager may queue the event, so the attribution SDK can receive it earlier
    // despite coming second here.
    if (const auto firebase = FirebaseManager::Instance(); firebase && sendFirebase)
        firebase->LogEvent(eventName, converted);
    if (sendSingular)
        Services().attribution.SendEvent(eventName, converted);
}

void EventManager::Send(const std::string& eventName, std::string parameterName, std::string parameterValue) const
{
    // The braces make a list of one parameter, which selects the overload above.
    Send(eventName, {Parameter(std::move(parameterName), std::move(parameterValue))});
}
} // namespace Fennrook
