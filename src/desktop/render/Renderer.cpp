/*
 * Draws batches of textured triangles with SDL's accelerated renderer and owns the textures, which
 * callers know only by id. Create hands out an id, Upload fills the texture, and Draw looks it up
 * for each batch until Release drops it. After Draw the picture is either presented or read back.
 * Failures in texture work and drawing are logged once and do not stop the game, whereas a failed
 * start or read-back throws.
 */
#include "desktop/render/Renderer.h"

#include "desktop/render/Video.h"
#include "desktop/services/Handle.h"
#include "engine/Log.h"
#include "ui/DrawList.h"

#include <SDL_hints.h>
#include <SDL_render.h>

#include <cmath>
#include <unordered_map>
#include <utility>

namespace Desktop
{
namespace
{
constexpr SDL_Color INK{0x22, 0x30, 0x5A, 0xFF};
constexpr int BYTES_PER_PIXEL = 4;

// Computes source + target * (1 - alpha), for colours already multiplied by their alpha.
// Half-transparent white is stored as 0.5, and over a white target gives 0.5 + 1 * 0.5 = 1.
SDL_BlendMode Premultiplied()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Rounds the edges and not the size, so that neighbours neither overlap nor leave a gap. A span
// from 0.4 to 10.6 becomes left 0 and width 11, and one that starts at 10.6 begins at pixel 11.
SDL_Rect ToPixels(const Rect& rect)
{
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = round(rect.min.x);
    const int top = round(rect.min.y);
    return {left, top, round(rect.max.x) - left, round(rect.max.y) - top};
}
} // namespace

struct Renderer::Gpu
{
    /// Null for a texture that could not be made.
    SDL_Texture* Find(Platform::TextureId id) const
    {
        const auto found = textures.find(id);
        return found == textures.end() ? nullptr : found->second.get();
    }

    // Declared before the textures so that it is destroyed after them; SDL textures belong to
    // their renderer.
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    std::unordered_map<Platform::TextureId, Handle<SDL_Texture, SDL_DestroyTexture>> textures;
};

Renderer::Renderer(SDL_Window& window, bool vsync) : _gpu(std::make_unique<Gpu>())
{
    // SDL reads this hint when a texture is created, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // SDL's software renderer cannot blend premultiplied alpha.
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    _gpu->renderer.reset(SDL_CreateRenderer(&window, -1, flags));
    if (!_gpu->renderer)
        FailWithSdlError("cannot start OpenGL");
}

Renderer::~Renderer() = default;

Platform::TextureId Renderer::Create(int width, int height)
{
    // Ids start at 1 and are not reused after a release. On failure the entry stays null and the
    // id is still returned, so batches that use it are skipped.
    auto& texture = _gpu->textures[++_lastId];
    texture.reset(
        SDL_CreateTexture(_gpu->renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    Check(texture && SDL_SetTextureBlendMode(texture.get(), Premultiplied()) == 0, "make a texture");
    return _lastId;
}

void Renderer::Upload(Platform::TextureId texture, int x, int y, const Platform::Bitmap& bitmap)
{
    const SDL_Rect area{x, y, bitmap.width, bitmap.height};
    Check(SDL_UpdateTexture(_gpu->Find(texture), &area, bitmap.pixels.data(), bitmap.width * BYTES_PER_PIXEL) == 0,
          "fill a texture");
}

void Renderer::Release(Platform::TextureId texture)
{
    _gpu->textures.erase(texture);
}

void Renderer::Draw(const DrawList& list)
{
    // The colours are handed to SDL through a cast, which needs both types to have the same size.
    static_assert(sizeof(DrawList::Rgba) == sizeof(SDL_Color));
    constexpr int STRIDE = sizeof(DrawList::Vertex);

    SDL_Renderer* renderer = _gpu->renderer.get();
    // Drops the clip that the last batch of the previous picture left behind.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, INK.r, INK.g, INK.b, INK.a);
    SDL_RenderClear(renderer);

    for (const DrawList::Batch& batch : list.batches)
    {
        // To SDL an empty clip rectangle, or no texture, would mean "draw it all".
        const SDL_Rect clip = ToPixels(batch.clip);
        SDL_Texture* texture = _gpu->Find(batch.texture);
        if (SDL_RectEmpty(&clip) || !texture)
            continue;

        // Taken inside the loop, because a list without batches may have no vertices either.
        const DrawList::Vertex& first = list.vertices.front();
        SDL_RenderSetClipRect(renderer, &clip);
        // Position, colour and uv lie interleaved in one vertex, so all three share a stride. Each
        // batch passes the whole vertex array, so its indices count from the start of the list,
        // not of the batch.
        const int result = SDL_RenderGeometryRaw(renderer, texture, &first.position.x, STRIDE,
                                                 reinterpret_cast<const SDL_Color*>(&first.color), STRIDE, &first.uv.x,
                                                 STRIDE, static_cast<int>(list.vertices.size()),
                                                 list.indices.data() + batch.firstIndex, batch.indexCount, sizeof(int));
        Check(result == 0, "draw");
    }
}

void Renderer::Present()
{
    SDL_RenderPresent(_gpu->renderer.get());
}

Platform::Bitmap Renderer::ReadBack()
{
    Platform::Bitmap picture;
    SDL_GetRendererOutputSize(_gpu->renderer.get(), &picture.width, &picture.height);
    const int pitch = picture.width * BYTES_PER_PIXEL;
    // Rows are packed without padding: 800 by 600 pixels give a pitch of 3200 and 1,920,000 bytes.
    // The cast makes the product a size_t, beyond the range of int.
    picture.pixels.resize(static_cast<std::size_t>(pitch) * picture.height);
    if (SDL_RenderReadPixels(_gpu->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), pitch) != 0)
        throw std::runtime_error(fmt::format("cannot read the picture back: {}", SDL_GetError()));
    return picture;
}

void Renderer::Check(bool succeeded, const char* action)
{
    // The flag is exchanged only on a failure, so successes leave it alone.
    if (!succeeded && !std::exchange(_hasFailed, true))
        Log::Error("[Renderer] Could not {}: {}", action, SDL_GetError());
}
} // namespace Desktop
