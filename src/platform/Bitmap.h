#pragma once

#include <cstdint>
#include <vector>

namespace Platform
{
/// Pixels in memory: rows from the top, four bytes a pixel (red, green, blue, alpha), alpha premultiplied.
struct Bitmap
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};
} // namespace Platform
