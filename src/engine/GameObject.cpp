/*
 * Builds and changes the tree of objects and works out where each one lies. Objects own their
 * children and components, while the current Runtime's World is told of additions, destruction and
 * changes of activity. No rectangle or world map is cached: each is worked out on demand by
 * walking up the parents.
 */
#include "engine/GameObject.h"

#include "engine/Runtime.h"

GameObject::GameObject(std::string name, GameObject* parent)
    : _parent(parent), _activeInHierarchy(!parent || parent->_activeInHierarchy), _name(std::move(name))
{
}

GameObject& GameObject::AddChild(std::string name)
{
    // Growing the vector moves only the pointers in it, so references to earlier children stay
    // good.
    GameObject& child = *_children.emplace_back(std::make_unique<GameObject>(std::move(name), this));
    Runtime::Current().world.Adopt(child);
    return child;
}

GameObject* GameObject::Find(std::string_view name) const
{
    // A child is tested before its own subtree, and that subtree before the next sibling: with
    // children A (holding a B) and B, Find("B") returns the one inside A.
    for (const auto& child : _children)
        if (GameObject* found = child->_name == name ? child.get() : child->Find(name))
            return found;
    return nullptr;
}

Component& GameObject::Attach(std::unique_ptr<Component> component)
{
    // Set before Adopt, so that the World can already get from the component to its object.
    component->_object = this;
    Runtime::Current().world.Adopt(*component);
    return *_components.emplace_back(std::move(component));
}

void GameObject::ForEachComponent(bool includeInactive, const std::function<void(Component&)>& visit) const
{
    // This object's own components are visited even when it is inactive; the filter applies to
    // children only. `visit` must not add components or children here, as that would upset the
    // loops.
    for (const auto& component : _components)
        visit(*component);
    for (const auto& child : _children)
        if (includeInactive || child->_active)
            child->ForEachComponent(includeInactive, visit);
}

void GameObject::SetActive(bool active)
{
    if (_active == active)
        return;
    // Invalidate does nothing for an inactive object, so it is called on both sides of the change:
    // this call catches hiding, the later one showing.
    Invalidate();
    _active = active;
    PropagateActivity();
    Invalidate();
    if (!_underConstruction)
        Runtime::Current().world.Refresh(*this);
}

void GameObject::PropagateActivity()
{
    // Children read this value, so it must be set before the recursion. An active child of an
    // inactive parent stays inactive in the hierarchy.
    _activeInHierarchy = _active && (!_parent || _parent->_activeInHierarchy);
    for (const auto& child : _children)
        child->PropagateActivity();
}

void GameObject::Destroy()
{
    Runtime::Current().world.Doom(*this);
}

void GameObject::KeepAcrossScenes()
{
    // Parents own their children, so an object can outlive a scene only if its ancestors do too.
    for (GameObject* object = this; object; object = object->_parent)
        object->_persistent = true;
}

GameObject& GameObject::Place(Anchors anchors, Vec2 position, Vec2 size)
{
    SetAnchors(anchors);
    SetPosition(position);
    SetSize(size);
    return *this;
}

Rect GameObject::LocalRect() const
{
    return _transform.LocalRect(ParentRect());
}

Vec2 GameObject::LocalPosition() const
{
    return _transform.AnchorPoint(ParentRect()) + _transform.position;
}

Affine GameObject::ToWorld() const
{
    const Affine toParent = _transform.ToParent(ParentRect());
    return _parent ? _parent->ToWorld() * toParent : toParent;
}

void GameObject::Invalidate() const
{
    if (_activeInHierarchy)
        Runtime::Current().world.Invalidate();
}

GameObject& SceneRoot()
{
    return Runtime::Current().world.Root();
}

GameObject& Instantiate(std::string name, GameObject& parent, const std::function<void(GameObject&)>& build)
{
    GameObject& object = parent.AddChild(std::move(name));
    // The object still counts as under construction here, so SetActive on it inside `build`
    // doesn't call World::Refresh.
    build(object);
    Runtime::Current().world.Finish(object);
    return object;
}
