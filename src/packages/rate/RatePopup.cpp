/*
 * Stores a flag once the player rates or declines, and skips the base class's Start in later runs
 * when it is set.
 */
#include "packages/rate/RatePopup.h"

#include "engine/Application.h"
#include "packages/ads/core/AdsManager.h"
#include "packages/rate/RateNativo.h"
#include "platform/Settings.h"

namespace Fennrook
{
bool RatePopup::IsShown()
{
    return Services().settings.GetInt(PP_RateShown) == 1;
}

void RatePopup::Rate()
{
    if (auto ads = AdsManager::Instance())
        ads->SetAppPausedInternally();
    // Comes after the ads manager is told, since the sheet or store page may take the focus.
    RateNativo::Instance()->Rate();
    CloseForever();
}

void RatePopup::CloseForever()
{
    Services().settings.SetInt(PP_RateShown, 1);
    Services().settings.Save();
    // IsShown is checked only in Start, so the stored flag alone does not affect the present run.
    UnsubscribeToEvents();
    _popup->Close();
}

void RatePopup::Awake()
{
    rateButton->onClick.Add(this, &RatePopup::Rate);
    notShowAgainButton->onClick.Add(this, &RatePopup::CloseForever);
    for (const Ref<Button>& button : closeButtons)
        button->onClick.Add(_popup.Get(), &Popup::Close);
}

void RatePopup::Start()
{
    if (!IsShown())
        RemoteConfigPopup::Start();
}
} // namespace Fennrook
