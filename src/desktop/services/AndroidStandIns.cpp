/*
 * Answers calls meant for Android classes from a table keyed by class and method, which the
 * constructor fills. Calls go in through CallStatic, and news comes back through the receiver set
 * for a class. Poll drives the second path by beating the watchdog and reporting a finished stall
 * to the ANR tracker's receiver. The table's handlers hold references to this object, the settings
 * and the watchdog, so those must stay in place while calls can arrive.
 */
#include "desktop/services/AndroidStandIns.h"

#include "engine/Guard.h"

#include <fmt/format.h>

namespace Desktop
{
namespace
{
constexpr char ANR_TRACKER[] = "SystemControlFNK";
constexpr char SHARED_PREFERENCES[] = "AndroidSharedPreferencesBridge";

// Throws if the argument is missing or is not a string.
const std::string& TextAt(const Platform::AndroidBridge::Arguments& arguments, std::size_t index)
{
    return std::get<std::string>(arguments.at(index));
}

/// Keeps the preferences apart from the game's own keys.
std::string PreferenceKey(const std::string& key)
{
    // The key "volume" is stored as "SharedPreferences/volume".
    return "SharedPreferences/" + key;
}
} // namespace

AndroidStandIns::AndroidStandIns(Platform::Settings& settings, Watchdog& watchdog, bool realTime) : _watchdog(watchdog)
{
    RegisterAnrTracker(realTime);
    RegisterSharedPreferences(settings);
    RegisterAdSettings();
}

std::string AndroidStandIns::CallStatic(const std::string& className, const std::string& method,
                                        const Arguments& arguments)
{
    if (const auto found = _methods.find({className, method}); found != _methods.end())
        return found->second(arguments);
    // An unknown method is logged and yields an empty string, so the caller carries on.
    Log::Error("[AndroidBridge] Nothing stands in for {}.{}", className, method);
    return {};
}

void AndroidStandIns::SetReceiver(const std::string& className, Receiver receiver)
{
    // Replaces any earlier receiver of the class. An empty one turns its reports off, since Poll
    // tests it before the call.
    _receivers[className] = std::move(receiver);
}

void AndroidStandIns::Poll()
{
    // Beats even when nobody listens, since a missed beat would look like a stall.
    const auto stall = _watchdog.Beat();
    if (!stall)
        return;
    const std::string info = fmt::format("The main loop stalled for {} ms", stall->count());
    // Works on a copy, so the receiver may replace itself through SetReceiver while it runs.
    if (const Receiver receiver = _receivers[ANR_TRACKER])
        Guard(*this, "Poll", [&] { receiver("ANRDetected", info); });
}

void AndroidStandIns::RegisterAnrTracker(bool realTime)
{
    // The watchdog is made with the services, which leaves nothing to create.
    Register(ANR_TRACKER, "create", [](const Arguments&) {});
    Register(ANR_TRACKER, "start", [this, realTime](const Arguments&) {
        if (realTime)
            _watchdog.Start();
    });
    // Not tied to realTime, so a stall can be forced in either mode.
    Register(ANR_TRACKER, "forceANR", [this](const Arguments&) { _watchdog.ForceStall(); });
}

void AndroidStandIns::RegisterSharedPreferences(Platform::Settings& settings)
{
    // Argument 1 is the key and argument 2 the fallback; argument 0 is not read. This goes
    // straight into the table because Register is for methods without a result.
    _methods[{SHARED_PREFERENCES, "getString"}] = [&settings](const Arguments& arguments) {
        return settings.GetString(PreferenceKey(TextAt(arguments, 1)), TextAt(arguments, 2));
    };
    Register(SHARED_PREFERENCES, "saveString", [&settings](const Arguments& arguments) {
        settings.SetString(PreferenceKey(TextAt(arguments, 1)), TextAt(arguments, 2));
        // Each write is saved at once and does not wait for a later save.
        settings.Save();
    });
}

void AndroidStandIns::RegisterAdSettings()
{
    Register("com.facebook.ads.AdSettings", "setDataProcessingOptions", [](const Arguments& arguments) {
        const auto& options = std::get<std::vector<std::string>>(arguments.at(0));
        Log::Info("[AndroidBridge] Data processing options: {}", fmt::join(options, ", "));
    });
}

void AndroidStandIns::Register(std::string className, std::string method, std::function<void(const Arguments&)> body)
{
    // Wraps the body to return an empty string, the form that the table expects. Registering the
    // same pair again replaces the earlier entry.
    _methods[{std::move(className), std::move(method)}] = [body = std::move(body)](const Arguments& arguments) {
        body(arguments);
        return std::string();
    };
}
} // namespace Desktop
