#pragma once

#include "platform/Bitmap.h"

namespace Platform
{
/// The game's typeface. Measures are in ems; a letter that the face lacks has the face's own placeholder.
class Font
{
public:
    /// A white letter whose top left corner lies `left` pixels right of the pen and `top` pixels above the baseline.
    struct Glyph
    {
        Bitmap bitmap;
        int left = 0;
        int top = 0;
    };

    virtual ~Font() = default;

    virtual float CapHeight() const = 0;
    virtual float Advance(char32_t letter) = 0;
    /// `shift` moves the letter to the right by a fraction of a pixel.
    virtual Glyph Rasterize(char32_t letter, int pixelsPerEm, float shift) = 0;
};
} // namespace Platform
