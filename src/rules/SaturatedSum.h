#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace Rules
{

/// A sum that stops at the limits of an int, for numbers that come from the save file or from outside.
constexpr int SaturatedSum(int a, int b)
{
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, INT_MIN, INT_MAX));
}

} // namespace Rules
