#pragma once

#include "desktop/render/Renderer.h"
#include "desktop/render/Video.h"
#include "desktop/services/Handle.h"
#include "engine/Geometry.h"

#include <SDL_video.h>

#include <string>

namespace Desktop
{
/// The game's window: portrait, as tall as suits the display, resizable, and hidden until it is shown.
class Window
{
public:
    /// Throws StartupError when there is no display or no OpenGL.
    explicit Window(const std::string& title);

    void SetIcon(Platform::Bitmap icon);
    void Show();
    void KeepScreenAwake(bool awake);

    /// In pixels, of which a high-DPI display has several to each of the points that the mouse moves in.
    Vec2 GetPixelSize() const;
    Vec2 GetPointSize() const;
    /// Both are of the display that the window is on, and 0 when it does not tell.
    int GetRefreshRate() const;
    float GetDotsPerInch() const;

    Renderer& GetRenderer() { return _renderer; }

private:
    Video _video{Video::Mode::Display};
    Handle<SDL_Window, SDL_DestroyWindow> _window;
    Renderer _renderer;
};
} // namespace Desktop
