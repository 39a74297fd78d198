#pragma once

#include "engine/Ref.h"

#include <coroutine>
#include <exception>

struct RoutineTask;

/// A frame-stepped coroutine. Start one with Component::StartRoutine, or nest it in another with co_await: the
/// parent resumes the moment the child ends.
///
/// Write routines as member functions that take their arguments by value. A routine of a Tracked object is never
/// resumed after that object has gone, whoever runs it. A lambda inside a co_await expression may capture `this` and
/// references only: GCC 12 destroys other captures twice.
class [[nodiscard]] Routine
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type
    {
        promise_type() = default;
        template <class Self, class... Args>
        requires std::derived_from<std::remove_cvref_t<Self>, Tracked>
        explicit promise_type(Self& self, Args&...) : subject(self.GetLifeline()), hasSubject(true) {}

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineTask* task = nullptr;
        Lifeline subject;
        bool hasSubject = false;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine()
    {
        if (_handle)
            _handle.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Handle parent) const;
    void await_resume() const;

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Names a started routine without keeping it alive.
class RoutineHandle
{
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : _task(std::move(task)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineTask> _task;
};

/// The base of what a routine can wait for. A wait that begins always lasts into the next frame at least.
class Wait
{
public:
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

    /// Asked once a frame.
    virtual bool IsOver() const = 0;

protected:
    ~Wait() = default;
};

class NextFrame final : public Wait
{
public:
    bool IsOver() const override { return true; }
};

/// Waits on the game clock, which follows the time scale.
class Seconds final : public Wait
{
public:
    explicit Seconds(float seconds);
    bool IsOver() const override;

private:
    double _end;
};

/// Waits on the real clock.
class RealSeconds final : public Wait
{
public:
    explicit RealSeconds(float seconds);
    bool IsOver() const override;

private:
    double _end;
};

/// Waits for a condition; not at all when it already holds.
class Until : public Wait
{
public:
    explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}
    virtual ~Until() = default;

    bool await_ready() const { return IsOver(); }
    bool IsOver() const override { return _condition(); }

private:
    std::function<bool()> _condition;
};
