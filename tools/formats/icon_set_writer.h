// Writes icon sets: the tiles of a piece of ground.
#pragma once

#include <vector>

#include "core/bytes.h"
#include "world/geometry.h"

namespace formats {

struct IconSetSource {
    int Width = CellPixels;
    int Height = CellPixels;

    // One for each icon number, row after row; an empty one where the piece has no tile.
    // Equal tiles are stored once.
    std::vector<ByteBuffer> Icons;
    bool SeeThrough = true;  // whether colour 0 is transparent in the tiles that have it
};

// Empty when the format cannot hold the source.
ByteBuffer WriteIconSet(const IconSetSource& source);

}  // namespace formats
