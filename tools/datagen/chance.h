// Chance and curves for the data builder, in whole numbers, so that every machine builds the same bytes.
#pragma once

#include <cstdint>
#include <string_view>

namespace datagen {

// A well-stirred number for a place.
uint32_t Scramble(int x, int y, uint32_t seed);

uint32_t SeedOf(std::string_view name);

// From 0 to 255, changing smoothly over about `grain` steps. With a `period`, a multiple of the grain,
// it repeats, so that tiles join.
int SmoothNoise(int x, int y, int grain, uint32_t seed, int period = 0);

class Dice {
public:
    explicit Dice(uint32_t seed) : seed_(seed) {}

    // Both bounds are included.
    int Roll(int low, int high);
    bool OneIn(int count) { return Roll(1, count) == 1; }

private:
    uint32_t seed_;
    int rolls_ = 0;
};

// Angles are in 1,024ths of a turn, and the results in 4,096ths.
inline constexpr int FullTurn = 1024;
inline constexpr int FullSwing = 4096;
int FineSine(int angle);
inline int FineCosine(int angle) {
    return FineSine(angle + FullTurn / 4);
}

// Rounded down.
int SquareRoot(int64_t value);

}  // namespace datagen
