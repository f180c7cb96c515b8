// The starter data's palette, and the way from a colour as the eye wants it to an entry of a palette.
#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "graphics/palette.h"

namespace datagen {

// Each from 0 to 255.
struct Rgb {
    int Red = 0;
    int Green = 0;
    int Blue = 0;

    static constexpr Rgb Hex(uint32_t code) {
        return {static_cast<int>(code >> 16), static_cast<int>(code >> 8 & 0xFF),
                static_cast<int>(code & 0xFF)};
    }

    bool operator==(const Rgb&) const = default;
};

// Fractions are in 256ths. A light above 256 brightens.
Rgb Mix(Rgb from, Rgb to, int fraction);
Rgb Lit(Rgb colour, int light);

// Entries that run from light to dark.
struct Ramp {
    uint8_t First = 0;
    int Count = 0;

    // A step beyond either end gives that end.
    uint8_t operator[](int step) const;

    // `light` runs from 0, the darkest, to 255.
    uint8_t Shade(int light) const { return (*this)[(255 - light) * Count / 256]; }
};

inline constexpr uint8_t Clear = 0;

// In a shape it darkens whatever lies below.
inline constexpr uint8_t Shadow = 4;

inline constexpr Ramp Flames{16, 8};
inline constexpr Ramp Oranges{24, 8};
inline constexpr Ramp Ripples{32, 7};  // these rotate; no order of brightness
inline constexpr Ramp Waters{39, 3};
inline constexpr Ramp Crystals{48, 8};
inline constexpr Ramp TheaterColours{56, 32};  // each theater has its own; only the land may use them
inline constexpr Ramp Greys{88, 16};
inline constexpr Ramp Browns{104, 8};
inline constexpr Ramp Sands{128, 7};
inline constexpr Ramp Olives{144, 8};
inline constexpr Ramp Skins{152, 5};
inline constexpr Ramp Blues{168, 8};
inline constexpr Ramp HouseColours{176, 8};  // the game swaps these for the owner's
inline constexpr Ramp Steels{200, 8};
inline constexpr Ramp Concretes{208, 8};
inline constexpr Ramp Bricks{216, 8};
inline constexpr Ramp Leaves{224, 8};
inline constexpr uint8_t Pulsing = 255;

// What all theaters and the title have in common. TheaterColours are left black.
const PaletteFile& CommonPalette();

Rgb ColourAt(const PaletteFile& palette, int entry);
void SetColour(PaletteFile& palette, int entry, Rgb colour);
void SetRamp(PaletteFile& palette, Ramp ramp, Rgb lightest, Rgb darkest);

using ColourSet = std::bitset<PaletteColourCount>;

ColourSet ColoursOf(Ramp ramp);

// The entries that look the same in every theater and for every house, and mean nothing special.
ColourSet SteadyColours();

// Finds the nearest among some entries of a palette.
class ColourMatcher {
public:
    explicit ColourMatcher(const PaletteFile& palette = CommonPalette(), ColourSet allowed = SteadyColours());

    uint8_t Nearest(Rgb colour) const;

private:
    PaletteFile palette_;
    ColourSet allowed_;
    mutable std::vector<int16_t> found_;  // by the colour's 18 bits
};

}  // namespace datagen
