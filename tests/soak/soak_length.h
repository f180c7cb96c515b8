// The tests of this folder run a short slice, unless KORVANE_SOAK_FRAMES asks for more.
#pragma once

#include <cstdlib>

inline int SoakFrames(int slice) {
    const char* frames = std::getenv("KORVANE_SOAK_FRAMES");
    return frames ? std::atoi(frames) : slice;
}
