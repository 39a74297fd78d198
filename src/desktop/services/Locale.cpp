/*
 * Reduces a locale name to a lower-case language and an upper-case country, then picks a date
 * pattern for that pair. The pattern table is matched by exact text, so it depends on the case
 * that parsing produces. A part that cannot be read falls back to its default instead of failing.
 */
#include "desktop/services/Locale.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace Desktop
{
namespace
{
struct DateForm
{
    std::string_view language;
    /// Empty for any country.
    std::string_view country;
    std::string_view pattern;
};

constexpr std::string_view MonthFirst = "{m}/{d}/{y}";
constexpr std::string_view DayFirst = "{d:02}/{m:02}/{y}";
constexpr std::string_view Dotted = "{d:02}.{m:02}.{y}";
constexpr std::string_view Iso = "{y}-{m:02}-{d:02}";

// The first match counts; a locale with none writes DayFirst.
constexpr DateForm DateForms[] = {
    {"en", "US", MonthFirst},  {"en", "PH", MonthFirst},
    {"en", "CA", Iso},         {"en", "ZA", "{y}/{m:02}/{d:02}"},
    {"es", "US", MonthFirst},  {"fr", "CA", Iso},
    {"fr", "CH", Dotted},      {"it", "CH", Dotted},
    {"de", "", Dotted},        {"ru", "", Dotted},
    {"uk", "", Dotted},        {"pl", "", Dotted},
    {"tr", "", Dotted},        {"nl", "", "{d:02}-{m:02}-{y}"},
    {"sv", "", Iso},           {"ja", "", "{y}/{m:02}/{d:02}"},
    {"zh", "", "{y}/{m}/{d}"},
};

std::string_view DatePattern(const Locale& locale)
{
    // English needs its own test, because a row with an empty country would also catch "en_GB",
    // which has no row and so writes DayFirst.
    if (locale.language == "en" && !locale.country)
        return MonthFirst;
    const auto form = std::ranges::find_if(DateForms, [&](const DateForm& each) {
        // An absent country equals no row's country, so plain "fr" passes over its "CA" and "CH"
        // rows and ends at DayFirst.
        return each.language == locale.language && (each.country.empty() || each.country == locale.country);
    });
    return form == std::end(DateForms) ? DayFirst : form->pattern;
}

std::optional<std::string> TwoLetterCode(std::string_view text, int (*changeCase)(int))
{
    if (text.size() != 2 || !std::ranges::all_of(text, [](unsigned char c) { return std::isalpha(c) != 0; }))
        return std::nullopt;
    return std::string{static_cast<char>(changeCase(text[0])), static_cast<char>(changeCase(text[1]))};
}
} // namespace

Locale Locale::Parse(std::string_view name)
{
    // Cut the encoding first, or the hyphen in "de.UTF-8" would be taken for the separator.
    name = name.substr(0, name.find_first_of(".@"));
    const auto separator = name.find_first_of("_-");

    Locale locale;
    if (const auto code = TwoLetterCode(name.substr(0, separator), std::tolower))
        locale.language = *code;
    if (separator != std::string_view::npos)
        locale.country = TwoLetterCode(name.substr(separator + 1), std::toupper);
    return locale;
}

Locale Locale::FromEnvironment()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    {
        // An empty variable counts as unset, and the search goes on.
        if (const char* name = std::getenv(variable); name && name[0] != '\0')
            return Parse(name);
    }
    return {};
}

std::string Locale::FormatDate(int year, unsigned month, unsigned day) const
{
    // Named arguments let each pattern choose its own order: 5 March 2024 is "3/5/2024" for
    // "en_US" and "05.03.2024" for "de_DE".
    return fmt::format(fmt::runtime(DatePattern(*this)), fmt::arg("y", year), fmt::arg("m", month), fmt::arg("d", day));
}
} // namespace Desktop
