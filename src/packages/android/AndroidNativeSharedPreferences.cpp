/*
 * Reads and writes text preferences by static calls to a bridge class on the Android side, with
 * the current activity as the first argument of both.
 */
#include "packages/android/AndroidNativeSharedPreferences.h"

#include "engine/Application.h"
#include "platform/AndroidBridge.h"

namespace Fennrook::Utils::AndroidNativeSharedPreferences
{
namespace
{
constexpr char ANDROID_CLASS[] = "AndroidSharedPreferencesBridge";

Platform::AndroidBridge::CurrentActivity GetContext()
{
    return {};
}
} // namespace

std::string GetSharedPreference(const std::string& key, const std::string& defaultValue)
{
    // The default travels with the call, so choosing between it and a stored value is left to the
    // Android side.
    return Services().android.CallStatic(ANDROID_CLASS, "getString", {GetContext(), key, defaultValue});
}

void SetSharedPreference(const std::string& key, const std::string& value)
{
    Services().android.CallStatic(ANDROID_CLASS, "saveString", {GetContext(), key, value});
}
} // namespace Fennrook::Utils::AndroidNativeSharedPreferences
