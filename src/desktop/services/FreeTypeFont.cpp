/*
 * Measures and draws letters with FreeType. Measures are taken from the unscaled outline as
 * fractions of an em, so they hold for any pixel size, while `Rasterize` sets a size and a shift
 * before it draws. Both work on one shared face, whose glyph slot is overwritten by the next load,
 * so results are copied out at once.
 */
#include "desktop/services/FreeTypeFont.h"

#include "desktop/services/Handle.h"
#include "desktop/services/StartupError.h"

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace Desktop
{
namespace
{
// Writes each coverage byte to all four channels, which is white with premultiplied alpha: 128
// becomes 128, 128, 128, 128.
Platform::Bitmap ToWhiteBitmap(const FT_Bitmap& coverage)
{
    Platform::Bitmap bitmap{static_cast<int>(coverage.width), static_cast<int>(coverage.rows)};
    bitmap.pixels.resize(std::size_t{4} * coverage.width * coverage.rows);
    std::uint8_t* pixel = bitmap.pixels.data();
    for (int y = 0; y < bitmap.height; ++y)
    {
        for (int x = 0; x < bitmap.width; ++x)
            pixel = std::fill_n(pixel, 4, coverage.buffer[y * coverage.pitch + x]);
    }
    return bitmap;
}
} // namespace

struct FreeTypeFont::Face
{
    // Declared before the face so that it is released after it. Releasing the library also frees
    // its faces, and the face's own release would then touch freed memory.
    Handle<FT_LibraryRec_, FT_Done_FreeType> library;
    Handle<FT_FaceRec, FT_Done_Face> face;

    // Without scaling the metrics are in font units: 1400 units at 2000 per em give 0.7. A letter
    // that cannot be loaded measures 0.
    float MeasureInEms(char32_t letter, FT_Pos FT_Glyph_Metrics::*measure)
    {
        if (FT_Load_Char(face.get(), letter, FT_LOAD_NO_SCALE) != 0)
            return 0;
        return static_cast<float>(face->glyph->metrics.*measure) / face->units_per_EM;
    }
};

FreeTypeFont::FreeTypeFont(const std::filesystem::path& file) : _face(std::make_unique<Face>())
{
    if (FT_Library library; FT_Init_FreeType(&library) == 0)
        _face->library.reset(library);
    // Without a library this call fails too, so the one check below covers both steps.
    if (FT_Face face; FT_New_Face(_face->library.get(), file.c_str(), 0, &face) == 0)
        _face->face.reset(face);
    if (!_face->face || !FT_IS_SCALABLE(_face->face))
        throw StartupError(fmt::format("the font {} cannot be read", file.string()));

    // The top of an unhinted H above the baseline serves as the height of capitals.
    _capHeight = _face->MeasureInEms(U'H', &FT_Glyph_Metrics::horiBearingY);
}

FreeTypeFont::~FreeTypeFont() = default;

float FreeTypeFont::Advance(char32_t letter)
{
    // A failed measure is kept as 0 as well, so the letter is not tried again.
    const auto [entry, isNew] = _advances.try_emplace(letter);
    if (isNew)
        entry->second = _face->MeasureInEms(letter, &FT_Glyph_Metrics::horiAdvance);
    return entry->second;
}

Platform::Font::Glyph FreeTypeFont::Rasterize(char32_t letter, int pixelsPerEm, float shift)
{
    FT_Face face = _face->face.get();
    // FreeType counts in 64ths of a pixel: a shift of 0.25 becomes 16. The transform stays with
    // the face, so it is set anew for each letter.
    FT_Vector sixtyFourths{static_cast<FT_Pos>(shift * 64), 0};
    FT_Set_Transform(face, nullptr, &sixtyFourths);
    if (pixelsPerEm <= 0 || FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm)) != 0 ||
        FT_Load_Char(face, letter, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    return {ToWhiteBitmap(face->glyph->bitmap), face->glyph->bitmap_left, face->glyph->bitmap_top};
}
} // namespace Desktop
