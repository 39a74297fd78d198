#pragma once

#include "platform/Bitmap.h"

#include <memory>
#include <string>

/// A picture by its resource path, or one that came from elsewhere under a name of its own. It is cheap to copy, and
/// nothing is loaded until it is drawn.
class Sprite
{
public:
    Sprite() = default;
    Sprite(const char* path) : _name(path) {}
    Sprite(std::string path) : _name(std::move(path)) {}
    Sprite(std::string name, Platform::Bitmap pixels)
        : _name(std::move(name)), _pixels(std::make_shared<const Platform::Bitmap>(std::move(pixels)))
    {
    }

    const std::string& Name() const { return _name; }
    /// Null for a resource.
    const Platform::Bitmap* Pixels() const { return _pixels.get(); }

    explicit operator bool() const { return !_name.empty(); }
    bool operator==(const Sprite&) const = default;

private:
    std::string _name;
    std::shared_ptr<const Platform::Bitmap> _pixels;
};
