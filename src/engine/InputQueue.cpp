/*
 * Turns what the host queued between frames into one frame's fixed view of keys and pointer.
 * Deliver routes pointer events first, then offers each key to the claims, and what no claim takes
 * can be read through IsKeyDown until the next Deliver. `_pressed` carries over between frames to
 * match each Down with its end.
 */
#include "engine/InputQueue.h"

#include "engine/Component.h"
#include "engine/Guard.h"

#include <algorithm>

void InputQueue::AddClaim(Component& owner, int order, std::function<bool(Key)> claim)
{
    std::erase_if(_claims, [](const Claim& old) { return !old.owner; });
    // Keeps claims in falling order, newest first among equals: adding 5 to 9, 5, 1 gives 9, new
    // 5, old 5, 1.
    const auto place = std::ranges::find_if(_claims, [order](const Claim& other) { return other.order <= order; });
    _claims.insert(place, {owner, order, std::move(claim)});
}

void InputQueue::Deliver()
{
    DeliverPointer();

    _keysDown.clear();
    // The queue is emptied before any claim runs, so a key pushed by a claim waits for the next
    // Deliver.
    for (const Key key : std::exchange(_pendingKeys, {}))
        if (!IsClaimed(key))
            _keysDown.push_back(key);
}

bool InputQueue::IsKeyDown(Key key) const
{
    return std::ranges::find(_keysDown, key) != _keysDown.end();
}

void InputQueue::DeliverPointer()
{
    using enum PointerEvent::Kind;
    _released = false;

    // What follows a release waits a frame, so that Update sees every press end before the next begins.
    std::size_t count = 0;
    while (count < _pendingPointer.size() && !_released)
    {
        // A copy, because the router may push events and so move the vector's contents.
        const PointerEvent event = _pendingPointer[count++];
        const bool ends = event.kind == Up || event.kind == Cancel;
        // An end without a press, or a second Down, is dropped and doesn't move the pointer.
        // CancelPress thus has no effect when nothing is pressed.
        if ((ends && !_pressed) || (event.kind == Down && _pressed))
            continue;

        _position = event.position;
        _pressed = event.kind == Down || (_pressed && !ends);
        _released = ends;
        if (_router)
            Guard(*this, "Pointer", [&] { _router(event); });
    }
    _pendingPointer.erase(_pendingPointer.begin(), _pendingPointer.begin() + static_cast<std::ptrdiff_t>(count));
}

bool InputQueue::IsClaimed(Key key) const
{
    // A claim may call AddClaim, which would invalidate a loop over `_claims` itself.
    const std::vector<Claim> snapshot = _claims;
    return std::ranges::any_of(snapshot, [key](const Claim& claim) {
        bool taken = false;
        // If the claim throws, `taken` stays false and the key goes on to the next one.
        if (claim.owner && claim.owner->IsActiveAndEnabled())
            Guard(*claim.owner, "Key", [&] { taken = claim.takes(key); });
        return taken;
    });
}
