// The colours that each theater has for itself, and the art that is drawn with them.
#pragma once

#include "core/enums.h"
#include "tools/datagen/art/picture.h"
#include "tools/datagen/build.h"
#include "world/geometry.h"
#include "world/kinds/ids.h"

namespace datagen {

// These share out TheaterColours. The radar shows trees as entry 60, open land as 66 and paving as 68.
inline constexpr Ramp Foliage{56, 6};
inline constexpr Ramp Turf{62, 6};  // grass, sand or snow
inline constexpr Ramp Soil{68, 6};
inline constexpr Ramp Stone{74, 8};
inline constexpr Ramp Strand{82, 4};
inline constexpr Ramp Shallows{86, 2};

PaletteFile PaletteOf(Theater theater);
Archive ArchiveOf(Theater theater);

// From -reach to reach, with no pattern from one pixel to the next.
int Speckle(int x, int y, uint32_t seed, int reach);

// Between the values at a cell's corners: north-west, north-east, south-west, south-east.
int BetweenCorners(const std::array<int, 4>& corners, int x, int y);

void AddTheaterColours(Build& build, Theater theater);
void AddTemplates(Build& build, Theater theater);
void AddSmudges(Build& build, Theater theater);
void AddTerrain(Build& build, Theater theater);
void AddOverlays(Build& build);

// The shroud's edges and the placement cursor.
void AddCellMarks(Build& build);

}  // namespace datagen
