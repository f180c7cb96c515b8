// Writes delta animations.
#pragma once

#include <vector>

#include "core/bytes.h"

namespace formats {

struct DeltaAnimSource {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    std::vector<ByteBuffer> Frames;  // each row after row
    ByteBuffer Palette;              // 768 bytes, or none

    bool Loops = false;  // adds the difference from the last frame back to the first

    // Whether frame 0 is stored over the picture beneath, XORed onto it, or taken to be there already.
    enum class Start { Stored, Xored, Absent } FirstFrame = Start::Stored;
};

// Empty when the format cannot hold the source.
ByteBuffer WriteDeltaAnim(const DeltaAnimSource& source);

}  // namespace formats
