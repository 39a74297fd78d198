#pragma once

#include "desktop/services/Watchdog.h"
#include "platform/AndroidBridge.h"
#include "platform/Settings.h"

#include <map>

namespace Desktop
{
/// Native stand-ins for the Android classes: the ANR tracker on a watchdog, the shared preferences in the settings
/// store, and the ad SDK's privacy options in the log.
class AndroidStandIns final : public Platform::AndroidBridge
{
public:
    /// Without `realTime` the loop may wait for its driver at any moment, so the only ANR is a forced one.
    AndroidStandIns(Platform::Settings& settings, Watchdog& watchdog, bool realTime);

    std::string CallStatic(const std::string& className, const std::string& method,
                           const Arguments& arguments) override;
    void SetReceiver(const std::string& className, Receiver receiver) override;

    /// Call once a frame. It is the watchdog's heartbeat, and reports a stall that has just ended.
    void Poll();

private:
    using Method = std::function<std::string(const Arguments&)>;

    void RegisterAnrTracker(bool realTime);
    void RegisterSharedPreferences(Platform::Settings& settings);
    void RegisterAdSettings();
    /// For a method without a result.
    void Register(std::string className, std::string method, std::function<void(const Arguments&)> body);

    Watchdog& _watchdog;
    /// By class and method.
    std::map<std::pair<std::string, std::string>, Method> _methods;
    std::map<std::string, Receiver> _receivers;
};
} // namespace Desktop
