/*
 * Takes components through waking, enabling, starting, updating and destruction, with each handler
 * called through Guard. Adopt and Doom only queue; WakeNew, Settle and DestroyDoomed work the
 * queues off later. Refresh compares the state a component should be in with the one recorded on
 * it and sends just the difference. A queue is swapped for an empty one before it is walked, so
 * handlers may add to it meanwhile, and the outer loops repeat until nothing new turns up.
 */
#include "engine/World.h"

#include "engine/Guard.h"

#include <algorithm>

World::World()
{
    _root._underConstruction = false;
}

void World::Adopt(GameObject& object)
{
    _newObjects.emplace_back(object);
    object.Invalidate();
}

void World::Adopt(Component& component)
{
    // Serials rise in the order of adoption. ComponentsUnder and Retire sort by them to get
    // building order back from the tree.
    component._serial = _nextSerial++;
    _newComponents.emplace_back(component);
}

void World::Finish(GameObject& object)
{
    // The whole tree leaves construction before the first handler runs, because isLive in Refresh
    // turns down a component whose object is still under construction.
    EndConstruction(object);
    Refresh(object);
}

void World::Refresh(GameObject& object)
{
    for (Component* component : ComponentsUnder(object))
        Refresh(*component);
}

void World::Refresh(Component& component)
{
    // Asked anew after every step, since a step may deactivate or disable its own component.
    const auto isLive = [&component, &object = component.Object()] {
        return object._activeInHierarchy && !object._underConstruction && !component._doomed;
    };

    const bool wakes = !component._woken && isLive();
    if (wakes)
    {
        // Set before the call, so that a Refresh made from within Awake does not wake the
        // component a second time.
        component._woken = true;
        Guard(component, "Awake", [&] { component.Awake(); });
    }

    // If Awake disabled its own component, this is false and equals the recorded state, so neither
    // OnEnable nor OnDisable is sent.
    const bool runs = component._woken && component._enabled && isLive();
    if (std::exchange(component._running, runs) != runs)
    {
        Invalidate();
        if (runs && !component._started)
            _unstarted.emplace_back(component);
        if (runs)
            Guard(component, "OnEnable", [&] { component.OnEnable(); });
        else
            Guard(component, "OnDisable", [&] { component.OnDisable(); });
    }

    if (wakes)
        Guard(component, "OnApplicationPause", [&] { component.OnApplicationPause(false); });
    // isLive leaves `_enabled` out, so a component that is merely disabled keeps its routines.
    // They end here when its object is inactive or it is doomed.
    if (component._woken && !isLive())
        component.StopAllRoutines();
}

void World::WakeNew()
{
    while (!_newObjects.empty() || !_newComponents.empty())
    {
        // All new objects leave construction before any component is refreshed; otherwise isLive
        // would fail for the components on them.
        for (const Ref<GameObject>& object : std::exchange(_newObjects, {}))
            if (object)
                object->_underConstruction = false;
        for (const Ref<Component>& component : std::exchange(_newComponents, {}))
            if (component)
                Refresh(*component);
    }
}

void World::Settle()
{
    for (WakeNew(); !_unstarted.empty(); WakeNew())
    {
        for (const Ref<Component>& component : std::exchange(_unstarted, {}))
        {
            // One that is not running is skipped before `_started` is touched, so Refresh can
            // queue it again once it runs. One that was enabled, disabled and enabled again is
            // queued twice, and the second entry finds `_started` set.
            if (!component || !component->_running || std::exchange(component->_started, true))
                continue;
            _updating.push_back(component);
            _lateUpdating.push_back(component);
            Guard(*component, "Start", [&] { component->Start(); });
        }
    }
}

void World::Update()
{
    RunStep(_updating, &Component::_updates, &Component::Update, "Update");
}

void World::LateUpdate()
{
    RunStep(_lateUpdating, &Component::_lateUpdates, &Component::LateUpdate, "LateUpdate");
}

void World::RunStep(Components& components, bool Component::*wanted, void (Component::*step)(), const char* name)
{
    for (const Ref<Component>& reference : components)
        if (Component* component = reference.Get(); component && component->_running)
            Guard(*component, name, [&] { (component->*step)(); });
    // A component whose flag is false after the pass leaves the list for good, since Settle adds
    // it only at its start. One that is merely not running stays listed.
    std::erase_if(components,
                  [wanted](const Ref<Component>& component) { return !component || !(*component.*wanted); });
}

void World::DoomScene(bool persistentToo)
{
    for (const auto& object : _root._children)
        if (persistentToo || !object->_persistent)
            Doom(*object);
}

void World::DestroyDoomed()
{
    while (!_doomedObjects.empty() || !_doomedComponents.empty())
    {
        const auto objects = std::exchange(_doomedObjects, {});
        const auto singles = std::exchange(_doomedComponents, {});

        std::vector<Component*> components;
        for (const Ref<Component>& component : singles)
            if (component)
                components.push_back(component.Get());
        for (const Ref<GameObject>& object : objects)
            if (object)
                object->ForEachComponent(true, [&](Component& component) { components.push_back(&component); });
        // The list may name a component twice, once singly and once through its object. Retire
        // drops the repeat, and all handlers have run before anything is erased below.
        Retire(std::move(components));

        for (const Ref<Component>& component : singles)
            if (const Component* gone = component.Get())
                std::erase_if(gone->Object()._components, [gone](const auto& owned) { return owned.get() == gone; });
        // Each reference is checked again here, as erasing a parent may already have taken a
        // doomed child with it.
        for (const Ref<GameObject>& object : objects)
            if (const GameObject* gone = object.Get())
                std::erase_if(gone->_parent->_children, [gone](const auto& owned) { return owned.get() == gone; });
        Invalidate();
    }
}

void World::Retire(std::vector<Component*> components)
{
    // The exchange marks each component and at once drops those already marked, so OnDestroy is
    // sent once. With the mark set, Refresh sees it as no longer live and sends OnDisable if it
    // was running.
    std::erase_if(components, [](Component* component) { return std::exchange(component->_doomed, true); });
    std::ranges::sort(components, {}, &Component::_serial);
    for (Component* component : components)
        Refresh(*component);
    // A separate loop, so that every OnDisable of the batch comes before the first OnDestroy. A
    // component that never woke gets neither.
    for (Component* component : components)
        if (component->_woken)
            Guard(*component, "OnDestroy", [&] { component->OnDestroy(); });
}

void World::NotifyPause(bool paused)
{
    Notify("OnApplicationPause", [paused](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyFocus(bool focused)
{
    Notify("OnApplicationFocus", [focused](Component& component) { component.OnApplicationFocus(focused); });
}

void World::NotifyLowMemory()
{
    Notify("OnLowMemory", [](Component& component) { component.OnLowMemory(); });
}

void World::NotifyQuit()
{
    Notify("OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
}

void World::Notify(const char* name, const std::function<void(Component&)>& notice)
{
    // Disabled components are told too, as long as they have woken.
    for (Component* component : ComponentsUnder(_root))
        if (component->_woken)
            Guard(*component, name, [&] { notice(*component); });
}

std::vector<Component*> World::ComponentsUnder(const GameObject& object)
{
    std::vector<Component*> components;
    object.ForEachComponent(true, [&](Component& component) { components.push_back(&component); });
    std::ranges::sort(components, {}, &Component::_serial);
    return components;
}

void World::EndConstruction(GameObject& object)
{
    object._underConstruction = false;
    for (const auto& child : object._children)
        EndConstruction(*child);
}
