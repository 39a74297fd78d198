/*
 * Packs bitmaps from left to right on shelves stacked down the newest page. The shelves describe
 * that page alone, so earlier pages take nothing more until Clear.
 */
#include "ui/paint/Atlas.h"

Atlas::~Atlas()
{
    ReleasePagesFrom(0);
}

Region Atlas::Add(const Platform::Bitmap& padded)
{
    Shelf& shelf = ShelfFor(padded.width, padded.height);
    _textures.Upload(_pages.back(), shelf.used, shelf.top, padded);

    const Vec2 corner{shelf.used + 1, shelf.top + 1};
    const Vec2 size{padded.width - 2, padded.height - 2};
    shelf.used += padded.width;
    return {_pages.back(), {corner / float{PAGE_SIDE}, (corner + size) / float{PAGE_SIDE}}, size};
}

void Atlas::Clear()
{
    // The first page stays, and its texture is written over from the top.
    ReleasePagesFrom(1);
    _shelves.clear();
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height)
{
    constexpr int SLACK = 8;
    // The upper limit keeps low bitmaps off tall shelves: one 30 high accepts shelves from 30 to
    // 48.
    for (Shelf& shelf : _shelves)
        if (height <= shelf.height && shelf.height <= height * 4 / 3 + SLACK && shelf.used + width <= PAGE_SIDE)
            return shelf;

    // Rounded up to a multiple of 8, so 30 gives 32 and slightly taller bitmaps can share the
    // shelf.
    const int shelfHeight = (height + SLACK - 1) / SLACK * SLACK;
    int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
    if (_pages.empty() || top + shelfHeight > PAGE_SIDE)
    {
        _pages.push_back(_textures.Create(PAGE_SIDE, PAGE_SIDE));
        _shelves.clear();
        top = 0;
    }
    return _shelves.emplace_back(Shelf{top, shelfHeight, 0});
}

void Atlas::ReleasePagesFrom(std::size_t first)
{
    for (; _pages.size() > first; _pages.pop_back())
        _textures.Release(_pages.back());
}
