// Writes shape sets: the frames of one object, as key frames and differences.
#pragma once

#include <vector>

#include "core/bytes.h"
#include "graphics/shape_set.h"

namespace formats {

struct ShapeSetSource {
    int Width = 0;
    int Height = 0;
    std::vector<ByteBuffer> Frames;  // each row after row

    // How each frame is stored; when left empty, whichever way is smallest.
    std::vector<ShapeFrameKind> Kinds;
    ByteBuffer Palette;  // 768 bytes, or none
};

// Empty when the format cannot hold the source.
ByteBuffer WriteShapeSet(const ShapeSetSource& source);

}  // namespace formats
