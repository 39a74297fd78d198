#pragma once

#include "platform/Bitmap.h"

namespace Platform
{
using TextureId = int;

/// Pixels on the renderer's side, which draw lists refer to by id. They are sampled with linear filtering.
class Textures
{
public:
    virtual ~Textures() = default;

    /// The new texture's content is undefined until it is uploaded.
    virtual TextureId Create(int width, int height) = 0;
    virtual void Upload(TextureId texture, int x, int y, const Bitmap& bitmap) = 0;
    virtual void Release(TextureId texture) = 0;
};
} // namespace Platform
