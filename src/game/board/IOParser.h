#pragma once

#include "engine/Component.h"
#include "rules/WordFiles.h"

#include <string>
#include <vector>

namespace Lettergrid
{
/// Reads the word lists of all languages when it wakes, and answers from that of the current one.
class IOParser : public Component
{
public:
    /// Empty when the language has no word list.
    std::u32string GetAlphabetLetters() const;
    /// Draws a category that is not banned, with its words of at most `maxSize` letters; none when there is none left.
    std::optional<Rules::Category> GetRandomWords(int maxSize, std::span<const std::string> bannedCategories) const;
    /// The named category's words of at most `maxSize` letters, shuffled.
    std::vector<std::string> GetWords(std::string_view category, int maxSize);

    /// Whether the secret-word lists have been read too.
    bool Loaded() const { return _loaded; }

    // Set by the scene.
    std::string _fileName = "Languages/language";
    std::string _secretWordsFileName = "SecretWords/secretWords";

private:
    static constexpr int LANGUAGE_COUNT = 8;

    void Awake() override;

    Routine LoadWords();
    Routine LoadSecretWords();
    Rules::WordList ReadWordsEditor(const std::string& path);
    static std::vector<std::string> ReadSecretWordsEditor(const std::string& path);
    bool HasCurrentList() const;

    Rules::WordListReader _reader;
    std::vector<Rules::WordList> _categoriesLoc;
    std::vector<std::vector<std::string>> _secretWordsLoc;
    bool _loaded = false;
};

/// The place of the current language among the available ones, by which its files are numbered; -1 for one that is not
/// available.
int LanguageIndex();
} // namespace Lettergrid
