#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Desktop
{
enum class ImageFormat
{
    Png,
    Jpeg,
};

struct ImageHeader
{
    ImageFormat format{};
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

/// What a PNG or JPEG declares about itself, without decoding it. Nothing for any other bytes.
std::optional<ImageHeader> ReadImageHeader(std::string_view bytes);
} // namespace Desktop
