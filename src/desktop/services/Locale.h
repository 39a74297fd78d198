#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Desktop
{
/// A language and perhaps a country. It needs none of the system's installed locales.
struct Locale
{
    std::string language = "en";
    std::optional<std::string> country;

    /// Reads "de", "de_DE", "pt-BR" or "de_DE.UTF-8@euro". Anything else, such as "C", is English with no country.
    static Locale Parse(std::string_view name);
    /// From the first of LC_ALL, LC_MESSAGES and LANG that is set.
    static Locale FromEnvironment();

    std::string FormatDate(int year, unsigned month, unsigned day) const;
};
} // namespace Desktop
