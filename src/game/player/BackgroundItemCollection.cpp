/*
 * Fills one entry from BackgroundManager and the stored level, and again whenever the language
 * changes. Init has to come first: it sets the index that Show reads and subscribes Show to the
 * change.
 */
#include "game/player/BackgroundItemCollection.h"

#include "game/player/BackgroundManager.h"
#include "game/player/DataAcces.h"
#include "packages/localization/Localization.h"

using Fennrook::Localization;

void BackgroundItemCollection::Init(int backgroundIndex)
{
    _backgroundIndex = backgroundIndex;
    Show();

    Event<>& onChangeLanguage = Localization::Instance()->OnChangeLanguage;
    // Removing first keeps a repeated Init from subscribing Show twice.
    onChangeLanguage.Remove(this, &BackgroundItemCollection::Show);
    onChangeLanguage.Add(this, &BackgroundItemCollection::Show);
}

void BackgroundItemCollection::Show()
{
    const BackgroundObject& background = BackgroundManager::Instance()->GetBackgroundById(_backgroundIndex);
    img_BackgroundImage->SetSprite(background._thumbnail ? background._thumbnail : background._background);

    // The level itself counts: a background of level 20 is unlocked at 20.
    const bool unlocked = DataAcces::GetCurrentLevel() >= background._level;
    go_backgroundImage->SetActive(unlocked);
    txt_levelToUnlock->SetText(
        unlocked ? "" : Localization::Instance()->GetText("unlockAt") + std::to_string(background._level));
}
