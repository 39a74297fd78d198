#pragma once

#include "engine/Geometry.h"
#include "platform/Textures.h"

#include <cstdint>
#include <vector>

/// One picture as textured triangles, to be drawn in order with premultiplied alpha. Positions are pixels from the top
/// left of the screen.
struct DrawList
{
    struct Rgba
    {
        std::uint8_t r, g, b, a;

        bool operator==(const Rgba&) const = default;
    };

    struct Vertex
    {
        Vec2 position;
        Rgba color;
        Vec2 uv;

        bool operator==(const Vertex&) const = default;
    };

    /// One draw call.
    struct Batch
    {
        Platform::TextureId texture;
        Rect clip;
        int firstIndex;
        int indexCount;

        bool operator==(const Batch&) const = default;
    };

    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;

    bool operator==(const DrawList&) const = default;
};
