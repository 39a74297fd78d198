#pragma once

#include "game/popups/PopUpBehaviour.h"

/// Asks whether to quit. The back key opens it, so it ignores that key for its first moments.
class PopUpExit : public PopUpBehaviour
{
public:
    void CloseApp();

private:
    void OpenAnimation() override;
    void EnableCloseWithBackButton() { SetCanCloseWithBackButton(true); }
};
