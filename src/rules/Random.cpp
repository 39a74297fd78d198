#include "rules/Random.h"

#include <bit>

namespace Rules
{

Random::Random(uint64_t seed)
{
    Next();
    _state += seed;
    Next();
}

int Random::Range(int min, int maxExclusive)
{
    if (maxExclusive <= min)
        return min;

    const uint32_t span = static_cast<uint32_t>(maxExclusive) - static_cast<uint32_t>(min);
    uint64_t scaled = uint64_t{Next()} * span;
    // The lowest 2^32 mod span remainders would favour some results, so they are drawn again.
    while (static_cast<uint32_t>(scaled) < span && static_cast<uint32_t>(scaled) < (0u - span) % span)
        scaled = uint64_t{Next()} * span;
    return static_cast<int>(static_cast<uint32_t>(min) + static_cast<uint32_t>(scaled >> 32));
}

float Random::Range(float min, float max)
{
    // In double, so that rounding cannot carry the result past an end.
    return static_cast<float>(min + (static_cast<double>(max) - min) * Value());
}

float Random::Value()
{
    constexpr float LARGEST_24_BITS = 0xFFFFFF;
    return static_cast<float>(Next() >> 8) / LARGEST_24_BITS;
}

uint32_t Random::Next()
{
    const uint64_t state = _state;
    _state = state * 6364136223846793005u + 1442695040888963407u;
    return std::rotr(static_cast<uint32_t>(((state >> 18) ^ state) >> 27), static_cast<int>(state >> 59));
}

} // namespace Rules
