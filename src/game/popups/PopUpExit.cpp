/*
 * Shuts out the back key for 0.3 seconds from each opening, and reports the tap before it quits.
 */
#include "game/popups/PopUpExit.h"

#include "engine/Application.h"
#include "game/analytics/FirebaseEvents.h"

void PopUpExit::OpenAnimation()
{
    PopUpBehaviour::OpenAnimation();
    SetCanCloseWithBackButton(false);
    CallAfter(0.3f, &PopUpExit::EnableCloseWithBackButton);
}

void PopUpExit::CloseApp()
{
    FirebaseEvents::Instance()->button_tap("closeApp-popUpExit");
    Application::Quit();
}
