/*
 * Translates SystemLanguage values to and from names, and device language codes to values, through
 * one table whose row number is the value. Find searches either column, the names for
 * ParseSystemLanguage and the codes for DeviceLanguage. Numbers are accepted as text too, so a
 * value without a row survives ToString and ParseSystemLanguage.
 */
#include "engine/SystemLanguage.h"

#include "engine/Application.h"
#include "platform/Device.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace
{
struct Language
{
    std::string_view name;
    std::string_view code;
};

/// In the order of the values.
constexpr auto LANGUAGES = std::to_array<Language>({
    {"Afrikaans", "af"},
    {"Arabic", "ar"},
    {"Basque", "eu"},
    {"Belarusian", "be"},
    {"Bulgarian", "bg"},
    {"Catalan", "ca"},
    {"Chinese", "zh"},
    {"Czech", "cs"},
    {"Danish", "da"},
    {"Dutch", "nl"},
    {"English", "en"},
    {"Estonian", "et"},
    {"Faroese", "fo"},
    {"Finnish", "fi"},
    {"French", "fr"},
    {"German", "de"},
    {"Greek", "el"},
    {"Hebrew", "he"},
    {"Hungarian", "hu"},
    {"Icelandic", "is"},
    {"Indonesian", "id"},
    {"Italian", "it"},
    {"Japanese", "ja"},
    {"Korean", "ko"},
    {"Latvian", "lv"},
    {"Lithuanian", "lt"},
    {"Norwegian", "no"},
    {"Polish", "pl"},
    {"Portuguese", "pt"},
    {"Romanian", "ro"},
    {"Russian", "ru"},
    {"SerboCroatian", "sh"},
    {"Slovak", "sk"},
    {"Slovenian", "sl"},
    {"Spanish", "es"},
    {"Swedish", "sv"},
    {"Thai", "th"},
    {"Turkish", "tr"},
    {"Ukrainian", "uk"},
    {"Vietnamese", "vi"},
    {"ChineseSimplified", "zh-hans"},
    {"ChineseTraditional", "zh-hant"},
    {"Hindi", "hi"},
    {"Unknown", ""},
});
// Unknown has to stay the last value. This catches a missing row, but not two rows in the wrong
// order, which would swap their languages.
static_assert(LANGUAGES.size() == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

std::optional<SystemLanguage> Find(std::string_view Language::*field, std::string_view value)
{
    const auto found = std::ranges::find(LANGUAGES, value, field);
    if (found == LANGUAGES.end())
        return std::nullopt;
    return static_cast<SystemLanguage>(found - LANGUAGES.begin());
}
} // namespace

std::string ToString(SystemLanguage language)
{
    const int number = static_cast<int>(language);
    // A value of 100 has no row and comes out as "100".
    if (number < 0 || number >= std::ssize(LANGUAGES))
        return std::to_string(number);
    return std::string(LANGUAGES[static_cast<std::size_t>(number)].name);
}

std::optional<SystemLanguage> ParseSystemLanguage(std::string_view text)
{
    int number = 0;
    const char* end = text.data() + text.size();
    // The whole text has to be a number: "12" gives value 12, while "12a" stops early and is
    // looked up as a name. A number needs no row in the table.
    if (const auto [stop, error] = std::from_chars(text.data(), end, number); error == std::errc{} && stop == end)
        return static_cast<SystemLanguage>(number);
    return Find(&Language::name, text);
}

SystemLanguage DeviceLanguage()
{
    // Codes match exactly, so one that the table lacks, such as "en-US", gives Unknown.
    return Find(&Language::code, Services().device.GetLanguageCode()).value_or(SystemLanguage::Unknown);
}
