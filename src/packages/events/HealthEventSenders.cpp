/*
 * Turns signs of trouble into analytics events. The ANR and memory reports go through EventManager
 * and its switches, while the network report goes straight to FirebaseManager. Each sends nothing
 * when the manager it uses is absent.
 */
#include "packages/events/HealthEventSenders.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "packages/events/EventManager.h"
#include "packages/events/FirebaseManager.h"
#include "platform/Device.h"

#include <cmath>

namespace Fennrook
{
void OnANREventSender::OnANRDetected(int anrCount) const
{
    if (const auto events = EventManager::Instance())
        events->Send("ANR", "count", std::to_string(anrCount));
}

void OnLowMemoryEventSender::OnLowMemory()
{
    // Tests the old value and sets the flag in one step, so every notice after the first returns
    // here.
    if (std::exchange(m_hasLowMemoryWarning, true))
        return;

    const Platform::Device& device = Services().device;
    // Unlike lround, lrint takes a half to its even neighbour.
    const long gigabytes = std::lrint(device.GetMemoryMegabytes() / 1024.0);
    // Memory goes out as whole gigabytes: 5700 MB is about 5.57 and is sent as "6", while 2560 MB
    // is exactly 2.5 and, in the default rounding mode, is sent as "2".
    if (const auto events = EventManager::Instance())
        events->Send("low_memory",
                     {{"memory", std::to_string(gigabytes)}, {"model", device.GetModel()}, {"action", "none"}});
}

void NetworkDisconnectionEventSender::OnConnectionLost() const
{
    if (const auto firebase = FirebaseManager::Instance())
    {
        firebase->LogEvent("no_internet_connection");
        Log::Info("[{}] Event sent: 'no_internet_connection'", ClassName());
    }
}
} // namespace Fennrook
