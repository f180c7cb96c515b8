// Writes files of packed shapes, such as the mouse cursors.
#pragma once

#include <vector>

#include "core/bytes.h"

namespace formats {

struct PackedShapeSource {
    int Width = 0;
    int Height = 0;
    ByteBuffer Pixels;  // row after row; 0 is transparent

    bool LzPacked = true;
    bool ColourTable = false;  // for a shape of at most 15 colours
};

// Both are empty when the format cannot hold the source.
ByteBuffer WritePackedShape(const PackedShapeSource& shape);
ByteBuffer WritePackedShapeFile(const std::vector<PackedShapeSource>& shapes);

}  // namespace formats
