/*
 * Draws small lists with the offscreen renderer and compares the colours read back. AddSquare
 * appends four vertices, six indices and one batch; Row renders the whole list and samples one
 * line of the picture. Wherever nothing was drawn the background, 22305A, shows, so it stands for
 * absence in the expected rows.
 */
#include "desktop/render/OffscreenRenderer.h"

#include "ui/DrawList.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Desktop
{
namespace
{
using testing::ElementsAre;
using Rgba = DrawList::Rgba;

constexpr Rgba RED{0xFF, 0, 0, 0xFF};
constexpr Rgba BLUE{0, 0, 0xFF, 0xFF};

/// Squares drawn by hand into a picture of 8 x 8 pixels, on a texture of one white pixel.
class RendererTest : public testing::Test
{
protected:
    RendererTest() { renderer.Upload(white, 0, 0, {1, 1, {0xFF, 0xFF, 0xFF, 0xFF}}); }

    /// In a batch of its own.
    void AddSquare(Rect area, Rgba colour, Rect clip, Platform::TextureId texture)
    {
        // Indices count from the start of the shared vertex list: the second square begins at 4
        // and gets 4, 5, 6 and 4, 6, 7.
        const int first = static_cast<int>(list.vertices.size());
        for (const Vec2 corner : {area.min, Vec2{area.max.x, area.min.y}, area.max, Vec2{area.min.x, area.max.y}})
            list.vertices.push_back({corner, colour, Vec2{0.5f}});
        const int index = static_cast<int>(list.indices.size());
        for (const int vertex : {0, 1, 2, 0, 2, 3})
            list.indices.push_back(first + vertex);
        list.batches.push_back({texture, clip, index, 6});
    }

    /// Every other pixel of that row, from the left.
    std::vector<std::string> Row(int y)
    {
        const Platform::Bitmap picture = renderer.Render(list);
        std::vector<std::string> row;
        for (int x = 0; x < picture.width; x += 2)
        {
            // Four bytes make a pixel, and the alpha is left out of the text. With a width of 8
            // the samples lie at x = 0, 2, 4 and 6.
            const std::uint8_t* pixel = &picture.pixels[(y * picture.width + x) * 4];
            row.push_back(fmt::format("{:02X}{:02X}{:02X}", pixel[0], pixel[1], pixel[2]));
        }
        return row;
    }

    static constexpr Rect ALL{{0, 0}, {8, 8}};

    OffscreenRenderer renderer{8, 8};
    // Declared after the renderer, which has to exist before it can create a texture.
    Platform::TextureId white = renderer.Create(1, 1);
    DrawList list;
};

TEST_F(RendererTest, EachBatchDrawsItsOwnTrianglesWithinItsClip)
{
    AddSquare({{0, 0}, {4, 8}}, RED, ALL, white);
    // The square spans x from 4 to 8 and the clip x from 2 to 6, so blue appears from 4 to 6 and
    // only for y below 4. Row 6 lies under that edge and keeps the background.
    AddSquare({{4, 0}, {8, 8}}, BLUE, {{2, 0}, {6, 4}}, white);

    EXPECT_THAT(Row(2), ElementsAre("FF0000", "FF0000", "0000FF", "22305A"));
    EXPECT_THAT(Row(6), ElementsAre("FF0000", "FF0000", "22305A", "22305A"));
}

TEST_F(RendererTest, NothingShowsOfABatchClippedAwayOrOfAReleasedTexture)
{
    const Platform::TextureId released = renderer.Create(1, 1);
    renderer.Upload(released, 0, 0, {1, 1, {0xFF, 0xFF, 0xFF, 0xFF}});
    renderer.Release(released);
    // This clip is 4 wide but has no height, so it leaves no pixel to draw.
    AddSquare(ALL, RED, {{2, 2}, {6, 2}}, white);
    AddSquare({{0, 0}, {4, 8}}, BLUE, ALL, released);

    EXPECT_THAT(Row(2), ElementsAre("22305A", "22305A", "22305A", "22305A"));
}
} // namespace
} // namespace Desktop
