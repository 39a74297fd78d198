#pragma once

#include "ui/Button.h"

#include <string>

namespace Scenes
{
/// The player's coins in the parent's top right corner, with the FlyingCoins that land there. It is the "CoinsButton":
/// a tap offers coins for an ad, and `offerSource` is what the analytics call that offer.
Button& AddCoinCounter(GameObject& parent, std::string offerSource);
} // namespace Scenes
