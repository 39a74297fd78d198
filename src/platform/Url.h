#pragma once

#include <string>
#include <string_view>

namespace Platform
{
/// True for an http or https address that holds no blank or control character.
bool IsWebUrl(std::string_view url);

/// True for the addresses that may be handed to the system: web addresses and the store's own market addresses.
bool IsOpenableUrl(std::string_view url);

/// A text made fit to be one path segment or query value: all but letters, digits and "-._~" becomes %XX.
std::string PercentEncode(std::string_view text);
} // namespace Platform
