#pragma once

#include "rules/LevelFile.h"

#include <map>
#include <optional>

/// Which words of a board are still to be found, and which of those a hint or a bomb may still point at.
class WordTally
{
public:
    WordTally() = default;
    explicit WordTally(const Rules::Level& level);

    /// The listed words not yet found, in the order of the list.
    const std::vector<std::string>& WordsToFind() const { return _wordsToFind; }

    /// Counts as found, and returns, the listed word that `letters` spell backwards or else forwards.
    std::optional<std::string> TakeWord(const std::string& letters);
    /// The same for the secret words.
    std::optional<std::string> TakeSecretWord(const std::string& letters);

    /// The number of listed words that are neither found nor pointed at.
    int HintPoolSize() const { return static_cast<int>(_wordTokensHints.size()); }
    bool InHintPool(const std::string& word) const { return _wordTokensHints.contains(word); }
    /// Removes `word` from that pool and returns the number of its first cell; none when it was not in it.
    std::optional<int> TakeFromHintPool(const std::string& word);

private:
    std::vector<std::string> _wordsToFind;
    std::vector<std::string> _secretWordsToFind;
    std::map<std::string, int> _wordTokensHints;
};
