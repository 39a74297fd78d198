#include "rules/WordList.h"

#include "rules/Letters.h"

#include <algorithm>

namespace Rules
{
namespace
{

// In UTF-8 no letter's bytes occur inside another's, so a match of bytes is a match of letters.
bool Contains(std::string_view word, std::string_view part)
{
    return word.find(part) != std::string_view::npos;
}

// A blank line of the file is an empty word. Once taken it would lie in every other word and shut them all out.
bool Fits(std::string_view word, int maxSize)
{
    return !word.empty() && LetterCount(word) <= maxSize;
}

} // namespace

const Category* WordList::Find(std::string_view name) const
{
    const auto found = std::ranges::find(categories, name, &Category::name);
    return found == categories.end() ? nullptr : &*found;
}

std::optional<Category> WordList::GetRandomWords(int maxSize, std::span<const std::string> bannedCategories,
                                                 Random& random) const
{
    std::vector<const Category*> drawable;
    for (size_t i = 0; i + 1 < categories.size(); ++i)
    {
        const std::string& name = categories[i].name;
        if (name != LAST_CATEGORY && std::ranges::find(bannedCategories, name) == bannedCategories.end())
            drawable.push_back(&categories[i]);
    }
    if (drawable.empty())
        return std::nullopt;

    const Category& drawn = *random.Pick(drawable);
    return Category{drawn.name, FittingWords(drawn.words, maxSize)};
}

std::vector<std::string> WordList::GetWords(std::string_view category, int maxSize, Random& random)
{
    const auto found = std::ranges::find(categories, category, &Category::name);
    if (found == categories.end())
        return {};

    random.Shuffle(found->words);
    std::vector<std::string> taken;
    for (const std::string& word : found->words)
    {
        const auto containsWord = [&](const std::string& other) { return Contains(other, word); };
        if (Fits(word, maxSize) && std::ranges::none_of(taken, containsWord))
            taken.push_back(word);
    }
    return taken;
}

std::vector<std::string> FittingWords(std::span<const std::string> words, int maxSize)
{
    std::vector<std::string> taken;
    for (const std::string& word : words)
    {
        const auto overlapsWord = [&](const std::string& other) {
            return Contains(other, word) || Contains(word, other);
        };
        if (Fits(word, maxSize) && std::ranges::none_of(taken, overlapsWord))
            taken.push_back(word);
    }
    return taken;
}

} // namespace Rules
