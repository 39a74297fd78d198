/*
 * Keeps routines and delayed calls in two lists that Step works through, calls first, so that a
 * call can still stop a routine due in the same step. StopAll and CancelCalls only mark entries,
 * because user code may call them in the middle of a pass. The marked ones are erased when the
 * pass is over.
 */
#include "engine/Scheduler.h"

#include "engine/Component.h"
#include "engine/Guard.h"
#include "engine/Time.h"

#include <algorithm>

namespace
{
bool HasLostItsSubject(Routine::Handle routine)
{
    return routine.promise().hasSubject && routine.promise().subject.expired();
}
} // namespace

RoutineHandle Scheduler::Start(Component& owner, Routine routine)
{
    const Routine::Handle handle = routine._handle;
    const auto task = std::make_shared<RoutineTask>(RoutineTask{owner, std::move(routine), {handle}});
    handle.promise().task = task.get();
    _tasks.push_back(task);
    // The first stretch runs at once, up to the first wait, and not in the next Step.
    Guard(owner, "Routine", [&] { Resume(*task); });
    return RoutineHandle(task);
}

void Scheduler::StopAll(const Component& owner)
{
    for (const auto& task : _tasks)
        task->stopped |= task->owner == &owner;
}

void Scheduler::CallAfter(Component& owner, float seconds, std::function<void()> call)
{
    // The frame is kept so that even a call with zero seconds waits for a later frame.
    _calls.push_back({owner, Seconds(seconds), Time::Frame(), std::move(call)});
}

void Scheduler::CancelCalls(const Component& owner)
{
    for (DelayedCall& call : _calls)
        if (call.owner == &owner)
            call.owner = nullptr;
}

void Scheduler::Step()
{
    RunDueCalls();
    ResumeDueRoutines();
}

void Scheduler::Clear()
{
    _tasks.clear();
    _calls.clear();
}

void Scheduler::RunDueCalls()
{
    // By index, here and below: what runs may schedule more.
    for (std::size_t i = 0; i < _calls.size(); ++i)
    {
        DelayedCall& call = _calls[i];
        if (!call.owner || call.frame == Time::Frame() || !call.wait.IsOver())
            continue;
        // The entry is spent before the call runs and is not read afterwards, since a CallAfter
        // made inside may reallocate _calls and leave the reference dangling.
        const Component& owner = *std::exchange(call.owner, nullptr);
        Guard(owner, "DelayedCall", std::exchange(call.call, {}));
    }
    std::erase_if(_calls, [](const DelayedCall& call) { return !call.owner; });
}

void Scheduler::ResumeDueRoutines()
{
    for (std::size_t i = 0; i < _tasks.size(); ++i)
    {
        RoutineTask& task = *_tasks[i];
        task.stopped = task.stopped || !task.owner || std::ranges::any_of(task.stack, HasLostItsSubject);
        if (task.stopped || task.waitFrame == Time::Frame())
            continue;

        // Stays false when Resume throws, which stops the routine; a wait that is not over leaves
        // it sound.
        bool sound = false;
        Guard(*task.owner, "Routine", [&] {
            if (task.wait->IsOver())
                Resume(task);
            sound = true;
        });
        task.stopped |= !sound;
    }
    std::erase_if(_tasks, [](const auto& task) { return task->stopped; });
}

void Scheduler::Resume(RoutineTask& task)
{
    task.wait = nullptr;
    // When a child finishes, its parent goes on in the same call, until there is a new wait or the
    // stack is empty.
    while (!task.wait && !task.stack.empty())
    {
        const Routine::Handle running = task.stack.back();
        running.resume();
        if (running.done())
            task.stack.pop_back();
    }
    if (task.stack.empty())
    {
        // Set first, so that the task counts as over even if await_resume throws.
        task.stopped = true;
        task.root.await_resume();
    }
}
