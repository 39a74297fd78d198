#pragma once

#include "desktop/ads/HouseAdCover.h"

namespace Desktop
{
/// Both fill in a fresh object under the root. Any number names a tip: they repeat.

/// The strip along the bottom. A collapsible one begins with a larger panel over it, which the player can fold away.
void BuildHouseBanner(GameObject& object, std::size_t tip, bool collapsible);
HouseAdCover& BuildHouseCover(GameObject& object, std::size_t tip, bool rewarded);
} // namespace Desktop
