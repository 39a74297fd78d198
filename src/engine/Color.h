#pragma once

#include <cstdint>
#include <vector>

/// Red, green, blue and straight alpha, each from 0 to 1. White by default.
struct Color
{
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1)
    {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static constexpr Color Grey(float level) { return {level, level, level, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

constexpr Color Mix(Color from, Color to, float t)
{
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

/// A blend from top to bottom.
struct Gradient
{
    Color top;
    Color bottom;

    bool operator==(const Gradient&) const = default;
};

/// Colours in equal bands over 0 to 1, with no blending between them.
struct ColorBands
{
    std::vector<Color> colors;

    /// White when there are no bands.
    Color Evaluate(float at) const;
};
