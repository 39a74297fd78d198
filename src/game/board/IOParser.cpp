/*
 * Keeps one word list per language, at the position that equals the language's number. Waking
 * starts a routine that reads all the word files, a frame later the secret-word files, and then
 * reports itself loaded. Queries look up the language at the moment of the call, so a change of
 * language needs no new read.
 */
#include "game/board/IOParser.h"

#include "engine/Application.h"
#include "engine/Random.h"
#include "packages/localization/Localization.h"
#include "platform/Resources.h"

namespace Lettergrid
{
std::u32string IOParser::GetAlphabetLetters() const
{
    return HasCurrentList() ? _categoriesLoc[LanguageIndex()].alphabet : U"";
}

std::optional<Rules::Category> IOParser::GetRandomWords(int maxSize,
                                                        std::span<const std::string> bannedCategories) const
{
    if (!HasCurrentList())
        return std::nullopt;
    return _categoriesLoc[LanguageIndex()].GetRandomWords(maxSize, bannedCategories, Random());
}

std::vector<std::string> IOParser::GetWords(std::string_view category, int maxSize)
{
    if (!HasCurrentList())
        return {};
    return _categoriesLoc[LanguageIndex()].GetWords(category, maxSize, Random());
}

void IOParser::Awake()
{
    StartRoutine(LoadWords());
}

Routine IOParser::LoadWords()
{
    for (int i = 0; i < LANGUAGE_COUNT; ++i)
        _categoriesLoc.push_back(ReadWordsEditor(_fileName + std::to_string(i)));
    co_await NextFrame();
    co_await LoadSecretWords();
}

Routine IOParser::LoadSecretWords()
{
    for (int i = 0; i < LANGUAGE_COUNT; ++i)
        _secretWordsLoc.push_back(ReadSecretWordsEditor(_secretWordsFileName + std::to_string(i)));
    co_await NextFrame();
    _loaded = true;
}

Rules::WordList IOParser::ReadWordsEditor(const std::string& path)
{
    // A file that cannot be read still yields an empty list, so the lists after it keep the
    // positions their languages expect.
    const std::optional<std::string> text = Services().resources.LoadText(path);
    return text ? _reader.Read(*text) : Rules::WordList{};
}

std::vector<std::string> IOParser::ReadSecretWordsEditor(const std::string& path)
{
    return Rules::ReadSecretWords(Services().resources.LoadText(path).value_or(""));
}

// False for the index -1 and until the lists have been read; the queries then return an empty
// answer instead of indexing out of range.
bool IOParser::HasCurrentList() const
{
    return LanguageIndex() >= 0 && LanguageIndex() < std::ssize(_categoriesLoc);
}

int LanguageIndex()
{
    const auto localization = Fennrook::Localization::Instance();
    return localization->GetLanguageIdx(localization->language());
}
} // namespace Lettergrid
