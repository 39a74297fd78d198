#pragma once

#include "engine/Color.h"

#include <optional>
#include <string_view>
#include <vector>

struct StyledLetter
{
    char32_t code = 0;
    std::optional<Color> color;
    bool wiggles = false;
};

/// Reads UTF-8 with the tags <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, </color>, <wiggle> and </wiggle>.
/// Whatever is not one of these stays in the text, and a closing tag with nothing to close is dropped.
std::vector<StyledLetter> ParseMarkup(std::string_view text);

/// Reads UTF-8 in which nothing is a tag.
std::vector<StyledLetter> ParsePlainText(std::string_view text);
