// Blank pictures for every kind. How many frames a picture has steers the simulation, so they have as
// many as the real ones.
#pragma once

#include "core/bytes.h"

inline constexpr int PlainBuildUpFrames = 25;
inline constexpr int PlainTreeFrames = 10;
inline constexpr int PlainEffectFrames = 12;  // for an effect whose kind asks for no more

// An archive of them all, for every theater.
Bytes PlainShapesArchive();
