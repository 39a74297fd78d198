/*
 * Turns the player's answer to the rating prompt into a stored choice: rating goes through
 * RateNativo, which also ends the reminders, refusing only ends them, and both then close the
 * popup.
 */
#include "game/popups/PopUpRateReminder.h"

#include "game/analytics/FirebaseEvents.h"
#include "game/player/DataAcces.h"
#include "game/popups/RateNativo.h"

void PopUpRateReminder::Rate()
{
    if (auto events = FirebaseEvents::Instance())
        events->button_tap("rate-popUpRate");
    RateNativo::Instance()->RateFrom("pop up");
    Close();
}

void PopUpRateReminder::DontShowAnymore()
{
    DataAcces::DontShowRateAnymore();
    Close();
}

void PopUpRateReminder::Start()
{
    DataAcces::StartRateCountdown();
}

void PopUpRateReminder::OpenAnimation()
{
    PopUpBehaviour::OpenAnimation();
    if (auto events = FirebaseEvents::Instance())
        events->popup_rate_view();
}
