#pragma once

#include "game/popups/PopUpBehaviour.h"

/// Asks the player to rate the game. Closing it without a choice changes nothing.
class PopUpRateReminder : public PopUpBehaviour
{
public:
    void Rate();
    void DontShowAnymore();

private:
    void Start() override;
    void OpenAnimation() override;
};
