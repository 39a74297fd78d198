#pragma once

#include "engine/SceneManager.h"

#include <vector>

namespace Scenes
{
/// The scenes of the game in build order: Splash, Loader, Menu, Game.
std::vector<Scene> All();

void BuildSplash(GameObject& root);
void BuildLoader(GameObject& root);
void BuildMenu(GameObject& root);
void BuildGame(GameObject& root);
} // namespace Scenes
