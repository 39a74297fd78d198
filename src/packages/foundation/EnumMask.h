#pragma once

/// A set of an enumeration's values: bit i stands for the value i. Indices and counts are taken modulo 32.
struct EnumMask
{
    constexpr EnumMask(int value = 0) : mask(value) {}

    constexpr void Set(int enumIdx, bool isTrue) { mask = isTrue ? mask | Bit(enumIdx) : mask & ~Bit(enumIdx); }
    constexpr bool Get(int enumIdx) const { return (mask & Bit(enumIdx)) != 0; }
    constexpr int Get() const { return mask; }

    /// Whether it holds the values below `enumMaxValue` and no others.
    constexpr bool IsAllSet(int enumMaxValue) const { return mask == BitsBelow(enumMaxValue); }
    constexpr bool IsAllUnset() const { return mask == 0; }
    constexpr void SetAll(int enumMaxValue) { mask = BitsBelow(enumMaxValue); }
    constexpr void UnsetAll() { mask = 0; }

    constexpr void Add(EnumMask otherMask) { mask |= otherMask.mask; }
    constexpr void Substract(EnumMask otherMask) { mask &= ~otherMask.mask; }
    /// Changes this mask, and returns it.
    constexpr EnumMask Invert() { return mask = ~mask; }

    bool operator==(const EnumMask&) const = default;

    int mask;

private:
    static constexpr int Bit(int index) { return 1 << (index & 31); }
    static constexpr int BitsBelow(int index) { return ~(-1 << (index & 31)); }
};
