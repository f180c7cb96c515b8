// A shape set holds the frames of one object, all of one size, as packed key frames and differences. It is
// used in place, as the bytes of its file.
#pragma once

#include "core/bytes.h"

// The top byte of a frame's record.
enum class ShapeFrameKind : uint8_t {
    Key = 0x80,
    AgainstKey = 0x40,       // a difference from a key frame; opens a chain
    AgainstPrevious = 0x20,  // a difference from the frame before; goes on with a chain
};

// All three give 0 for a missing set.
int ShapeSetFrameCount(Bytes set);
int ShapeSetFrameWidth(Bytes set);
int ShapeSetFrameHeight(Bytes set);

// Rebuilds a frame row after row and gives its size in bytes: 0 when the set has no such frame, when it is
// damaged, or when the buffer is too small.
size_t UnpackShapeFrame(Bytes set, int frame, MutableBytes buffer);
