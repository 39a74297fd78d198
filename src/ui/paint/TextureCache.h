#pragma once

#include "ui/Sprite.h"
#include "ui/paint/Atlas.h"

#include <map>
#include <optional>
#include <unordered_map>

/// Turns letters, corners and sprites into texture regions at the size they have on screen, on first use. Small things
/// share the atlas; a large picture has a texture of its own, which goes when another is loaded in its stead.
class TextureCache
{
public:
    struct Glyph
    {
        /// Of no size for a blank.
        Region region;
        /// From the pen to the top left, in pixels with y up.
        Vec2 bearing{0};
    };

    explicit TextureCache(Platform::Textures& textures);
    ~TextureCache();

    /// The letter moved right by `shift` (less than 1) and grown by `outline`: both in pixels, and taken in quarters.
    const Glyph& GetGlyph(char32_t letter, int pixelsPerEm, float shift = 0, float outline = 0);
    /// See Bitmaps::Corner.
    const Region& GetCorner(int radius, int margin, int stroke);
    /// At least `pixelWidth` wide where the picture has that many, and less than half as wide again.
    const Region& GetSprite(const Sprite& sprite, float pixelWidth);
    /// The picture's own size in pixels.
    Vec2 NaturalSize(const Sprite& sprite);

    /// True when the atlas has spilled onto a further page since it was last cleared.
    bool HasOverflowed() const { return _atlas.PageCount() > _pagesAccepted; }
    /// Voids every region of the atlas, making room for what is drawn next.
    void ClearAtlas();
    /// Changes whenever what GetGlyph has returned becomes void.
    int Generation() const { return _generation; }

    /// Ends a picture. True when a texture has changed during it.
    bool EndFrame();

private:
    struct Copy
    {
        Region region;
        bool ownsTexture = false;
        int lastFrame = 0;
    };

    struct Picture
    {
        Vec2 size{0};
        bool missing = false;
        /// By how many steps of the square root of two they have been shrunk.
        std::map<int, Copy> copies;
    };

    Picture& Find(const Sprite& sprite);
    Platform::Bitmap Load(const Sprite& sprite, Picture& picture);
    Copy MakeCopy(Platform::Bitmap pixels, int steps);
    Region AddToAtlas(const Platform::Bitmap& pixels, bool repeatEdge);
    template <class Predicate>
    void DropCopies(Predicate isUnwanted);

    Platform::Textures& _textures;
    Atlas _atlas;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    std::unordered_map<std::uint64_t, Region> _corners;
    std::unordered_map<std::string, Picture> _pictures;
    /// The picture that was just read to learn its size, and is about to be wanted.
    std::optional<std::pair<std::string, Platform::Bitmap>> _justMeasured;
    int _pagesAccepted = 1;
    int _generation;
    int _frame = 0;
    bool _changed = false;
    bool _madeLargeCopy = false;
};
