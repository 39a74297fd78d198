/*
 * Holds at most one pending scene index, which Request sets, and does the swap only in
 * LoadRequested, which removes the old scene before it builds and wakes the new one and raises
 * onChanged.
 */
#include "engine/SceneDirector.h"

#include "engine/Guard.h"
#include "engine/World.h"

SceneDirector::SceneDirector(std::vector<Scene> scenes) : _scenes(std::move(scenes))
{
    if (!_scenes.empty())
        _requested = 0;
}

void SceneDirector::Request(std::string_view name)
{
    const auto found = std::ranges::find(_scenes, name, &Scene::name);
    if (found == _scenes.end())
        Log::Error("[SceneManager.Load] There is no scene named '{}'.", name);
    else
        _requested = static_cast<int>(found - _scenes.begin());
}

void SceneDirector::Request(int index)
{
    if (index < 0 || index >= std::ssize(_scenes))
        Log::Error("[SceneManager.Load] There is no scene with index {}.", index);
    else
        _requested = index;
}

void SceneDirector::LoadRequested(World& world)
{
    if (!_requested)
        return;
    // Emptied before anything runs, so that a Request made by a build function or an onChanged
    // handler stays pending for the next call.
    const int next = *std::exchange(_requested, std::nullopt);

    world.DoomScene(false);
    world.DestroyDoomed();

    // On the first load _active is still -1, for which NameAt gives an empty name.
    const std::string previous = NameAt(std::exchange(_active, next));
    Guard(*this, "Build", [&] { _scenes[next].build(world.Root()); });
    world.WakeNew();
    Guard(*this, "OnActiveSceneChanged", [&] { onChanged.Raise(previous, _scenes[next].name); });
}

std::string SceneDirector::NameAt(int index) const
{
    return index >= 0 && index < std::ssize(_scenes) ? _scenes[index].name : std::string();
}
