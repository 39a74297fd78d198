/*
 * Turns readings of the device's reachability into events. Start stores a first reading, and the
 * polling routine then compares each new one with the stored value, which the public getters also
 * answer from.
 */
#include "packages/foundation/NetworkManager.h"

#include "engine/Application.h"
#include "engine/Log.h"

namespace Fennrook
{
namespace
{
std::string_view NameOf(Platform::Reachability reachability)
{
    // Indexed by the enum's value, so the order must match the enum; at() throws on a value beyond
    // the list.
    constexpr std::array NAMES{"NotReachable", "ReachableViaCarrierDataNetwork", "ReachableViaLocalAreaNetwork"};
    return NAMES.at(static_cast<std::size_t>(reachability));
}
} // namespace

void NetworkManager::Start()
{
    _lastNetworkReachability = Services().device.GetReachability();
    if (IsNetworkReachable())
    {
        Log::Info("[NetworkManager.Start] Network is reachable.");
        OnNetworkConnected.Raise();
    }
    if (checkSecondsFrequency > 0)
        StartRoutine(Poll());
}

Routine NetworkManager::Poll()
{
    while (true)
    {
        CheckNetworkReachability();
        co_await Seconds(checkSecondsFrequency);
    }
}

void NetworkManager::CheckNetworkReachability()
{
    const Platform::Reachability reachability = Services().device.GetReachability();
    // Stores the new reading before raising, so handlers that ask IsNetworkReachable see the new
    // state.
    if (std::exchange(_lastNetworkReachability, reachability) == reachability)
        return;
    (IsNetworkReachable() ? OnNetworkConnected : OnNetworkDisconnected).Raise();
    Log::Info("[NetworkManager.CheckNetworkReachability] Changed to: {0}", NameOf(reachability));
}
} // namespace Fennrook
