/*
 * Loads texts and images from the asset folder and decodes images into RGBA bitmaps with
 * premultiplied alpha. Shipped images and bytes from elsewhere share one path: the header is
 * measured, the matching decoder runs, and `ToBitmap` brings the surface into the common layout.
 * Input that is absent, too large or undecodable gives nothing. `AppendLine` stands apart and
 * writes to the path it is given, not to the asset folder.
 */
#include "desktop/services/FolderResources.h"

#include "desktop/services/Files.h"
#include "desktop/services/Handle.h"
#include "desktop/services/ImageHeader.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <utility>

namespace Desktop
{
namespace
{
constexpr std::size_t MaxFileBytes = 64 << 20;
constexpr int MaxShippedSide = 8192;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

// Scales the colours by alpha, rounding to the nearest value: 3 at alpha 128 gives (384 + 127) /
// 255 = 2, where plain division would give 1. The size must be a multiple of four.
void Premultiply(std::vector<std::uint8_t>& pixels)
{
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4)
    {
        const int alpha = pixel[3];
        if (alpha == 255)
            continue;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
    }
}

// The bitmap starts filled with 255 and only three bytes of each pixel are overwritten, so alpha
// stays opaque and nothing needs premultiplying. Each row is found through the pitch, because RGB
// rows may be padded: five pixels take 15 bytes, but a row may take 16.
Platform::Bitmap FromRgb(const SDL_Surface& surface)
{
    Platform::Bitmap bitmap{surface.w, surface.h,
                            std::vector<std::uint8_t>(std::size_t{4} * surface.w * surface.h, 255)};
    std::uint8_t* pixel = bitmap.pixels.data();
    for (int y = 0; y < bitmap.height; ++y)
    {
        const auto* rgb = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
        for (int x = 0; x < bitmap.width; ++x, rgb += 3, pixel += 4)
            std::memcpy(pixel, rgb, 3);
    }
    return bitmap;
}

std::optional<Platform::Bitmap> ToBitmap(Surface surface)
{
    // The backgrounds come this way, and are large enough for the general way's extra passes to show.
    if (surface && surface->format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(surface.get()))
        return FromRgb(*surface);

    // A failed conversion leaves the surface null, and the next check catches that together with a
    // failed decode.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    // Rows of four-byte pixels are never padded.
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    Platform::Bitmap bitmap{surface->w, surface->h, {pixels, pixels + std::ptrdiff_t{surface->pitch} * surface->h}};
    Premultiply(bitmap.pixels);
    return bitmap;
}
} // namespace

std::optional<std::string> FolderResources::LoadText(std::string_view path)
{
    const auto file = _assets.Find(path, {".txt", ".csv", ".json"});
    return file ? ReadFile(*file, MaxFileBytes) : std::nullopt;
}

std::optional<Platform::Bitmap> FolderResources::LoadImage(std::string_view path)
{
    const auto file = _assets.Find(path, {".png"});
    const auto bytes = file ? ReadFile(*file, MaxFileBytes) : std::nullopt;
    return bytes ? DecodeImage(*bytes, MaxShippedSide) : std::nullopt;
}

std::optional<Platform::Bitmap> FolderResources::DecodeImage(std::string_view bytes, int maxSide)
{
    const auto header = ReadImageHeader(bytes);
    // Measured before decoding, so a small file that declares a huge picture never gets its pixels
    // allocated. `cmp_greater` keeps a negative `maxSide` from turning into a large unsigned
    // limit. The byte limit also makes the cast to `int` below fit.
    if (!header || std::cmp_greater(std::max(header->width, header->height), maxSide) || bytes.size() > MaxFileBytes)
        return std::nullopt;

    // The format is named, so that no other of the library's decoders is ever tried on outside bytes.
    const auto decode = header->format == ImageFormat::Png ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
    // Reads `bytes` in place without a copy, so they must stay valid until the decoder returns.
    const Handle<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    return ToBitmap(Surface(decode(source.get())));
}

bool FolderResources::AppendLine(const std::string& file, std::string_view line)
{
    std::ofstream stream(file, std::ios::binary | std::ios::app);
    stream << line << '\n';
    // Closing flushes, so a failed write is known only after it.
    stream.close();
    return !stream.fail();
}
} // namespace Desktop
