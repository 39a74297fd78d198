/*
 * Applies the matching sprite at the start, then again on each language change; of several entries
 * for one language, the first is used.
 */
#include "packages/localization/LocalizedImage.h"

#include "packages/localization/Localization.h"

namespace Fennrook
{
void LocalizedImage::Start()
{
    Apply();
    Localization::Instance()->OnChangeLanguage.Add(this, &LocalizedImage::Apply);
}

void LocalizedImage::Apply()
{
    const auto found = std::ranges::find(localizations, Localization::Instance()->language(), &LanguageImage::language);
    if (found != localizations.end())
        image->SetSprite(found->sprite);
}
} // namespace Fennrook
