#pragma once

#include "engine/Input.h"
#include "engine/Ref.h"

#include <vector>

/// Holds what the host reports between frames and hands it out at the start of the next one.
class InputQueue
{
public:
    void Push(PointerEvent event) { _pendingPointer.push_back(event); }
    void Push(Key key) { _pendingKeys.push_back(key); }
    void CancelPress() { Push({PointerEvent::Kind::Cancel, _position}); }

    /// Who turns pointer events into presses and clicks on objects.
    void SetPointerRouter(std::function<void(const PointerEvent&)> router) { _router = std::move(router); }
    void AddClaim(Component& owner, int order, std::function<bool(Key)> claim);

    void Deliver();

    bool IsKeyDown(Key key) const;
    bool WasReleased() const { return _released; }
    Vec2 Position() const { return _position; }

private:
    struct Claim
    {
        Ref<Component> owner;
        int order;
        std::function<bool(Key)> takes;
    };

    void DeliverPointer();
    bool IsClaimed(Key key) const;

    std::vector<PointerEvent> _pendingPointer;
    std::vector<Key> _pendingKeys;
    std::vector<Key> _keysDown;
    std::vector<Claim> _claims;
    std::function<void(const PointerEvent&)> _router;
    Vec2 _position{0};
    bool _pressed = false;
    bool _released = false;
};
