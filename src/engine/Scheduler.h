#pragma once

#include "engine/Routine.h"

#include <cstdint>
#include <vector>

class Component;

/// One started routine with the children that it is waiting for.
struct RoutineTask
{
    Ref<Component> owner;
    Routine root;
    /// The root first, the running child last.
    std::vector<Routine::Handle> stack;
    const Wait* wait = nullptr;
    std::uint64_t waitFrame = 0;
    bool stopped = false;
};

/// Runs the routines and the delayed calls of all components, each kind in the order it was asked for.
class Scheduler
{
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    void CallAfter(Component& owner, float seconds, std::function<void()> call);
    void CancelCalls(const Component& owner);

    void Step();
    void Clear();

private:
    struct DelayedCall
    {
        Ref<Component> owner;
        Seconds wait;
        std::uint64_t frame;
        std::function<void()> call;
    };

    void RunDueCalls();
    void ResumeDueRoutines();
    static void Resume(RoutineTask& task);

    std::vector<std::shared_ptr<RoutineTask>> _tasks;
    std::vector<DelayedCall> _calls;
};
