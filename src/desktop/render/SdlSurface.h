#pragma once

#include "desktop/services/Handle.h"
#include "platform/Bitmap.h"

#include <SDL_surface.h>

namespace Desktop
{
using SdlSurface = Handle<SDL_Surface, SDL_FreeSurface>;

/// A surface for SDL to read the bitmap through; it copies nothing. SDL takes its alpha to be straight.
inline SdlSurface ViewAsSurface(const Platform::Bitmap& bitmap)
{
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width,
                                                         bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}
} // namespace Desktop
