#pragma once

#include "engine/Event.h"
#include "packages/foundation/Singleton.h"
#include "platform/Device.h"

namespace Fennrook
{
/// Watches whether the device can reach a network.
class NetworkManager : public Singleton<NetworkManager>
{
public:
    /// Both tell what was last seen.
    Platform::Reachability lastNetworkReachability() const { return _lastNetworkReachability; }
    bool IsNetworkReachable() const { return _lastNetworkReachability != Platform::Reachability::NotReachable; }

    // Set by the scene.
    /// In game time. At 0 the network is looked at only once, at the start.
    float checkSecondsFrequency = 0;
    /// Also raised at the start, and on a change from one kind of network to the other.
    Event<> OnNetworkConnected;
    /// Not raised for a network that is missing from the start.
    Event<> OnNetworkDisconnected;

private:
    void Start() override;
    Routine Poll();
    void CheckNetworkReachability();

    Platform::Reachability _lastNetworkReachability = Platform::Reachability::NotReachable;
};
} // namespace Fennrook
