/*
 * Makes and reshapes bitmaps of four 8-bit channels. Each operation leaves its source alone and
 * fills a new bitmap that starts out transparent. Dilated and Corner write their coverage to all
 * four channels alike, which is white with premultiplied alpha, so a vertex colour can tint it.
 */
#include "ui/paint/Bitmaps.h"

#include <algorithm>
#include <cmath>

using Platform::Bitmap;

namespace Bitmaps
{
namespace
{
constexpr int CHANNELS = 4;

Bitmap Blank(int width, int height)
{
    // The cast comes first so that the product is not computed in int.
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * CHANNELS)};
}

std::size_t Offset(const Bitmap& bitmap, int x, int y)
{
    return (static_cast<std::size_t>(y) * bitmap.width + x) * CHANNELS;
}

/// Calls `take(source index, weight)` for each of the `from` samples that sample `index` of `to` covers.
template <class Take>
void ForEachCovered(int index, int from, int to, Take take)
{
    // Both grids are measured in units where a source sample is `to` long and a target sample
    // `from` long, which keeps the overlaps exact in integers. Going from 5 samples to 2, the
    // first target takes sources 0 and 1 with weight 0.4 each and source 2 with 0.2.
    const int begin = index * from;
    const int end = begin + from;
    for (int source = begin / to; source * to < end; ++source)
    {
        const int overlap = std::min(end, (source + 1) * to) - std::max(begin, source * to);
        take(source, static_cast<float>(overlap) / static_cast<float>(from));
    }
}

int AlphaAt(const Bitmap& bitmap, int x, int y)
{
    // Outside counts as transparent, so an opaque pixel on the bitmap's border is an edge pixel to
    // Dilated.
    const bool inside = x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height;
    return inside ? bitmap.pixels[Offset(bitmap, x, y) + CHANNELS - 1] : 0;
}

float SmoothStep(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
} // namespace

Bitmap Shrunk(const Bitmap& source, int width, int height)
{
    Bitmap result = Blank(width, height);
    // The covered source rows are first blended into this one row, which is then averaged across.
    // Staying in floats until the end means rounding only once.
    std::vector<float> row(static_cast<std::size_t>(source.width) * CHANNELS);
    for (int y = 0; y < height; ++y)
    {
        std::ranges::fill(row, 0.0f);
        ForEachCovered(y, source.height, height, [&](int sourceY, float weight) {
            const std::uint8_t* pixels = &source.pixels[Offset(source, 0, sourceY)];
            for (std::size_t i = 0; i < row.size(); ++i)
                row[i] += pixels[i] * weight;
        });
        for (int x = 0; x < width; ++x)
        {
            float sum[CHANNELS] = {};
            ForEachCovered(x, source.width, width, [&](int sourceX, float weight) {
                for (int channel = 0; channel < CHANNELS; ++channel)
                    sum[channel] += row[Offset(source, sourceX, 0) + channel] * weight;
            });
            for (int channel = 0; channel < CHANNELS; ++channel)
                result.pixels[Offset(result, x, y) + channel] = static_cast<std::uint8_t>(sum[channel] + 0.49f);
        }
    }
    return result;
}

Bitmap Padded(const Bitmap& source, bool repeatEdge)
{
    Bitmap result = Blank(source.width + 2, source.height + 2);
    for (int y = 0; y < result.height; ++y)
    {
        // A row that the clamp moved belongs to the border. It is either left transparent or
        // filled from the nearest source row, corners included. The source must have at least one
        // pixel each way.
        const int sourceY = std::clamp(y - 1, 0, source.height - 1);
        if (!repeatEdge && sourceY != y - 1)
            continue;
        const auto copy = [&](int sourceX, int x, int count) {
            std::copy_n(&source.pixels[Offset(source, sourceX, sourceY)], count * CHANNELS,
                        &result.pixels[Offset(result, x, y)]);
        };
        copy(0, 1, source.width);
        if (repeatEdge)
        {
            copy(0, 0, 1);
            copy(source.width - 1, result.width - 1, 1);
        }
    }
    return result;
}

Bitmap Dilated(const Bitmap& source, float radius)
{
    const int margin = static_cast<int>(std::ceil(radius));
    Bitmap result = Blank(source.width + 2 * margin, source.height + 2 * margin);
    for (int y = 0; y < source.height; ++y)
    {
        for (int x = 0; x < source.width; ++x)
        {
            const int alpha = AlphaAt(source, x, y);
            if (alpha == 0)
                continue;

            // Only the pixels along the edge stamp a disc, and how much of one is covered says where the edge lies.
            const bool isInterior = std::min({AlphaAt(source, x - 1, y), AlphaAt(source, x + 1, y),
                                              AlphaAt(source, x, y - 1), AlphaAt(source, x, y + 1)}) == 255;
            const int reach = isInterior ? 0 : margin;
            for (int dy = -reach; dy <= reach; ++dy)
            {
                for (int dx = -reach; dx <= reach; ++dx)
                {
                    const float distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
                    // Coverage falls by 255 per pixel beyond the radius, starting from the edge
                    // pixel's own alpha. With radius 2 and alpha 255, a pixel at offset (1, 2) is
                    // 2.24 away and gets 195, while an edge of alpha 128 is still 128 at distance
                    // 2.
                    const int stamped = std::min(alpha + static_cast<int>((radius - distance) * 255), 255);
                    std::uint8_t* pixel = &result.pixels[Offset(result, x + margin + dx, y + margin + dy)];
                    // Keeping the largest value makes the order of the stamps irrelevant, and
                    // negative values fall away here.
                    if (stamped > *pixel)
                        std::fill_n(pixel, CHANNELS, stamped);
                }
            }
        }
    }
    return result;
}

Bitmap Corner(int radius, int margin, int stroke)
{
    const int centre = radius + margin;
    // Depth is the distance inside the outline, negative outside, and coverage is one half on the
    // outline itself. A margin of 4 fades smoothly from depth -4 to 4; a margin of 1 gives a plain
    // edge one pixel wide.
    const auto coverage = [margin](float depth) {
        return margin > 1 ? SmoothStep(depth / static_cast<float>(2 * margin) + 0.5f)
                          : std::clamp(depth + 0.5f, 0.0f, 1.0f);
    };

    Bitmap result = Blank(centre + 1, centre + 1);
    for (int y = 0; y <= centre; ++y)
    {
        for (int x = 0; x <= centre; ++x)
        {
            // Distances run from pixel centres to the arc's centre, and clamping at 0 makes the
            // last row and column straight. With radius 8 and margin 1, the last row has depth
            // -0.5 at x = 0 and 0.5 at x = 1, so the outline runs between them.
            const float dx = std::max(static_cast<float>(centre - x) - 0.5f, 0.0f);
            const float dy = std::max(static_cast<float>(centre - y) - 0.5f, 0.0f);
            const float depth = static_cast<float>(radius) - std::sqrt(dx * dx + dy * dy);
            // Taking away the same shape set in by the stroke leaves a ring of that width.
            const float alpha = coverage(depth) - (stroke > 0 ? coverage(depth - static_cast<float>(stroke)) : 0);
            std::fill_n(&result.pixels[Offset(result, x, y)], CHANNELS, std::lround(alpha * 255));
        }
    }
    return result;
}

Bitmap Placeholder()
{
    constexpr int SIDE = 64;
    constexpr int SQUARE = 16;
    Bitmap result = Blank(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y)
    {
        for (int x = 0; x < SIDE; ++x)
        {
            const std::uint8_t level = (x / SQUARE + y / SQUARE) % 2 == 0 ? 255 : 40;
            // Alpha is 255 in both kinds of square, so nothing behind shows through.
            const std::uint8_t pixel[CHANNELS] = {level, 0, level, 255};
            std::ranges::copy(pixel, &result.pixels[Offset(result, x, y)]);
        }
    }
    return result;
}
} // namespace Bitmaps
