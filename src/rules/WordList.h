#pragma once

#include "rules/Random.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Rules
{

/// The name of the category that closes a word-list file. It is never drawn.
inline constexpr std::string_view LAST_CATEGORY = "LAST";

/// A theme and its words, all in upper case.
struct Category
{
    std::string name;
    std::vector<std::string> words;

    bool operator==(const Category&) const = default;
};

/// One language's words. The default value stands for a language that has none.
struct WordList
{
    std::u32string alphabet;          ///< The letters that fill a grid, the common ones repeated.
    std::vector<Category> categories; ///< In file order; no name comes twice.

    /// The category called `name`, or null.
    const Category* Find(std::string_view name) const;

    /// Draws a category uniformly and returns it with its `FittingWords`. Neither a banned one, nor "LAST", nor the
    /// final one of the list is ever drawn; none is returned when that leaves nothing.
    std::optional<Category> GetRandomWords(int maxSize, std::span<const std::string> bannedCategories,
                                           Random& random) const;

    /// Shuffles the named category for good and returns its words of at most `maxSize` letters, but for those that an
    /// earlier one contains. An unknown name gives no words.
    std::vector<std::string> GetWords(std::string_view category, int maxSize, Random& random);
};

/// Those of `words`, in order, that have 1 to `maxSize` letters and neither contain nor lie in one taken earlier.
std::vector<std::string> FittingWords(std::span<const std::string> words, int maxSize);

} // namespace Rules
