#pragma once

#include "game/popups/PopupGeneralReward.h"

namespace Scenes
{
/// The full-screen celebration of one reward. Its parent should fill the screen.
Template<PopupGeneralReward> RewardPopupTemplate();
} // namespace Scenes
