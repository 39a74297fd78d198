#pragma once

#include "engine/Input.h"

#include <SDL_events.h>

#include <optional>

class Runtime;

namespace Desktop
{
/// Turns SDL's events into the runtime's input and notices. The left mouse button and the fingers share one pointer:
/// whichever comes down first has it until it lifts. As on a touch screen, nothing hovers.
class EventTranslator
{
public:
    explicit EventTranslator(Runtime& runtime) : _runtime(runtime) {}

    void SetWindowSize(Vec2 points, Vec2 pixels);

    /// False for an event that means nothing to the game.
    bool Translate(const SDL_Event& event);

private:
    /// A finger on a touch device. The mouse has a device number of its own.
    using Contact = std::pair<SDL_TouchID, SDL_FingerID>;

    bool OnMouse(PointerEvent::Kind kind, Uint32 mouse, Vec2 points);
    bool OnFinger(PointerEvent::Kind kind, const SDL_TouchFingerEvent& event);
    bool OnContact(PointerEvent::Kind kind, Contact contact, Vec2 position);
    bool OnWheel(const SDL_MouseWheelEvent& event);
    bool OnKey(const SDL_KeyboardEvent& event);
    bool OnWindow(const SDL_WindowEvent& event);

    Runtime& _runtime;
    Vec2 _pixels{1};
    Vec2 _pixelsPerPoint{1};
    Vec2 _mousePosition{0};
    std::optional<Contact> _holder;
};
} // namespace Desktop
