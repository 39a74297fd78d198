#pragma once

#include "rules/Grid.h"

#include <bit>
#include <cstdint>

namespace Rules
{

/// A set of cell numbers, one bit each, so that a question can be put to every cell of a grid at once.
class CellSet
{
public:
    /// The empty set.
    constexpr CellSet() = default;

    /// Whether it holds no cell.
    constexpr bool IsEmpty() const { return (_low | _high) == 0; }

    /// Whether it holds `cell`.
    constexpr bool Contains(int cell) const { return ((cell < HALF ? _low : _high) >> (cell % HALF)) & 1; }

    /// Puts `cell` in.
    constexpr void Add(int cell) { (cell < HALF ? _low : _high) |= uint64_t{1} << (cell % HALF); }

    /// Removes the lowest cell, which must exist, and returns it.
    constexpr int TakeFirst()
    {
        const int cell = _low ? std::countr_zero(_low) : HALF + std::countr_zero(_high);
        uint64_t& half = _low ? _low : _high;
        half &= half - 1;
        return cell;
    }

    /// The numbers that land in this set when `stride`, which lies between -64 and 64, is added to them.
    constexpr CellSet Before(int stride) const
    {
        if (stride > 0)
            return {_low >> stride | _high << (HALF - stride), _high >> stride};
        if (stride < 0)
            return {_low << -stride, _high << -stride | _low >> (HALF + stride)};
        return *this;
    }

    /// Intersection, union and complement.
    constexpr CellSet operator&(CellSet other) const { return {_low & other._low, _high & other._high}; }
    constexpr CellSet operator|(CellSet other) const { return {_low | other._low, _high | other._high}; }
    constexpr CellSet operator~() const { return {~_low, ~_high}; }

private:
    static constexpr int HALF = 64;
    static_assert(GridSize::MAX_SIDE * GridSize::MAX_SIDE <= 2 * HALF);

    constexpr CellSet(uint64_t low, uint64_t high) : _low(low), _high(high) {}

    uint64_t _low = 0;
    uint64_t _high = 0;
};

} // namespace Rules
