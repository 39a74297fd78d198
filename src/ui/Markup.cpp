/*
 * Turns UTF-8 into letters that each carry their own colour and wiggle. The parser offers the text
 * between angle brackets to OpenTags, which either updates its state or refuses, and then the
 * bracket is kept as an ordinary letter. Each letter is stamped with the state at its place, so
 * later tags do not affect it.
 */
#include "ui/Markup.h"

#include "rules/Letters.h"

#include <algorithm>
#include <charconv>

namespace
{
constexpr std::size_t LONGEST_TAG = 24;

std::optional<Color> ParseColor(std::string_view name)
{
    constexpr std::pair<std::string_view, std::uint32_t> NAMED[] = {
        {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF0000},    {"green", 0x00FF00},
        {"blue", 0x0000FF},  {"yellow", 0xFFFF00}, {"orange", 0xFF8000}, {"pink", 0xFFC0CB}};
    for (const auto& [known, rgb] : NAMED)
        if (name == known)
            return Color::Hex(rgb);

    std::uint32_t value = 0;
    // The lengths include the '#'. Parsing must reach the very end, so "#12G456" is refused.
    if ((name.size() != 7 && name.size() != 9) || name[0] != '#' ||
        std::from_chars(name.data() + 1, name.data() + name.size(), value, 16).ptr != name.data() + name.size())
        return std::nullopt;
    // "#FF800080" splits into the colour FF8000 and the alpha 0x80 / 255, about 0.5.
    return name.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255);
}

class OpenTags
{
public:
    /// False when `tag`, the text between the angle brackets, is none.
    bool Apply(std::string_view tag)
    {
        constexpr std::string_view COLOR = "color=";
        // Wiggles are counted, so nested ones need as many closing tags. Stopping at zero keeps a
        // stray closing tag from cancelling a later opening one.
        if (tag == "wiggle" || tag == "/wiggle")
            _wiggles = std::max(_wiggles + (tag[0] == '/' ? -1 : 1), 0);
        else if (tag == "/color")
            _colors.resize(std::max<std::size_t>(_colors.size(), 1) - 1);
        else if (const auto color = tag.starts_with(COLOR) ? ParseColor(tag.substr(COLOR.size())) : std::nullopt)
            _colors.push_back(*color);
        else
            return false;
        return true;
    }

    StyledLetter Style(char32_t code) const
    {
        return {code, _colors.empty() ? std::nullopt : std::optional(_colors.back()), _wiggles > 0};
    }

private:
    std::vector<Color> _colors;
    int _wiggles = 0;
};
} // namespace

std::vector<StyledLetter> ParseMarkup(std::string_view text)
{
    const std::u32string codes = Rules::Decode(text);
    std::vector<StyledLetter> letters;
    OpenTags tags;
    for (std::size_t i = 0; i < codes.size(); ++i)
    {
        // The closing bracket must be among the next 24 codes, which bounds the search after a
        // lone '<'.
        const std::u32string_view ahead = std::u32string_view(codes).substr(i + 1, LONGEST_TAG);
        const std::size_t length = codes[i] == '<' ? ahead.find('>') : ahead.npos;
        // For "<wiggle>" the length is 6: i moves on by 7, and the loop's own step makes it 8.
        if (length != ahead.npos && tags.Apply(Rules::Encode(ahead.substr(0, length))))
            i += length + 1;
        else
            letters.push_back(tags.Style(codes[i]));
    }
    return letters;
}

std::vector<StyledLetter> ParsePlainText(std::string_view text)
{
    std::vector<StyledLetter> letters;
    for (const char32_t code : Rules::Decode(text))
        letters.push_back({code});
    return letters;
}
