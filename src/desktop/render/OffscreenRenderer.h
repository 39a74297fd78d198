#pragma once

#include "platform/Textures.h"

#include <filesystem>
#include <memory>

struct DrawList;

namespace Desktop
{
class Renderer;

/// The real renderer with no display. OpenGL is started on first use, so a run that never paints does not pay for it.
class OffscreenRenderer final : public Platform::Textures
{
public:
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer() override;

    /// Does nothing the second time. Throws StartupError when OpenGL is not to be had.
    void Start();

    Platform::TextureId Create(int width, int height) override;
    void Upload(Platform::TextureId texture, int x, int y, const Platform::Bitmap& bitmap) override;
    void Release(Platform::TextureId texture) override;

    Platform::Bitmap Render(const DrawList& list);

private:
    struct Surface;

    Renderer& Started();

    int _width;
    int _height;
    std::unique_ptr<Surface> _surface;
};

/// Writes an opaque picture. Throws std::runtime_error when it cannot.
void SavePng(const Platform::Bitmap& picture, const std::filesystem::path& file);
} // namespace Desktop
