#pragma once

#include "engine/GameObject.h"

namespace Scenes
{
/// The ads log over the game, which stays playable beneath it, with the testing buttons and a tab that folds it away.
Template<> AdsDebuggerOverlay();
} // namespace Scenes
