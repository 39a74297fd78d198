/*
 * Keeps the words still to be found apart from the pool of words that may still be pointed at.
 * Finding a listed word removes it from both, while TakeFromHintPool leaves it to be found.
 */
#include "game/board/WordTally.h"

#include "rules/Letters.h"

namespace
{
std::optional<std::string> TakeFrom(std::vector<std::string>& words, const std::string& letters)
{
    // The reversed reading goes first: with both CAT and TAC in the list, the letters TAC take
    // CAT. std::erase removes every copy of the reading.
    for (const std::string& reading : {Rules::Reversed(letters), letters})
        if (std::erase(words, reading) > 0)
            return reading;
    return std::nullopt;
}
} // namespace

WordTally::WordTally(const Rules::Level& level)
{
    for (const auto& [word, cells] : level.words)
    {
        _wordsToFind.push_back(word);
        _wordTokensHints[word] = cells.front();
    }
    for (const Rules::PlacedWord& secret : level.secretWords)
        _secretWordsToFind.push_back(secret.word);
}

std::optional<std::string> WordTally::TakeWord(const std::string& letters)
{
    std::optional<std::string> word = TakeFrom(_wordsToFind, letters);
    // A word already pointed at is no longer in the pool, and erasing it again does nothing.
    if (word)
        _wordTokensHints.erase(*word);
    return word;
}

std::optional<std::string> WordTally::TakeSecretWord(const std::string& letters)
{
    return TakeFrom(_secretWordsToFind, letters);
}

std::optional<int> WordTally::TakeFromHintPool(const std::string& word)
{
    const auto entry = _wordTokensHints.extract(word);
    return entry ? std::optional(entry.mapped()) : std::nullopt;
}
