#pragma once

#include "engine/Event.h"
#include "packages/foundation/Singleton.h"
#include "packages/localization/TextsContainer.h"

namespace Fennrook
{
/// The current language and all texts. Both are ready once it has woken, so any Start may ask for them.
class Localization : public Singleton<Localization>
{
public:
    struct FallbackLanguage
    {
        SystemLanguage missingLanguage;
        SystemLanguage fallbackLanguage;
    };

    SystemLanguage language() const { return _language; }
    /// The order matters: word lists and levels are picked by a language's position here.
    const std::vector<SystemLanguage>& languages() const { return _languages; }
    /// The position in `languages`, or -1.
    int GetLanguageIdx(SystemLanguage lang) const;

    /// Follows the fallbacks, and answers with a visible error text when they lead nowhere.
    std::string GetText(std::string_view textCode) const { return GetText(_language, textCode); }
    std::string GetText(SystemLanguage language, std::string_view textCode) const;

    /// Takes any language, listed or not. The choice is stored with the next save.
    void SetLanguage(SystemLanguage languageCode);
    void NextLanguage() { OffsetLanguage(1); }
    void PrevLanguage() { OffsetLanguage(-1); }

    /// Merges the named resources; the first that defines a code wins.
    static Texts::TextsContainer ReadTextResources(const std::vector<std::string>& textsResources);

    /// Raised by every choice of a language, also of the current one.
    Event<> OnChangeLanguage;

    // Set by the scene.
    /// Replaces `_languages` with those of the tables, after the stored choice has been checked against it.
    bool _reloadLanguageListOnStart = true;
    std::vector<SystemLanguage> _languages;
    /// Of two pairs for one missing language, the first counts.
    std::vector<FallbackLanguage> _fallbackLanguages;
    std::vector<std::string> textsResources{"Texts"};

private:
    void Awake() override;
    void RestoreLanguage();
    void OffsetLanguage(int offset);
    bool IsListed(SystemLanguage lang) const { return GetLanguageIdx(lang) >= 0; }

    SystemLanguage _language = SystemLanguage::English;
    Texts::TextsContainer _texts;
    std::map<SystemLanguage, SystemLanguage> _fallbackLanguagesDic;
};
} // namespace Fennrook
