/*
 * Builds glyphs, corners and scaled pictures on first demand and returns the stored region from
 * then on. A getter looks up its key; a miss makes a bitmap and puts it in the atlas or, for a
 * picture still large after shrinking, in a texture of its own. Pictures go through Find, which
 * learns their size, then Load and MakeCopy. EndFrame closes a drawn picture: it drops large
 * copies that fell out of use and tells whether textures changed. ClearAtlas voids the atlas
 * regions and starts a new generation.
 */
#include "ui/paint/TextureCache.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/Font.h"
#include "platform/Resources.h"
#include "ui/paint/Bitmaps.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
constexpr int LARGEST_ATLAS_SIDE = 560;
constexpr int MOST_STEPS = 12;
// In quarters this is 192, which fits between bit 2 and bit 16 of a glyph's key.
constexpr float WIDEST_OUTLINE = 48;

/// One part of a key.
std::uint64_t Field(std::uint64_t value, int lowestBit)
{
    return value << lowestBit;
}

/// Generations are never reused, so that one cache's cannot be mistaken for another's.
int NextGeneration()
{
    static int last = 0;
    return ++last;
}
} // namespace

TextureCache::TextureCache(Platform::Textures& textures)
    : _textures(textures), _atlas(textures), _generation(NextGeneration())
{
}

// The textures handed to the constructor must still exist here, since the large copies are
// released through them.
TextureCache::~TextureCache()
{
    DropCopies([](const Copy&) { return true; });
}

const TextureCache::Glyph& TextureCache::GetGlyph(char32_t letter, int pixelsPerEm, float shift, float outline)
{
    // A shift below 1 gives 0 to 3, the two lowest bits of the key. A shift of 0.3 and an outline
    // of 1.6 become 1 and 6, so those bits hold 6 * 4 + 1 = 25.
    const int shiftQuarters = static_cast<int>(shift * 4);
    const int outlineQuarters = static_cast<int>(std::clamp(outline, 0.0f, WIDEST_OUTLINE) * 4);
    const auto [entry, isNew] = _glyphs.try_emplace(Field(letter, 32) | Field(pixelsPerEm, 16) |
                                                    Field(outlineQuarters, 2) | Field(shiftQuarters, 0));
    if (!isNew)
        return entry->second;

    const Platform::Font::Glyph glyph =
        Services().font.Rasterize(letter, pixelsPerEm, static_cast<float>(shiftQuarters) / 4);
    // A blank keeps the empty entry made above, so it is not rasterised again.
    if (glyph.bitmap.pixels.empty())
        return entry->second;

    // The region takes in one clear pixel all round, so that a turned letter keeps smooth edges.
    const Platform::Bitmap pixels = Bitmaps::Padded(
        outlineQuarters > 0 ? Bitmaps::Dilated(glyph.bitmap, static_cast<float>(outlineQuarters) / 4) : glyph.bitmap,
        false);
    // Outline and clear pixel widen both sides alike: a letter grown from 10 to 16 pixels has a
    // margin of 3, and its bearing moves 3 left and 3 up.
    const int margin = (pixels.width - glyph.bitmap.width) / 2;
    return entry->second = {AddToAtlas(pixels, false), {glyph.left - margin, glyph.top + margin}};
}

const Region& TextureCache::GetCorner(int radius, int margin, int stroke)
{
    // Radius, margin and stroke must be at least 0, and margin and stroke below 2^20, or they
    // would run into each other's bits.
    const auto [entry, isNew] = _corners.try_emplace(Field(radius, 40) | Field(margin, 20) | Field(stroke, 0));
    if (isNew)
        entry->second = AddToAtlas(Bitmaps::Corner(radius, margin, stroke), true);
    return entry->second;
}

const Region& TextureCache::GetSprite(const Sprite& sprite, float pixelWidth)
{
    Picture& picture = Find(sprite);
    const float surplus = picture.size.x / std::max(pixelWidth, 1.0f);
    // Two steps halve the width. A picture of 1000 pixels wanted at 300 has a surplus of 3.33,
    // which gives 3 steps and a copy 354 wide. The 0.05 lets a surplus a hair short of a step,
    // such as 1.99, still take it. A picture smaller than wanted stays at step 0.
    const int steps = std::clamp(static_cast<int>(2 * std::log2(surplus) + 0.05f), 0, MOST_STEPS);

    const auto [entry, isNew] = picture.copies.try_emplace(steps);
    if (isNew)
        entry->second = MakeCopy(Load(sprite, picture), steps);
    // Must follow MakeCopy, whose result carries a frame of 0; EndFrame would otherwise take a
    // copy in use for an old one.
    entry->second.lastFrame = _frame;
    return entry->second.region;
}

Vec2 TextureCache::NaturalSize(const Sprite& sprite)
{
    return Find(sprite).size;
}

void TextureCache::ClearAtlas()
{
    _atlas.Clear();
    _glyphs.clear();
    _corners.clear();
    // Copies with their own texture lie outside the atlas and stay valid.
    DropCopies([](const Copy& copy) { return !copy.ownsTexture; });
    _generation = NextGeneration();
}

bool TextureCache::EndFrame()
{
    // Runs before the frame number moves on, so that the copies drawn in this frame are spared.
    if (std::exchange(_madeLargeCopy, false))
        DropCopies([this](const Copy& copy) { return copy.ownsTexture && copy.lastFrame != _frame; });
    _justMeasured.reset();
    // The pages in use become the new allowance, and HasOverflowed answers only to growth beyond
    // them.
    _pagesAccepted = std::max(_atlas.PageCount(), 1);
    ++_frame;
    return std::exchange(_changed, false);
}

TextureCache::Picture& TextureCache::Find(const Sprite& sprite)
{
    if (const auto known = _pictures.find(sprite.Name()); known != _pictures.end())
        return known->second;

    Picture& picture = _pictures[sprite.Name()];
    Platform::Bitmap pixels = Load(sprite, picture);
    picture.size = {pixels.width, pixels.height};
    // Spares GetSprite a second read: its call of Load takes these pixels. EndFrame discards them
    // if nobody does.
    _justMeasured.emplace(sprite.Name(), std::move(pixels));
    return picture;
}

Platform::Bitmap TextureCache::Load(const Sprite& sprite, Picture& picture)
{
    if (_justMeasured && _justMeasured->first == sprite.Name())
        return std::exchange(_justMeasured, std::nullopt)->second;

    std::optional<Platform::Bitmap> pixels;
    if (!picture.missing)
        pixels = sprite.Pixels() ? *sprite.Pixels() : Services().resources.LoadImage(sprite.Name());
    if (pixels && !pixels->pixels.empty())
        return std::move(*pixels);

    // The flag stops further attempts to read the image and keeps the error to one line, however
    // often the placeholder is asked for.
    if (!std::exchange(picture.missing, true))
        Log::Error("[TextureCache] The image '{}' is missing.", sprite.Name());
    return Bitmaps::Placeholder();
}

TextureCache::Copy TextureCache::MakeCopy(Platform::Bitmap pixels, int steps)
{
    if (steps > 0)
    {
        const auto shrink = [steps](int side) { return static_cast<int>(std::ceil(side * std::exp2(-0.5 * steps))); };
        pixels = Bitmaps::Shrunk(pixels, shrink(pixels.width), shrink(pixels.height));
    }
    if (std::max(pixels.width, pixels.height) <= LARGEST_ATLAS_SIDE)
        return {AddToAtlas(pixels, true)};

    const Platform::TextureId texture = _textures.Create(pixels.width, pixels.height);
    _textures.Upload(texture, 0, 0, pixels);
    _changed = _madeLargeCopy = true;
    return {{texture, {Vec2{0}, Vec2{1}}, {pixels.width, pixels.height}}, true};
}

Region TextureCache::AddToAtlas(const Platform::Bitmap& pixels, bool repeatEdge)
{
    _changed = true;
    return _atlas.Add(Bitmaps::Padded(pixels, repeatEdge));
}

template <class Predicate>
void TextureCache::DropCopies(Predicate isUnwanted)
{
    for (auto& [name, picture] : _pictures)
    {
        // The predicate is asked twice for a copy and must answer the same both times, or a
        // texture could be released and its copy kept.
        std::erase_if(picture.copies, [&](const auto& entry) {
            const Copy& copy = entry.second;
            if (isUnwanted(copy) && copy.ownsTexture)
                _textures.Release(copy.region.texture);
            return isUnwanted(copy);
        });
    }
}
