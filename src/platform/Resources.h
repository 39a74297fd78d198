#pragma once

#include "platform/Bitmap.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform
{
/// The files shipped with the game. A resource path has forward slashes and no extension: "Languages/language0".
class Resources
{
public:
    virtual ~Resources() = default;

    virtual std::optional<std::string> LoadText(std::string_view path) = 0;
    virtual std::optional<Bitmap> LoadImage(std::string_view path) = 0;

    /// Decodes a PNG or JPEG from outside. One that declares a side longer than maxSide is refused undecoded.
    virtual std::optional<Bitmap> DecodeImage(std::string_view bytes, int maxSide) = 0;

    /// For authors: adds a line to a file, which is created if its folder exists. False when it was not written.
    virtual bool AppendLine(const std::string& file, std::string_view line) = 0;
};
} // namespace Platform
