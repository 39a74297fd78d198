#include "desktop/window/Window.h"

#include "desktop/render/SdlSurface.h"
#include "engine/Runtime.h"
#include "ui/paint/Bitmaps.h"

#include <SDL_hints.h>
#include <SDL_keyboard.h>
#include <SDL_loadso.h>

#include <algorithm>

// Last, for its Xlib macros.
#include <SDL_syswm.h>

namespace Desktop
{
namespace
{
/// Leaves room for the title bar.
constexpr float SHARE_OF_DISPLAY = 0.9f;
constexpr int LEAST_WIDTH = 216;
constexpr int LEAST_HEIGHT = 384;
constexpr int LARGEST_ICON_SIDE = 256;

Vec2 FirstSize()
{
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return Runtime::REFERENCE_SIZE / 2.0f;
    const Vec2 room = Vec2{usable.w, usable.h} * SHARE_OF_DISPLAY / Runtime::REFERENCE_SIZE;
    return Runtime::REFERENCE_SIZE * std::min({room.x, room.y, 1.0f});
}

SDL_Window* Open(const std::string& title)
{
    // A release outside the window must arrive, and the click that brings the focus back must count.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL's default suits a full-screen game: it turns the desktop's compositor off.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    const Vec2 size = FirstSize();
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                         static_cast<int>(size.y),
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        FailWithSdlError("cannot open a window");
    SDL_SetWindowMinimumSize(window, LEAST_WIDTH, LEAST_HEIGHT);
    return window;
}

void Unpremultiply(Platform::Bitmap& bitmap)
{
    for (std::size_t pixel = 0; pixel < bitmap.pixels.size(); pixel += 4)
        if (const int alpha = bitmap.pixels[pixel + 3]; alpha > 0)
            for (std::size_t i = pixel; i < pixel + 3; ++i)
                bitmap.pixels[i] = static_cast<std::uint8_t>(std::min(bitmap.pixels[i] * 255 / alpha, 255));
}

/// SDL lets go of an X screen saver only through the session bus, and so leaves the server's own suspension of it in
/// place for as long as the game runs wherever no screen saver answers on the bus.
void ResumeXScreenSaver(SDL_Window* window)
{
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11)
        return;
    using Suspend = void (*)(Display*, Bool);
    static const Suspend suspend = [] {
        void* library = SDL_LoadObject("libXss.so.1");
        return library ? reinterpret_cast<Suspend>(SDL_LoadFunction(library, "XScreenSaverSuspend")) : nullptr;
    }();
    // Undoing a suspension that the server does not hold does nothing.
    if (suspend)
        suspend(system.info.x11.display, False);
}
} // namespace

Window::Window(const std::string& title) : _window(Open(title)), _renderer(*_window, true)
{
    // Nothing is typed, and an input method would otherwise swallow keys.
    SDL_StopTextInput();
    KeepScreenAwake(false);
}

void Window::SetIcon(Platform::Bitmap icon)
{
    if (icon.width > LARGEST_ICON_SIDE)
        icon = Bitmaps::Shrunk(icon, LARGEST_ICON_SIDE, icon.height * LARGEST_ICON_SIDE / icon.width);
    Unpremultiply(icon);
    SDL_SetWindowIcon(_window.get(), ViewAsSurface(icon).get());
}

void Window::Show()
{
    SDL_ShowWindow(_window.get());
}

void Window::KeepScreenAwake(bool awake)
{
    if (awake != SDL_IsScreenSaverEnabled())
        return;
    if (awake)
        SDL_DisableScreenSaver();
    else
    {
        SDL_EnableScreenSaver();
        ResumeXScreenSaver(_window.get());
    }
}

Vec2 Window::GetPixelSize() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    return {width, height};
}

Vec2 Window::GetPointSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    return {width, height};
}

int Window::GetRefreshRate() const
{
    SDL_DisplayMode mode{};
    return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) == 0 ? mode.refresh_rate : 0;
}

float Window::GetDotsPerInch() const
{
    float diagonal = 0;
    return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.get()), &diagonal, nullptr, nullptr) == 0 ? diagonal : 0;
}
} // namespace Desktop
