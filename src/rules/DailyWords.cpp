/*
 * Joins a daily puzzle's words into one string and splits such a string again. Writing takes the
 * words as they are; the filtering is done on reading.
 */
#include "rules/DailyWords.h"

#include "rules/Letters.h"

#include <algorithm>

namespace Rules
{
namespace
{

constexpr char TERMINATOR = '#';

bool IsPlaceable(std::string_view word, GridSize size)
{
    const std::u32string letters = Decode(word);
    return !letters.empty() && std::ssize(letters) <= size.LongestSide() && std::ranges::all_of(letters, IsLetter);
}

} // namespace

std::string JoinDailyWords(std::span<const std::string> words)
{
    std::string stored;
    for (const std::string& word : words)
        stored += word + TERMINATOR;
    return stored;
}

std::vector<std::string> SplitDailyWords(std::string_view stored, GridSize size)
{
    std::vector<std::string_view> pieces = Split(stored, TERMINATOR);
    // Split returns at least one piece, so there is one to remove even for empty text.
    pieces.pop_back();

    std::vector<std::string> words;
    for (const std::string_view piece : pieces)
    {
        // Upper case comes first because it can lengthen a word or make two words equal.
        std::string word = ToUpper(piece);
        if (IsPlaceable(word, size) && std::ranges::find(words, word) == words.end())
            words.push_back(std::move(word));
        if (std::ssize(words) == MAX_DAILY_WORDS)
            break;
    }
    return words;
}

} // namespace Rules
