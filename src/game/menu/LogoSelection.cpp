/*
 * Looks the current language up in a small table and changes the logo only on a match.
 */
#include "game/menu/LogoSelection.h"

#include "packages/localization/Localization.h"

void LogoSelection::ShowLanguage()
{
    using enum SystemLanguage;
    // The pairs hold references, so building the table copies no sprite.
    const std::pair<SystemLanguage, const Sprite&> logos[] = {
        {English, _en}, {French, _fr},     {German, _de},  {Indonesian, _id},
        {Italian, _it}, {Portuguese, _pt}, {Russian, _ru}, {Spanish, _es},
    };
    for (const auto& [language, sprite] : logos)
        if (language == Fennrook::Localization::Instance()->language())
            _logo->SetSprite(sprite);
}
