#pragma once

#include <string>
#include <vector>

namespace Rules
{

/// A word on the grid.
struct PlacedWord
{
    std::string word;
    std::vector<int> cells; ///< The number of each letter's cell, in the word's order.

    bool operator==(const PlacedWord&) const = default;
};

} // namespace Rules
