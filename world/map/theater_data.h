// What the current theater brings to the screen: its archive, its palette, and the tables through which
// pictures are recoloured, shaded and made translucent.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "graphics/palette.h"
#include "graphics/surface.h"
#include "world/kinds/ids.h"

inline constexpr PaletteFile BlackPalette{};
inline constexpr PaletteFile WhitePalette = [] {
    PaletteFile palette{};
    palette.fill(BrightestPrimary);
    return palette;
}();

// The theater's palette as it was loaded, and as the screen shows it once the settings have adjusted it.
extern PaletteFile TheaterPalette;
extern PaletteFile GamePalette;

using ColourTable = std::array<uint8_t, RemapTableSize>;

// A class for each of a picture's colours, and then a ColourTable for each class.
template <size_t Classes> using TranslucencyTable = std::array<uint8_t, (1 + Classes) * RemapTableSize>;

struct TheaterColourTables {
    // Read from the theater's files.
    ColourTable Green;
    ColourTable Yellow;
    ColourTable Red;
    TranslucencyTable<4> Mouse;
    TranslucencyTable<12> Translucent;  // smoke and muzzle flashes
    TranslucencyTable<1> White;         // the move marker
    TranslucencyTable<4> ShroudEdge;
    TranslucencyTable<1> UnitShadow;  // the shadow that is part of an object's picture
    ColourTable Shade;                // darkens, as behind a health bar
    ColourTable Light;                // lights up a flashing object

    // Worked out from its palette.
    TranslucencyTable<1> Ghost;  // every colour of a picture only darkens what is beneath
    ColourTable RadarShade;
};

extern TheaterColourTables TheaterTables;

// For each house's run of sixteen colours: a plain, a lit and a shaded table.
using FadeGroup = std::array<ColourTable, 3>;
extern std::array<FadeGroup, 10> FadeTables;

void BuildFadeTables();

// "TGREEN.MRF"
std::string RemapFileName(std::string_view name, Theater theater);

// Keeps the archive if it is already the open one. The ten remap files must exist.
void SetTheater(Theater theater);

// The kinds' theater pictures lie in the archive, and must be loaded anew before they are next used.
void CloseTheaterArchive();
