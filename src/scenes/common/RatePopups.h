#pragma once

#include "game/popups/PopUpRateReminder.h"

namespace Scenes
{
/// The game's own request for a rating.
PopUpRateReminder& AddRateReminder(GameObject& parent);

/// The same request, made only at the moments that the remote configuration names for the popup "rate".
void AddRemoteRatePopup(GameObject& parent);
} // namespace Scenes
