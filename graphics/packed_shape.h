// Small pictures of differing sizes, such as the mouse cursors, kept in one file and used in place.
#pragma once

#include "core/bytes.h"

enum class PackedShapeFlag : uint16_t {
    ColourTable = 1,  // pixels are indexes into 16 colours that follow the header
    Unpacked = 2,     // the zero-run stream is stored as it is, not LZ-packed
};

inline constexpr size_t PackedShapeColours = 16;

int ShapeFileCount(Bytes file);

// The bytes from the shape's header on; none when the file has no such shape.
Bytes ShapeFromFile(Bytes file, int index);

int PackedShapeWidth(Bytes shape);
int PackedShapeHeight(Bytes shape);
size_t PackedShapeUnpackedSize(Bytes shape);

// Expands a shape into `pixels`, row after row, with colour 0 where it is transparent. An LZ-packed shape
// goes through `scratch`. False when it is damaged or a buffer is too small; `pixels` may then be spoilt.
bool UnpackPackedShape(Bytes packed, MutableBytes scratch, MutableBytes pixels);
