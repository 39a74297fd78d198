/*
 * Renders draw lists to bitmaps by running the ordinary renderer on a hidden window. The texture
 * calls and Render go through Started, which creates the video system, window and renderer on
 * first need. SavePng is separate and writes a bitmap to disk.
 */
#include "desktop/render/OffscreenRenderer.h"

#include "desktop/render/Renderer.h"
#include "desktop/render/SdlSurface.h"
#include "desktop/render/Video.h"

#include <SDL_image.h>
#include <fmt/core.h>

namespace Desktop
{
namespace
{
SDL_Window* OpenHiddenWindow(int width, int height)
{
    SDL_Window* window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window)
        FailWithSdlError("cannot start OpenGL");
    return window;
}
} // namespace

// The order of the members matters: the window needs the video system and the renderer needs the
// window, and they are torn down in reverse. Vsync is off because nothing is presented.
struct OffscreenRenderer::Surface
{
    Surface(int width, int height) : window(OpenHiddenWindow(width, height)), renderer(*window, false) {}

    Video video{Video::Mode::Offscreen};
    Handle<SDL_Window, SDL_DestroyWindow> window;
    Renderer renderer;
};

OffscreenRenderer::OffscreenRenderer(int width, int height) : _width(width), _height(height) {}

OffscreenRenderer::~OffscreenRenderer() = default;

void OffscreenRenderer::Start()
{
    // If the construction throws, _surface stays null and the next call tries again.
    if (!_surface)
        _surface = std::make_unique<Surface>(_width, _height);
}

Platform::TextureId OffscreenRenderer::Create(int width, int height)
{
    return Started().Create(width, height);
}

void OffscreenRenderer::Upload(Platform::TextureId texture, int x, int y, const Platform::Bitmap& bitmap)
{
    Started().Upload(texture, x, y, bitmap);
}

void OffscreenRenderer::Release(Platform::TextureId texture)
{
    Started().Release(texture);
}

Platform::Bitmap OffscreenRenderer::Render(const DrawList& list)
{
    Started().Draw(list);
    // Read back before any Present, while the drawn picture is still there to read.
    return Started().ReadBack();
}

Renderer& OffscreenRenderer::Started()
{
    Start();
    return _surface->renderer;
}

void SavePng(const Platform::Bitmap& picture, const std::filesystem::path& file)
{
    // The surface borrows the picture's pixels, so the picture must outlive it.
    const SdlSurface surface = ViewAsSurface(picture);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
}
} // namespace Desktop
