#pragma once

#include "game/powerups/TutorialPowerUps.h"

namespace Scenes
{
/// The dimmed screen, spotlight and speech box with which `tutorial` explains a new power-up.
void AddTutorialOverlay(GameObject& root, TutorialPowerUps& tutorial);
} // namespace Scenes
