#pragma once

#include "engine/Component.h"
#include "engine/RectTransform.h"

#include <string>
#include <string_view>
#include <vector>

/// A named rectangle in the scene's tree that carries components. It owns its children, which are drawn over it in
/// order. World space is the root's: reference units from the middle of the screen, y up.
class GameObject final : public Tracked
{
public:
    GameObject(std::string name, GameObject* parent);

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Null for the root alone.
    GameObject* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    GameObject& AddChild(std::string name);
    /// The first object of that name below this one, depth first, active or not.
    GameObject* Find(std::string_view name) const;

    /// The new component wakes with its scene or template, or else before the frame's next step: there is always time
    /// to set its fields.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component of that type, or null.
    template <class T>
    T* Get() const
    {
        for (const auto& component : _components)
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        return nullptr;
    }

    /// The components of that type on this object and below it, in tree order, from active objects unless told not to.
    template <class T>
    std::vector<T*> GetInChildren(bool includeInactive = false) const
    {
        std::vector<T*> found;
        ForEachComponent(includeInactive, [&found](Component& component) {
            if (auto* match = dynamic_cast<T*>(&component))
                found.push_back(match);
        });
        return found;
    }

    /// Wakes, enables or disables the components at once. Deactivating stops their routines.
    void SetActive(bool active);
    bool IsActive() const { return _active; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }

    /// Takes effect at the end of the frame.
    void Destroy();
    /// Lets the whole tree that this object belongs to survive scene loads.
    void KeepAcrossScenes();

    const RectTransform& Transform() const { return _transform; }
    /// Sets all that a layout usually says of an object.
    GameObject& Place(Anchors anchors, Vec2 position, Vec2 size);
    /// Stretches over the parent, `margin` in from each edge.
    GameObject& Fill(float margin = 0) { return Place(Anchor::Fill, Vec2{0}, Vec2{-2 * margin}); }

    Vec2 GetPosition() const { return _transform.position; }
    Vec2 GetSize() const { return _transform.size; }
    float GetScale() const { return _transform.scale; }
    float GetRotation() const { return _transform.rotation; }
    void SetAnchors(Anchors anchors) { Change(_transform.anchors, anchors); }
    void SetPivot(Vec2 pivot) { Change(_transform.pivot, pivot); }
    void SetPosition(Vec2 position) { Change(_transform.position, position); }
    void SetSize(Vec2 size) { Change(_transform.size, size); }
    void SetScale(float scale) { Change(_transform.scale, scale); }
    void SetRotation(float degrees) { Change(_transform.rotation, degrees); }

    /// The rectangle in the object's own space, stretching included.
    Rect LocalRect() const;
    /// The pivot in the parent's space, whatever the anchors.
    Vec2 LocalPosition() const;
    Affine ToWorld() const;
    Vec2 WorldPosition() const { return ToWorld().origin; }
    Rect WorldRect() const { return ToWorld().Apply(LocalRect()); }

    /// Assigns a value that shows on screen, and asks for a new picture if that made a difference.
    template <class T>
    void Change(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        Invalidate();
    }
    /// Asks for a new picture, if this object is active.
    void Invalidate() const;

private:
    friend class World;

    Component& Attach(std::unique_ptr<Component> component);
    void ForEachComponent(bool includeInactive, const std::function<void(Component&)>& visit) const;
    void PropagateActivity();
    Rect ParentRect() const { return _parent ? _parent->LocalRect() : Rect{}; }

    RectTransform _transform;
    GameObject* _parent;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    bool _active = true;
    bool _activeInHierarchy;
    bool _underConstruction = true;
    bool _persistent = false;
    std::string _name;
};

/// A recipe for a tree of objects that can be made any number of times. `build` fills in a fresh object and returns
/// the part of it that callers want.
template <class T = GameObject>
struct Template
{
    std::string name;
    std::function<T&(GameObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// The root of all objects, as large as the screen.
GameObject& SceneRoot();

/// Makes a child of `parent`, lets `build` fill it in, and wakes its components.
GameObject& Instantiate(std::string name, GameObject& parent, const std::function<void(GameObject&)>& build);

template <class T>
T& Instantiate(const Template<T>& recipe, GameObject& parent = SceneRoot())
{
    T* made = nullptr;
    Instantiate(recipe.name, parent, [&](GameObject& object) { made = &recipe.build(object); });
    return *made;
}

/// The first component of that type on an active object, or null.
template <class T>
T* FindInScene()
{
    const std::vector<T*> found = SceneRoot().GetInChildren<T>();
    return found.empty() ? nullptr : found.front();
}
