#pragma once

#include "engine/SceneManager.h"

#include <optional>

class World;

/// Knows the scenes of the build and swaps one for another between frames.
class SceneDirector
{
public:
    /// The first scene, if there is one, is loaded before the first frame.
    explicit SceneDirector(std::vector<Scene> scenes);

    void Request(std::string_view name);
    void Request(int index);
    void LoadRequested(World& world);

    int ActiveIndex() const { return _active; }
    std::string NameAt(int index) const;

    Event<const std::string&, const std::string&> onChanged;

private:
    std::vector<Scene> _scenes;
    int _active = -1;
    std::optional<int> _requested;
};
