#pragma once

#include "game/results/PopUpBackgroundUnlock.h"

namespace Scenes
{
/// The full-screen presentation of a new background. Its parent should fill the screen.
Template<PopUpBackgroundUnlock> BackgroundUnlockTemplate();
} // namespace Scenes
