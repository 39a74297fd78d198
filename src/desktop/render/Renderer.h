#pragma once

#include "platform/Textures.h"

#include <memory>

struct DrawList;
struct SDL_Window;

namespace Desktop
{
/// Draws draw lists into a window with OpenGL, and keeps the textures that they refer to.
class Renderer final : public Platform::Textures
{
public:
    /// The window must outlive this. Throws StartupError when OpenGL is not to be had.
    Renderer(SDL_Window& window, bool vsync);
    ~Renderer() override;

    Platform::TextureId Create(int width, int height) override;
    void Upload(Platform::TextureId texture, int x, int y, const Platform::Bitmap& bitmap) override;
    void Release(Platform::TextureId texture) override;

    /// Draws a whole picture, out of sight until it is presented.
    void Draw(const DrawList& list);
    void Present();
    /// The picture that was drawn and not yet presented.
    Platform::Bitmap ReadBack();

private:
    struct Gpu;

    /// Logs the first failure only: whatever causes one will cause another in every frame.
    void Check(bool succeeded, const char* action);

    std::unique_ptr<Gpu> _gpu;
    Platform::TextureId _lastId = 0;
    bool _hasFailed = false;
};
} // namespace Desktop
