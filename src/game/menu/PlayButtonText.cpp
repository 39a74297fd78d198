/*
 * Joins the localized text for `_id` and the stored current level with a space, anew each time
 * ShowLanguage runs.
 */
#include "game/menu/PlayButtonText.h"

#include "game/player/DataAcces.h"
#include "packages/localization/Localization.h"
#include "ui/Label.h"

#include <fmt/core.h>

void PlayButtonText::ShowLanguage()
{
    const Ref<Label> label = Object().Get<Label>();
    label->SetText(
        fmt::format("{} {}", Fennrook::Localization::Instance()->GetText(_id), DataAcces::GetCurrentLevel()));
}
