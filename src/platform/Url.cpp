#include "platform/Url.h"

#include <algorithm>
#include <cctype>

namespace Platform
{
namespace
{
bool HasScheme(std::string_view url, std::string_view scheme)
{
    const auto lower = [](unsigned char c) { return static_cast<char>(std::tolower(c)); };
    const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
    return url.size() > scheme.size() && std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, lower) &&
           std::ranges::none_of(url, isBlankOrControl);
}
} // namespace

bool IsWebUrl(std::string_view url)
{
    return HasScheme(url, "http://") || HasScheme(url, "https://");
}

bool IsOpenableUrl(std::string_view url)
{
    return IsWebUrl(url) || HasScheme(url, "market://");
}
} // namespace Platform
