// An icon set holds the equal-sized tiles of a piece of ground, and a map from icon numbers to tiles. It is
// used in place, as the bytes of its file.
#pragma once

#include <optional>

#include "graphics/surface.h"

// In an icon map: the piece has no tile at this position.
inline constexpr uint8_t NoIconTile = 255;

// A set whose sections are known to lie inside its bytes.
struct IconSet {
    int Width = 0;
    int Height = 0;
    Bytes Pixels;
    Bytes Map;
    Bytes SeeThrough;  // for each stored tile, whether its colour 0 is transparent
};

// Nothing for a missing or damaged set.
std::optional<IconSet> SelectIconSet(Bytes set);

// The stored tile for each icon number; empty for a missing or damaged set.
Bytes IconSetMap(Bytes set);

// x and y count from the corner of `clip`. With a remap table, what it turns into colour 0 is not drawn.
void DrawTileIcon(const MemoryView& view, Bytes set, int icon, int x, int y, Bytes remap, const Rect& clip);
