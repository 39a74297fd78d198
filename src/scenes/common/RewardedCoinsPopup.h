#pragma once

#include "game/popups/PopUpRewardedCoins.h"

namespace Scenes
{
/// The offer of coins for an ad. While no ad is loaded its button is grey, and a line under it says so.
PopUpRewardedCoins& AddRewardedCoinsPopup(GameObject& parent);
} // namespace Scenes
