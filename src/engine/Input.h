#pragma once

#include "engine/Geometry.h"

#include <functional>

class Component;

enum class Key
{
    /// The back key.
    Escape,
    /// Return or the keypad's Enter.
    Return,
    L,
};

/// What the one pointer did. Positions are pixels from the top left of the screen.
struct PointerEvent
{
    enum class Kind
    {
        Down,
        Move,
        Up,
        /// Ends a press like Up, but clicks nothing.
        Cancel,
        Wheel,
    };

    Kind kind = Kind::Move;
    Vec2 position{0};
    /// Notches away from the player.
    float wheel = 0;
};

/// This frame's input, for components that poll it in Update.
namespace Input
{
/// True in the frame in which the key went down, unless a claim took it.
bool KeyDown(Key key);
/// True in the frame in which the pointer was lifted or cancelled, wherever it was.
bool PointerReleased();
/// In pixels from the top left.
Vec2 PointerPosition();

/// Offers every key press to `claim` ahead of all Updates, for as long as `owner` is active and enabled. Higher orders
/// are asked first, and among equals the later claim. One that answers true has used the press up.
void ClaimKeys(Component& owner, int order, std::function<bool(Key)> claim);
} // namespace Input
