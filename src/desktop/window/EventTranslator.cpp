/*
 * Sorts SDL events by type and turns them into input pushed to the runtime or into calls on the
 * runtime itself. Mouse and finger positions are first brought to window pixels and then meet in
 * OnContact, where the current holder decides whether they count. The wheel borrows the last mouse
 * position and is ignored while a contact is held. SetWindowSize has to follow a change of the
 * window's size, or positions are scaled by the old factors.
 */
#include "desktop/window/EventTranslator.h"

#include "engine/Runtime.h"

namespace Desktop
{
namespace
{
using enum PointerEvent::Kind;

std::optional<Key> ToKey(const SDL_Keysym& key)
{
    switch (key.sym)
    {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_l:
        return Key::L;
    // Keycodes up to SDLK_DELETE are ASCII, so a Latin layout with another letter in that place
    // gets no L from it.
    default:
        // A layout without Latin letters still has a key in the place of L.
        return key.sym > SDLK_DELETE && key.scancode == SDL_SCANCODE_L ? std::optional(Key::L) : std::nullopt;
    }
}
} // namespace

void EventTranslator::SetWindowSize(Vec2 points, Vec2 pixels)
{
    _pixels = pixels;
    // 400 points shown on 800 pixels give 2, so a click at point 100 lands on pixel 200.
    _pixelsPerPoint = pixels / points;
}

bool EventTranslator::Translate(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return event.button.button == SDL_BUTTON_LEFT && OnMouse(event.type == SDL_MOUSEBUTTONDOWN ? Down : Up,
                                                                 event.button.which, {event.button.x, event.button.y});
    case SDL_MOUSEMOTION:
        return OnMouse(Move, event.motion.which, {event.motion.x, event.motion.y});
    case SDL_MOUSEWHEEL:
        return OnWheel(event.wheel);
    case SDL_FINGERDOWN:
        return OnFinger(Down, event.tfinger);
    case SDL_FINGERMOTION:
        return OnFinger(Move, event.tfinger);
    case SDL_FINGERUP:
        return OnFinger(Up, event.tfinger);
    case SDL_KEYDOWN:
        return OnKey(event.key);
    case SDL_WINDOWEVENT:
        return OnWindow(event.window);
    case SDL_APP_LOWMEMORY:
        _runtime.ReportLowMemory();
        return true;
    case SDL_QUIT:
        _runtime.RequestQuit();
        return true;
    default:
        return false;
    }
}

bool EventTranslator::OnMouse(PointerEvent::Kind kind, Uint32 mouse, Vec2 points)
{
    // SDL repeats every touch as a mouse event.
    if (mouse == SDL_TOUCH_MOUSEID)
        return false;
    // Kept even when OnContact turns the event down, as it does for a move with no button held,
    // because OnWheel needs the latest position.
    _mousePosition = points * _pixelsPerPoint;
    return OnContact(kind, {SDL_MOUSE_TOUCHID, 0}, _mousePosition);
}

// SDL gives finger positions as fractions of the window, so they scale by its whole pixel size and
// not by pixels per point.
bool EventTranslator::OnFinger(PointerEvent::Kind kind, const SDL_TouchFingerEvent& event)
{
    // The fingers on a touch pad belong to no window.
    return event.windowID != 0 && OnContact(kind, {event.touchId, event.fingerId}, Vec2{event.x, event.y} * _pixels);
}

bool EventTranslator::OnContact(PointerEvent::Kind kind, Contact contact, Vec2 position)
{
    // A press needs a free pointer, while a move or release must come from the holder. With one
    // finger down, a second finger's press, moves and release are all dropped.
    if (kind == Down ? _holder.has_value() : _holder != contact)
        return false;
    _holder = kind == Up ? std::nullopt : std::optional(contact);
    _runtime.input.Push({kind, position});
    return true;
}

bool EventTranslator::OnWheel(const SDL_MouseWheelEvent& event)
{
    if (_holder)
        return false;
    _runtime.input.Push({Wheel, _mousePosition, event.preciseY});
    return true;
}

bool EventTranslator::OnKey(const SDL_KeyboardEvent& event)
{
    const std::optional<Key> key = ToKey(event.keysym);
    if (!key || event.repeat)
        return false;
    _runtime.input.Push(*key);
    return true;
}

bool EventTranslator::OnWindow(const SDL_WindowEvent& event)
{
    switch (event.event)
    {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        _runtime.SetFocus(true);
        return true;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The release may not arrive once the focus is gone, and a holder left in place would
        // block later presses from other contacts.
        _holder.reset();
        _runtime.SetFocus(false);
        return true;
    case SDL_WINDOWEVENT_MINIMIZED:
        _holder.reset();
        _runtime.SetPaused(true);
        return true;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        _runtime.SetPaused(false);
        return true;
    default:
        return false;
    }
}
} // namespace Desktop
