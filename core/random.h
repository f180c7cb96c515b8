// The three random generators. Their sequences depend on the game's seed alone, so that linked
// machines and recordings draw the same numbers.
#pragma once

#include <array>
#include <cstdint>

// All that the generators remember.
struct RandomState {
    uint8_t TableIndex = 0;
    uint32_t Congruential = 1;
    std::array<uint8_t, 3> Shift{};

    bool operator==(const RandomState&) const = default;
};

extern RandomState RandomGenerators;

// Sets all three, at the start of a game.
void SeedGameRandom(uint32_t seed);

// The table generator serves voices, music and chat, and never decides game state.
extern const std::array<uint8_t, 256> RandomTable;
uint8_t NextTableRandom();

// Reaches `high` only for spans up to 128.
int RandomBetween(int low, int high);

// The congruential generator: 0 to 32,767.
int RandomNumber();
void SeedRandomNumber(uint32_t seed);
void SeedRandomFromClock();

// From RandomNumber. Both bounds are included, and may come in either order.
int RandomInSpan(int a, int b);

// One draw of RandomInSpan(0, 1): true when it gives 1.
bool TossCoin();

// The shift-register generator.
uint8_t ShiftRandom();
