// Fractions in 256ths, the simulation's only kind.
#pragma once

#include <algorithm>
#include <cstdint>

inline constexpr int WholeFraction = 256;

// value × fraction / 256, to the nearest, and at most 65,535.
constexpr int ApplyFraction(int value, int fraction) {
    const uint32_t product =
        static_cast<uint32_t>(value) * static_cast<uint32_t>(fraction) + WholeFraction / 2;
    return static_cast<int>(std::min<uint32_t>(product, 0xFFFFFF) / WholeFraction);
}

// part / whole, rounded down; `part` itself when `whole` is 0.
constexpr int FractionOf(int part, int whole) {
    if (whole == 0) return part;
    return static_cast<int>(static_cast<uint32_t>(part) * WholeFraction / static_cast<uint32_t>(whole));
}
