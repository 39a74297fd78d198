#pragma once

#include "rules/Grid.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Rules
{

/// The most words taken from a stored puzzle. No board holds as many, and it bounds the time of a search pass.
inline constexpr int MAX_DAILY_WORDS = 64;

/// `words` in their stored form: each followed by "#".
std::string JoinDailyWords(std::span<const std::string> words);

/// The usable words of `stored`, which anyone may have written: in order, in upper case, `MAX_DAILY_WORDS` at most.
/// Left out are the text after the last "#" and words that are empty, repeated, too long for `size` or not all letters.
std::vector<std::string> SplitDailyWords(std::string_view stored, GridSize size);

} // namespace Rules
