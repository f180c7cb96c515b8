// The palettes that the game keeps for the whole run.
#pragma once

#include "graphics/palette.h"

// The theater's palette as it was loaded, or the title's.
inline PaletteFile TheaterPalette{};

// The same under the player's picture controls: what the screen shows during play.
inline PaletteFile GamePalette{};
