#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

/// Tells whether the thing it was taken from still lives.
using Lifeline = std::weak_ptr<const void>;

/// The base of everything that can be referred to weakly or can own a handler.
class Tracked
{
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifeline GetLifeline() const { return _life; }

protected:
    ~Tracked() = default;

private:
    std::shared_ptr<const void> _life = std::make_shared<char>();
};

/// A weak reference: it reads null once its target has been destroyed. Following a null one throws, which ends the
/// step that did so and no more.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : _target(&target), _life(target.GetLifeline()) {}
    Ref(T* target) : _target(target), _life(target ? target->GetLifeline() : Lifeline{}) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return _life.expired() ? nullptr : _target; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const
    {
        if (T* target = Get())
            return *target;
        throw std::logic_error("a reference that is unset, or whose object was destroyed, was followed");
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Lifeline _life;
};

/// Calls a method of `owner` or any callable, leaving `args` out when it does not take them.
template <class Owner, class Handler, class... Args>
void CallHandler(Owner* owner, const Handler& handler, Args&&... args)
{
    if constexpr (!std::is_member_function_pointer_v<Handler>)
    {
        if constexpr (std::invocable<const Handler&, Args...>)
            handler(std::forward<Args>(args)...);
        else
            handler();
    }
    else if constexpr (std::invocable<Handler, Owner*, Args...>)
        (owner->*handler)(std::forward<Args>(args)...);
    else
        (owner->*handler)();
}

/// A callback that does nothing once `owner` has gone. `handler` is a method of the owner or any callable; one that
/// takes no arguments may ignore those it is given.
template <class Owner, class Handler>
auto Bind(Owner* owner, Handler handler)
{
    return [owner, life = owner->GetLifeline(), handler = std::move(handler)]<class... Args>(Args&&... args) {
        if (!life.expired())
            CallHandler(owner, handler, std::forward<Args>(args)...);
    };
}
