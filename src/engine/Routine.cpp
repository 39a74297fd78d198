/*
 * Ties coroutines to their RoutineTask: awaiting a Routine pushes the child on the task's stack,
 * and awaiting a Wait records it with the current frame.
 */
#include "engine/Routine.h"

#include "engine/Scheduler.h"
#include "engine/Time.h"

void Routine::await_suspend(Handle parent) const
{
    RoutineTask* task = parent.promise().task;
    _handle.promise().task = task;
    task->stack.push_back(_handle);
}

void Routine::await_resume() const
{
    // The child's promise only stored its exception; this raises it in the parent.
    if (_handle.promise().failure)
        std::rethrow_exception(_handle.promise().failure);
}

bool RoutineHandle::IsRunning() const
{
    const auto task = _task.lock();
    return task && !task->stopped;
}

void RoutineHandle::Stop() const
{
    if (const auto task = _task.lock())
        task->stopped = true;
}

void Wait::await_suspend(Routine::Handle routine) const
{
    RoutineTask& task = *routine.promise().task;
    // A Wait made in the co_await expression lives as long as the coroutine is suspended there, so
    // a plain pointer will do.
    task.wait = this;
    task.waitFrame = Time::Frame();
}

Seconds::Seconds(float seconds) : _end(Time::Now() + seconds - Time::TOLERANCE) {}

bool Seconds::IsOver() const
{
    return Time::Now() >= _end;
}

RealSeconds::RealSeconds(float seconds) : _end(Time::Real() + seconds - Time::TOLERANCE) {}

bool RealSeconds::IsOver() const
{
    return Time::Real() >= _end;
}
