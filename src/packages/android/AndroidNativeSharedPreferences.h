#pragma once

#include <string>

/// Texts in the Android shared preferences, where the application's native libraries can read them too.
namespace Fennrook::Utils::AndroidNativeSharedPreferences
{
std::string GetSharedPreference(const std::string& key, const std::string& defaultValue);
void SetSharedPreference(const std::string& key, const std::string& value);
} // namespace Fennrook::Utils::AndroidNativeSharedPreferences
