/*
 * Finds the format and the size of an image in its leading bytes, choosing the reader by the
 * file's signature, so that a caller can refuse an image before decoding it.
 */
#include "desktop/services/ImageHeader.h"

namespace Desktop
{
namespace
{
std::uint32_t BigEndian(std::string_view bytes)
{
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes)
        value = value << 8 | byte;
    return value;
}

// After the 8-byte signature come the first chunk's length and its type at 12, then the width at
// 16 and the height at 20, which makes 24 bytes.
std::optional<ImageHeader> ReadPngHeader(std::string_view bytes)
{
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    return ImageHeader{ImageFormat::Png, BigEndian(bytes.substr(16, 4)), BigEndian(bytes.substr(20, 4))};
}

// The three exceptions lie within the range but define tables or are reserved, so no size follows
// them.
bool IsFrameMarker(std::uint32_t marker)
{
    return marker >= 0xFFC0 && marker <= 0xFFCF && marker != 0xFFC4 && marker != 0xFFC8 && marker != 0xFFCC;
}

// 0xFFDA, where the compressed data starts, is not included, so the search ends there.
bool IsSegmentMarker(std::uint32_t marker)
{
    return marker == 0xFFC4 || marker == 0xFFCC || (marker >= 0xFFDB && marker <= 0xFFFE);
}

// Strict on purpose: where a decoder would skip stray bytes, it could find another frame than the one measured here.
std::optional<ImageHeader> ReadJpegHeader(std::string_view bytes)
{
    // Marker 2, length 2, precision 1, height 2 and width 2. The loop's condition thereby also
    // covers the reading of a segment's length.
    constexpr std::size_t FrameHeaderBytes = 9;
    constexpr std::uint32_t Padding = 0xFFFF;

    for (std::size_t at = 2; at + FrameHeaderBytes <= bytes.size();)
    {
        const std::uint32_t marker = BigEndian(bytes.substr(at, 2));
        if (IsFrameMarker(marker))
            return ImageHeader{ImageFormat::Jpeg, BigEndian(bytes.substr(at + 7, 2)),
                               BigEndian(bytes.substr(at + 5, 2))};
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16
        // leads to 20. Even a length of 0 moves on by two, so the loop ends. A padding byte moves
        // it on by one.
        if (IsSegmentMarker(marker))
            at += 2 + BigEndian(bytes.substr(at + 2, 2));
        else if (marker == Padding)
            ++at;
        else
            break;
    }
    return std::nullopt;
}
} // namespace

std::optional<ImageHeader> ReadImageHeader(std::string_view bytes)
{
    if (bytes.starts_with("\x89PNG\r\n\x1A\n"))
        return ReadPngHeader(bytes);
    if (bytes.starts_with("\xFF\xD8"))
        return ReadJpegHeader(bytes);
    return std::nullopt;
}
} // namespace Desktop
