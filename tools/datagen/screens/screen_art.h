// What the art of the choice of side, the score screens, the world maps and the endings has in common: one
// palette, the two emblems, and panels.
#pragma once

#include "tools/datagen/art/picture.h"
#include "world/kinds/ids.h"

namespace datagen {

// In place of a theater's colours.
inline constexpr Ramp Reds{56, 8};
inline constexpr Ramp Nights{64, 8};
inline constexpr Ramp Seas{72, 8};

// The multiplayer score screen rotates these.
inline constexpr Ramp Gleams{233, 5};

const PaletteFile& ScreenPalette();

Ramp SideColours(HouseId side);

// The Alliance's is a bridge of three arches under a star, in a ring. The Order's is a crystal between two
// chevrons, in a lozenge. A band of light lies across it at `gleam`, from -256 to 256.
inline constexpr int NoGleam = 1024;
Picture Emblem(HouseId side, int radius, int gleam = NoGleam);

// A dark field in a thin frame with bright corners.
void PaintPanel(Picture& picture, Rect area, Ramp frame);

// With the screen palette. `corner` is where it lies on the screen.
ByteBuffer AnimationFile(Frames frames, Point corner = {});

// The four parts of AddScreens.
void AddSideScreen(Build& build);
void AddScoreScreens(Build& build);
void AddWorldMaps(Build& build);
void AddSatellitePicture(Build& build);

}  // namespace datagen
