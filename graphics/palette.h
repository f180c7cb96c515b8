// Palettes: writing them to the display, fading between them, and the tables and conversions that
// are worked out from their colours.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "core/bytes.h"

inline constexpr int PaletteColourCount = 256;
inline constexpr int BrightestPrimary = 63;

// Red, green and blue for each colour, on disk and in memory alike.
inline constexpr int PrimariesPerColour = 3;
using PaletteFile = std::array<uint8_t, PaletteColourCount * PrimariesPerColour>;

// The palette that a file's bytes begin with. Colours that they lack are black.
PaletteFile PaletteFrom(Bytes bytes);

// The palette as it was last written.
inline PaletteFile PaletteShadow{};

// Makes the next write send every colour.
void ForgetPalette();

// Writes the colours that differ from the shadow, after waiting for a retrace if there are any.
void WritePaletteToDac(const PaletteFile& palette);
void SetPalette(const PaletteFile& palette);

// Fades from the shadow to the target in about `ticks`, calling back all the while.
void TimedPaletteFade(const PaletteFile& target, int ticks, const std::function<void()>& callback = {});

struct PaletteFadePlan {
    int TicksPerStep;  // in 256ths
    int StepSize;
};

PaletteFadePlan PlanPaletteFade(const PaletteFile& target, int ticks);

// False when there was nothing left to move.
bool StepPaletteFade(const PaletteFile& target, int stepSize);

// Maps each colour to the one nearest to it after it has moved `fraction` 256ths toward `target`.
// Colour 0 maps to itself, and no other colour does.
void BuildRemapTable(const PaletteFile& palette, std::span<uint8_t, PaletteColourCount> table, uint8_t target,
                     int fraction);

// Each from 0 to 63.
struct RgbColour {
    int Red;
    int Green;
    int Blue;

    bool operator==(const RgbColour&) const = default;
};

// Each from 0 to 255.
struct HsvColour {
    int Hue;
    int Saturation;
    int Value;

    bool operator==(const HsvColour&) const = default;
};

HsvColour ColourToHsv(RgbColour colour);
RgbColour HsvToColour(HsvColour colour);
