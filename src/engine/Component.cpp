/*
 * Passes a component's requests on to the current Runtime: the world handles enabling and
 * destruction, the scheduler handles routines and delayed calls, and both are told which component
 * is asking.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/TypeName.h"

std::string Component::ClassName() const
{
    return TypeName(typeid(*this));
}

void Component::SetEnabled(bool enabled)
{
    // The exchange stores the new value and yields the old one, so setting the same state twice
    // stops here.
    if (std::exchange(_enabled, enabled) == enabled)
        return;
    if (_woken)
        Runtime::Current().world.Refresh(*this);
}

void Component::DestroyComponent()
{
    Runtime::Current().world.Doom(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    // On an inactive object the routine is dropped unstarted and the caller gets a default handle.
    if (!Object().IsActiveInHierarchy())
        return {};
    return Runtime::Current().scheduler.Start(*this, std::move(routine));
}

void Component::StopAllRoutines()
{
    Runtime::Current().scheduler.StopAll(*this);
}

void Component::CallAfter(float seconds, std::function<void()> call)
{
    Runtime::Current().scheduler.CallAfter(*this, seconds, std::move(call));
}

void Component::CancelCalls()
{
    Runtime::Current().scheduler.CancelCalls(*this);
}
