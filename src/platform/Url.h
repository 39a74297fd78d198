#pragma once

#include <string_view>

namespace Platform
{
/// True for an http or https address that holds no blank or control character.
bool IsWebUrl(std::string_view url);

/// True for the addresses that may be handed to the system: web addresses and the store's own market addresses.
bool IsOpenableUrl(std::string_view url);
} // namespace Platform
