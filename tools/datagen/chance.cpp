/*
 * Derives repeatable random numbers, smooth noise, sines and square roots from integer arithmetic
 * alone. Scramble is the one source of randomness: SeedOf chains it over letters, SmoothNoise
 * hashes the corners of a grid with it, and Dice hashes a running count of rolls.
 */
#include "tools/datagen/chance.h"

namespace datagen {
namespace {

int FloorDivide(int value, int divisor) {
    // Plain division rounds towards zero; this rounds down for a positive divisor, so -1 by 4
    // gives -1 and the noise grid has no double-width cell at zero.
    return value / divisor - (value % divisor < 0);
}

// From `a` to `b` as `along` runs from 0 to 256, gently at both ends.
int Ease(int a, int b, int along) {
    return a + (b - a) * (along * along * (768 - 2 * along) >> 16) / 256;
}

}  // namespace

uint32_t Scramble(int x, int y, uint32_t seed) {
    uint32_t value =
        seed * 0x9E3779B1 + static_cast<uint32_t>(x) * 0x85EBCA6B + static_cast<uint32_t>(y) * 0xC2B2AE35;
    value = (value ^ value >> 15) * 0x2C1B3C6D;
    value = (value ^ value >> 12) * 0x297A2D39;
    return value ^ value >> 15;
}

uint32_t SeedOf(std::string_view name) {
    uint32_t seed = 0;
    for (const char letter : name) seed = Scramble(letter, 1, seed);
    return seed;
}

int SmoothNoise(int x, int y, int grain, uint32_t seed, int period) {
    const int knots = period / grain;
    // Without a period `knots` is 0 and nothing wraps. Otherwise knot -1 becomes knots - 1.
    const auto wrapped = [knots](int knot) { return knots ? knot - FloorDivide(knot, knots) * knots : knot; };
    const auto at = [&](int column, int row) {
        return static_cast<int>(Scramble(wrapped(column), wrapped(row), seed) & 0xFF);
    };
    const int column = FloorDivide(x, grain);
    const int row = FloorDivide(y, grain);
    const int across = (x - column * grain) * 256 / grain;
    const int down = (y - row * grain) * 256 / grain;
    return Ease(Ease(at(column, row), at(column + 1, row), across),
                Ease(at(column, row + 1), at(column + 1, row + 1), across), down);
}

int Dice::Roll(int low, int high) {
    // The bounds must be in order: high == low - 1 would make the modulus zero.
    return low + static_cast<int>(Scramble(++rolls_, 0, seed_) % static_cast<uint32_t>(high - low + 1));
}

// Bhaskara's fraction, which is within 0.2 % of the truth.
int FineSine(int angle) {
    constexpr int HalfTurn = FullTurn / 2;
    // The mask also brings negative angles into the half turn. A quarter turn, 256, gives exactly
    // FullSwing.
    const int within = angle & (HalfTurn - 1);
    const int64_t arch = within * (HalfTurn - within);
    const auto height = static_cast<int>(FullSwing * 16 * arch / (5 * HalfTurn * HalfTurn - 4 * arch));
    return angle & HalfTurn ? -height : height;
}

int SquareRoot(int64_t value) {
    int64_t root = 0;
    // Tries each bit from the highest down. The largest square stays below 2^62, so it cannot
    // overflow.
    for (int64_t bit = 1 << 30; bit != 0; bit >>= 1) {
        if ((root + bit) * (root + bit) <= value) root += bit;
    }
    return static_cast<int>(root);
}

}  // namespace datagen
