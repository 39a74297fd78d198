#pragma once

#include "engine/GameObject.h"

#include <cstdint>
#include <vector>

/// Owns the tree of objects and takes every component through its lifecycle.
class World
{
public:
    World();

    GameObject& Root() { return _root; }

    /// Grows whenever something that may show on screen changes.
    std::uint64_t Revision() const { return _revision; }
    void Invalidate() { ++_revision; }

    void Adopt(GameObject& object);
    void Adopt(Component& component);
    /// Ends the construction of a tree and wakes it.
    void Finish(GameObject& object);
    /// Sends whatever steps a change of activity calls for.
    void Refresh(GameObject& object);
    void Refresh(Component& component);

    /// Wakes all that has been made since the last call, in building order.
    void WakeNew();
    /// Wakes and starts until nothing is left waiting.
    void Settle();
    void Update();
    void LateUpdate();

    void Doom(GameObject& object) { _doomedObjects.emplace_back(object); }
    void Doom(Component& component) { _doomedComponents.emplace_back(component); }
    void DoomScene(bool persistentToo);
    void DestroyDoomed();

    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyLowMemory();
    void NotifyQuit();

private:
    using Components = std::vector<Ref<Component>>;

    /// In building order.
    static std::vector<Component*> ComponentsUnder(const GameObject& object);
    static void EndConstruction(GameObject& object);
    static void RunStep(Components& components, bool Component::*wanted, void (Component::*step)(), const char* name);
    void Notify(const char* name, const std::function<void(Component&)>& notice);
    void Retire(std::vector<Component*> components);

    GameObject _root{"Screen", nullptr};
    std::vector<Ref<GameObject>> _newObjects;
    Components _newComponents;
    Components _unstarted;
    Components _updating;
    Components _lateUpdating;
    std::vector<Ref<GameObject>> _doomedObjects;
    Components _doomedComponents;
    std::uint64_t _nextSerial = 0;
    std::uint64_t _revision = 1;
};
