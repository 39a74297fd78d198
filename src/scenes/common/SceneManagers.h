#pragma once

#include "game/popups/PopUpManager_Lettergrid.h"

namespace Scenes
{
/// Adds what the menu and the game both run on: the audio, background and sticker managers, the review component, and
/// the popup queue with the reward, rewarded-coins and rate popups. Call it first in a scene, so that they wake before
/// the rest of it. The queue is returned for the scene to hand it its own popups.
PopUpManager_Lettergrid& AddSceneManagers(GameObject& root);

/// The background manager alone, for a scene that only shows the player's background.
void AddBackgrounds(GameObject& object);
} // namespace Scenes
