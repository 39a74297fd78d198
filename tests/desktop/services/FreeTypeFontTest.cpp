/*
 * Checks that the font can place a letter between whole pixels, by comparing where its ink is
 * centred with and without a shift.
 */
#include "desktop/services/FreeTypeFont.h"
#include "desktop/services/AssetFolder.h"

#include <gtest/gtest.h>

namespace Desktop
{
namespace
{
/// How far right of the pen the ink of a letter is centred, in pixels.
double InkCentre(const Platform::Font::Glyph& glyph)
{
    double ink = 0;
    double moment = 0;
    for (int y = 0; y < glyph.bitmap.height; ++y)
    {
        for (int x = 0; x < glyph.bitmap.width; ++x)
        {
            // Pixels take four bytes, and the first channel serves as the coverage.
            const double coverage = glyph.bitmap.pixels[4 * (y * glyph.bitmap.width + x)];
            ink += coverage;
            // Half a pixel is added to measure from the pixel's centre. A glyph without ink would
            // end in 0 / 0.
            moment += coverage * (glyph.left + x + 0.5);
        }
    }
    return moment / ink;
}

TEST(FreeTypeFont, AShiftMovesTheLetterByThatFractionOfAPixel)
{
    FreeTypeFont font(AssetFolder(AssetFolder::Locate()).Require("Fonts/Manrope-ExtraBold.ttf"));
    const double unshifted = InkCentre(font.Rasterize(U'I', 64, 0));
    for (const float shift : {0.25f, 0.5f, 0.75f})
        EXPECT_NEAR(InkCentre(font.Rasterize(U'I', 64, shift)) - unshifted, shift, 0.03) << shift;
}
} // namespace
} // namespace Desktop
