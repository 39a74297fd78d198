#pragma once

#include <memory>

namespace Desktop
{
template <auto Release>
struct ReleaseWith
{
    void operator()(auto* handle) const { Release(handle); }
};

/// Owns an object of a C library: `Handle<SDL_Surface, SDL_FreeSurface>`.
template <class T, auto Release>
using Handle = std::unique_ptr<T, ReleaseWith<Release>>;
} // namespace Desktop
