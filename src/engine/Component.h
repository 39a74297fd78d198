#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstdint>
#include <string>

class GameObject;
struct Presentation;

/// One behaviour of a GameObject. The engine calls the steps below; an exception ends only the step that threw it.
///
/// By convention the fields that a scene sets are public and all run-time state is private.
class Component : public Tracked
{
public:
    virtual ~Component() = default;

    /// Not available in the constructor.
    GameObject& Object() const { return *_object; }
    /// The class's name without its namespace.
    std::string ClassName() const;

    /// A disabled component gets no Start and no Update; its routines and delayed calls go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    bool IsActiveAndEnabled() const { return _running; }

    /// Removes this component, not its object, at the end of the frame.
    void DestroyComponent();

    /// Runs the routine at once up to its first wait. It stops when the object is deactivated or the component is
    /// destroyed, and does not begin on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls a method of this component, or a callable, after `seconds` of game time. Calls may stack, go on while
    /// the object is inactive and die with the component.
    template <class Self, class Result>
    void CallAfter(float seconds, Result (Self::*method)())
    {
        CallAfter(seconds, [self = static_cast<Self*>(this), method] { (self->*method)(); });
    }
    void CallAfter(float seconds, std::function<void()> call);
    void CancelCalls();

    /// Lets a visible component enter itself in the frame; the interface layer defines what that means.
    virtual void Present(Presentation& /*presentation*/) {}

protected:
    /// Once, when the object is first active. All fields are set; other components may not have woken yet.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, after everything made with it has woken and before its first Update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only after an Awake. Everything that is destroyed with it can still be reached.
    virtual void OnDestroy() {}

    /// Also called with false right after Awake.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnLowMemory() {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class World;

    // The defaults take the component off the list, so that one without these steps costs nothing a frame.
    virtual void Update() { _updates = false; }
    /// After routines and tweens, just before drawing.
    virtual void LateUpdate() { _lateUpdates = false; }

    GameObject* _object = nullptr;
    std::uint64_t _serial = 0;
    bool _enabled = true;
    bool _woken = false;
    bool _running = false;
    bool _started = false;
    bool _doomed = false;
    bool _updates = true;
    bool _lateUpdates = true;
};
