#pragma once

class GameObject;

namespace Scenes
{
/// Lets the back key offer to quit, in a scene that has no exit popup of its own.
void AddExitPanel(GameObject& root);
} // namespace Scenes
