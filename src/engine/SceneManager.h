#pragma once

#include "engine/Event.h"

#include <string>
#include <string_view>

class GameObject;

/// A scene is a name and the function that makes its objects under the root.
struct Scene
{
    std::string name;
    std::function<void(GameObject& root)> build;
};

/// The scenes of the application, by name and by their index in the build.
namespace SceneManager
{
/// The load happens before the next frame, and a later request replaces an earlier one. An unknown scene is logged.
void Load(std::string_view name);
void Load(int index);

/// -1 and empty before the first load.
int ActiveIndex();
std::string ActiveName();
/// Empty for an index outside the build.
std::string NameAt(int index);

/// Raised with the names of the old and the new scene, after the new one's Awakes and before its Starts.
Event<const std::string&, const std::string&>& OnActiveSceneChanged();
} // namespace SceneManager
