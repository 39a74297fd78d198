#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace LevelMaker
{

/// Everything that makes the word-list file `text` unfit to ship, a line each; empty when it is fit.
std::vector<std::string> CheckWordList(std::string_view text);

} // namespace LevelMaker
