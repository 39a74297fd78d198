#pragma once

#include "game/results/LevelCompletedScreen.h"

namespace Scenes
{
/// The victory banner and the result screen, both hidden. `coinsButton` is the scene's coin counter, which the screen
/// lifts over itself.
LevelCompletedScreen& AddResultScreen(GameObject& root, Button& coinsButton);
} // namespace Scenes
