#pragma once

#include "game/popups/PopUpRateReminder.h"

namespace Scenes
{
/// The game's own request for a rating.
PopUpRateReminder& AddRateReminder(GameObject& parent);
} // namespace Scenes
