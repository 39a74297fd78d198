/*
 * Ties ShowLanguage to the change of language only while the component is enabled, so each
 * OnEnable is matched by an OnDisable.
 */
#include "game/menu/LanguageFollower.h"

#include "packages/localization/Localization.h"

void LanguageFollower::OnEnable()
{
    Fennrook::Localization::Instance()->OnChangeLanguage.Add(this, &LanguageFollower::ShowLanguage);
}

void LanguageFollower::OnDisable()
{
    // The localization may already be gone when this component is disabled.
    if (const auto localization = Fennrook::Localization::Instance())
        localization->OnChangeLanguage.Remove(this, &LanguageFollower::ShowLanguage);
}
