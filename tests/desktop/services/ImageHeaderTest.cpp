/*
 * Checks that the size of a PNG or JPEG is read from its header alone, without decoding. The
 * helpers build just enough of each format byte by byte, and Describe turns the result into a
 * short text to compare.
 */
#include "desktop/services/ImageHeader.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <string>

namespace Desktop
{
namespace
{
// The highest byte comes first, so 640 in two bytes is 02 80.
std::string BigEndian(std::uint32_t value, int bytes)
{
    std::string text;
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        text += static_cast<char>(value >> shift & 0xFF);
    return text;
}

std::string Png(std::uint32_t width, std::uint32_t height, std::string_view chunk = "IHDR")
{
    // The length is given because the literal contains zero bytes. The chunk declares 13 bytes:
    // two sizes of 4 and the 5 at the end.
    return std::string("\x89PNG\r\n\x1A\n\0\0\0\x0D", 12) + std::string(chunk) + BigEndian(width, 4) +
           BigEndian(height, 4) + std::string("\x08\x06\0\0\0", 5);
}

std::string Segment(std::uint8_t marker, std::string_view payload)
{
    // The stored length includes its own two bytes, so a payload of 8 is declared as 10.
    return "\xFF" + BigEndian(marker, 1) + BigEndian(payload.size() + 2, 2) + std::string(payload);
}

/// A frame header of three components that declares `width` by `height`.
std::string Frame(std::uint8_t marker, std::uint16_t width, std::uint16_t height)
{
    // Height comes before width, the reverse of PNG, so the cases use unequal sides to expose a
    // swap.
    return Segment(marker, "\x08" + BigEndian(height, 2) + BigEndian(width, 2) + "\x03" + std::string(9, '\x11'));
}

const std::string Start = "\xFF\xD8";
// Segments whose bytes would read as a size of 257 by 257 if taken for a frame.
const std::string Tables = Segment(0xE0, std::string(8, '\x01')) + Segment(0xDB, std::string(8, '\x01')) +
                           Segment(0xC4, std::string(8, '\x01')) + Segment(0xCC, std::string(8, '\x01'));

std::string Describe(std::string_view bytes)
{
    const auto header = ReadImageHeader(bytes);
    if (!header)
        return "nothing";
    return fmt::format("{} {}x{}", header->format == ImageFormat::Png ? "png" : "jpeg", header->width, header->height);
}

TEST(ImageHeader, GivesTheSizeThatAPngOrAJpegDeclares)
{
    // A PNG needs 24 bytes to give both sizes, so 23 give nothing. Repeated 0xFF bytes before a
    // JPEG marker are skipped as filler, while an unexpected marker such as 0x12 ends the search
    // even though a good frame follows.
    const std::pair<std::string, const char*> cases[] = {
        {Png(300, 20), "png 300x20"},
        {Png(70'000, 0x01020304), "png 70000x16909060"},
        {Png(300, 20).substr(0, 23), "nothing"},
        {Png(300, 20, "IDAT"), "nothing"},
        {Start + Frame(0xC0, 640, 480), "jpeg 640x480"},
        {Start + Tables + Frame(0xC2, 3, 5), "jpeg 3x5"},
        {Start + "\xFF\xFF\xFF" + Frame(0xC1, 40'000, 1), "jpeg 40000x1"},
        {Start + Frame(0xCF, 7, 9), "jpeg 7x9"},
        {Start + Frame(0xC8, 640, 480), "nothing"},
        {Start + Segment(0x12, "") + Frame(0xC0, 640, 480), "nothing"},
        {Start + Tables + Frame(0xC0, 640, 480).substr(0, 8), "nothing"},
        {"GIF89a" + std::string(30, '\x01'), "nothing"},
        {"", "nothing"},
    };
    for (const auto& [bytes, expected] : cases)
        EXPECT_EQ(Describe(bytes), expected) << testing::PrintToString(bytes);
}
} // namespace
} // namespace Desktop
