#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace Rules
{

/// A seeded generator (PCG32). Unlike the standard distributions, it gives one sequence on every compiler.
class Random
{
public:
    /// Equal seeds give equal sequences.
    explicit Random(uint64_t seed);

    /// A uniform integer from `min` to `maxExclusive` - 1; `min`, without a draw, when that range is empty.
    int Range(int min, int maxExclusive);

    /// A uniform number from `min` to `max`, both included.
    float Range(float min, float max);

    /// A uniform number from 0 to 1, both included.
    float Value();

    /// Shuffles in place: each item but the last, in turn, is swapped with a uniform one of itself and those after it.
    template <typename Items>
    void Shuffle(Items&& items)
    {
        const auto first = std::begin(items);
        const int count = static_cast<int>(std::size(items));
        for (int i = 0; i + 1 < count; ++i)
        {
            using std::swap;
            swap(first[i], first[Range(i, count)]);
        }
    }

    /// A reference to a uniform one of `items`, which must not be empty.
    template <typename Items>
    decltype(auto) Pick(Items&& items)
    {
        return std::begin(items)[Range(0, static_cast<int>(std::size(items)))];
    }

private:
    uint32_t Next();

    uint64_t _state = 0;
};

} // namespace Rules
