/*
 * Keeps the current language, the merged text tables and the fallback map. Awake fills all three,
 * settling the language before the tables are read. Lookups then walk from a language to its
 * fallbacks, and every change of language goes through SetLanguage, which tells listeners and then
 * records the choice in the settings.
 */
#include "packages/localization/Localization.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/Resources.h"
#include "platform/Settings.h"

#include <algorithm>

namespace Fennrook
{
namespace
{
constexpr std::string_view iPP_language_________ = "Language";
}

void Localization::Awake()
{
    Singleton::Awake();
    RestoreLanguage();
    _texts = ReadTextResources(textsResources);
    if (_reloadLanguageListOnStart && _texts.GetCodeCount() > 0)
        _languages = _texts.GetLanguages();
    for (const auto& [missingLanguage, fallbackLanguage] : _fallbackLanguages)
        _fallbackLanguagesDic.emplace(missingLanguage, fallbackLanguage);
}

void Localization::RestoreLanguage()
{
    // Only the default for when nothing is stored; a stored choice takes precedence over the
    // device's language.
    const SystemLanguage preferred = IsListed(DeviceLanguage()) ? DeviceLanguage() : SystemLanguage::English;
    _language =
        static_cast<SystemLanguage>(Services().settings.GetInt(iPP_language_________, static_cast<int>(preferred)));
    // An unlisted choice gives way to the first listed language, but with an empty list it stands.
    if (!IsListed(_language) && !_languages.empty())
        _language = _languages.front();
}

Texts::TextsContainer Localization::ReadTextResources(const std::vector<std::string>& textsResources)
{
    Texts::TextsContainer texts;
    for (const std::string& name : textsResources)
        if (auto text = Services().resources.LoadText(name))
            texts.Merge({name, std::move(*text)});
    return texts;
}

int Localization::GetLanguageIdx(SystemLanguage lang) const
{
    const auto found = std::ranges::find(_languages, lang);
    return found == _languages.end() ? -1 : static_cast<int>(found - _languages.begin());
}

std::string Localization::GetText(SystemLanguage language, std::string_view textCode) const
{
    // Catches an unknown code first, so the walk below only has to find a language that has the
    // text.
    if (!_texts.GetTextCodeLanguagesDictionary(textCode))
        return fmt::format("'{}' NOT FOUND", textCode);

    std::string text;
    for (std::size_t steps = 0; !_texts.TryGetText(language, textCode, text); ++steps)
    {
        // A walk with more steps than there are pairs is going round in a circle.
        const auto fallback = _fallbackLanguagesDic.find(language);
        // With two pairs that point at each other, the walk moves at steps 0 and 1 and gives up at
        // step 2.
        if (fallback == _fallbackLanguagesDic.end() || steps == _fallbackLanguagesDic.size())
            return fmt::format("'{}' not valid SystemLanguage", textCode);
        language = fallback->second;
    }
    return text;
}

void Localization::SetLanguage(SystemLanguage languageCode)
{
    // Set before the event, because listeners read the new language back from here.
    _language = languageCode;
    OnChangeLanguage.Raise();
    Services().settings.SetInt(iPP_language_________, static_cast<int>(_language));
}

void Localization::OffsetLanguage(int offset)
{
    const int count = static_cast<int>(_languages.size());
    if (count == 0)
        return;
    // The second modulo lifts negatives: of three languages, going back from 0 gives -1, then 2.
    // An unlisted language counts as -1, so the next one is the first.
    const int index = ((GetLanguageIdx(_language) + offset) % count + count) % count;
    SetLanguage(_languages[static_cast<std::size_t>(index)]);
}
} // namespace Fennrook
