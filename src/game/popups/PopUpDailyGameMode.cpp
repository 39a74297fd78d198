/*
 * Chooses between the offer and the completed message, and hands a press of the start button to
 * MenuManager before closing. The choice and the sticker are settled in Start, so they reflect the
 * state at that moment and not at each opening.
 */
#include "game/popups/PopUpDailyGameMode.h"

#include "game/menu/MenuManager.h"
#include "game/player/DataAcces.h"
#include "game/player/StickersManager.h"
#include "packages/localization/Localization.h"
#include "ui/Image.h"
#include "ui/Label.h"

using Fennrook::Localization;

void PopUpDailyGameMode::Start()
{
    _sticker->SetSprite(StickersManager::Instance()->GetGoalSticker());

    const bool done = !DataAcces::IstDailyAvailable();
    _playDaily->SetActive(!done);
    _backDaily->SetActive(done);
    _challengeCompleted->SetActive(done);
    _challengeCompletedText->Object().SetActive(done);
    if (done)
    {
        // Written once now and again at each change of language. While the offer stands the text
        // is hidden and needs neither.
        ShowCompletedMessage();
        Localization::Instance()->OnChangeLanguage.Add(this, &PopUpDailyGameMode::ShowCompletedMessage);
    }
}

void PopUpDailyGameMode::ShowCompletedMessage()
{
    const std::string message = Localization::Instance()->GetText("dailyChallengeCompleted");
    _challengeCompletedText->SetText("<wiggle>" + message + "</wiggle>");
}

void PopUpDailyGameMode::PressStart()
{
    MenuManager::Instance()->PlayDaily();
    Close();
}
