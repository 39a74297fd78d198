#pragma once

#include "engine/Ref.h"

#include <algorithm>
#include <any>
#include <vector>

/// A list of handlers, each tied to an owner and never called after that owner has gone. Raise calls them in
/// subscription order, over a snapshot: what a handler adds or removes counts from the next Raise on.
template <class... Args>
class Event
{
public:
    /// `handler` is anything that Bind takes.
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler)
    {
        std::erase_if(_handlers, [](const Entry& entry) { return entry.life.expired(); });
        std::any method;
        if constexpr (std::is_member_function_pointer_v<Handler>)
            method = handler;
        _handlers.push_back({owner, owner->GetLifeline(), std::move(method), Bind(owner, std::move(handler))});
    }

    /// Drops the latest subscription of this method of this owner, if there is one.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(Owner* owner, Method method)
    {
        const auto found = std::find_if(_handlers.rbegin(), _handlers.rend(), [&](const Entry& entry) {
            const Method* subscribed = std::any_cast<Method>(&entry.method);
            return entry.owner == owner && subscribed && *subscribed == method;
        });
        if (found != _handlers.rend())
            _handlers.erase(std::next(found).base());
    }

    void Clear() { _handlers.clear(); }

    void Raise(Args... args) const
    {
        const std::vector<Entry> snapshot = _handlers;
        for (const Entry& entry : snapshot)
            entry.call(args...);
    }

private:
    struct Entry
    {
        const Tracked* owner;
        Lifeline life;
        std::any method;
        std::function<void(Args...)> call;
    };

    std::vector<Entry> _handlers;
};
