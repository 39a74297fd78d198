#pragma once

#include "engine/Geometry.h"
#include "platform/Textures.h"

#include <vector>

/// A part of a texture.
struct Region
{
    Platform::TextureId texture = 0;
    /// `min` is the top left.
    Rect uv;
    /// In pixels.
    Vec2 size{0};
};

/// Packs small bitmaps onto shelves of shared textures, so that most of a screen is one draw call.
class Atlas
{
public:
    static constexpr int PAGE_SIDE = 2048;

    explicit Atlas(Platform::Textures& textures) : _textures(textures) {}
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// `padded` carries a one-pixel border against its neighbours, which the region leaves out. A full page is followed
    /// by another.
    Region Add(const Platform::Bitmap& padded);
    int PageCount() const { return static_cast<int>(_pages.size()); }
    /// Voids every region.
    void Clear();

private:
    struct Shelf
    {
        int top;
        int height;
        int used;
    };

    Shelf& ShelfFor(int width, int height);
    void ReleasePagesFrom(std::size_t first);

    Platform::Textures& _textures;
    std::vector<Platform::TextureId> _pages;
    std::vector<Shelf> _shelves;
};
