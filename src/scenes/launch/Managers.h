#pragma once

class GameObject;

namespace Scenes
{
/// Adds the instancer of the managers that live for the whole run. Call it first in a scene, so that they wake before
/// the rest of it.
void AddManagers(GameObject& root);
} // namespace Scenes
