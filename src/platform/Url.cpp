/*
 * Checks addresses by their scheme and escapes text for use inside them. Both checks go through
 * HasScheme, which also refuses blanks and control characters anywhere in the address.
 */
#include "platform/Url.h"

#include <algorithm>
#include <cctype>

namespace Platform
{
namespace
{
bool HasScheme(std::string_view url, std::string_view scheme)
{
    // Taken as unsigned char because tolower is undefined for negative values.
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

std::string PercentEncode(std::string_view text)
{
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view Digits = "0123456789ABCDEF";

    std::string encoded;
    for (const char c : text)
    {
        // Unsigned, so that the shift gives an index from 0 to 15: a blank, 0x20, becomes "%20".
        const auto byte = static_cast<unsigned char>(c);
        if (Unreserved.find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += {'%', Digits[byte >> 4], Digits[byte & 0xF]};
    }
    return encoded;
}
} // namespace Platform
