#pragma once

#include "platform/Font.h"

#include <filesystem>
#include <memory>
#include <unordered_map>

namespace Desktop
{
/// A font file through FreeType. Nothing is hinted, so a text keeps its shape and its measures at every size.
class FreeTypeFont final : public Platform::Font
{
public:
    /// Throws StartupError when the file is not a scalable font.
    explicit FreeTypeFont(const std::filesystem::path& file);
    ~FreeTypeFont() override;

    float CapHeight() const override { return _capHeight; }
    float Advance(char32_t letter) override;
    Glyph Rasterize(char32_t letter, int pixelsPerEm, float shift) override;

private:
    struct Face;

    std::unique_ptr<Face> _face;
    float _capHeight = 0;
    std::unordered_map<char32_t, float> _advances;
};
} // namespace Desktop
