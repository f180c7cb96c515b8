// Fire, smoke and gas, drawn as heaps of ragged balls.
#pragma once

#include "tools/datagen/art/picture.h"

namespace datagen {

// The step at which fire has cooled to soot.
inline constexpr int FirstSootGlow = 8;

enum class Stuff : uint8_t { Fire, Gas, Smoke, Haze, Dust, Signal };

struct Billow {
    Point Centre;
    int Radius = 0;  // in quarters of a pixel
    Stuff Made = Stuff::Fire;
    int Step = 0;       // 0 is the brightest; fire beyond FirstSootGlow is smoke
    int Density = 256;  // the share of its pixels that are drawn
    uint32_t Seed = 0;
};

void DrawBillow(Picture& picture, const Billow& billow);

// The frames of a fire repeat after this many.
inline constexpr int FirePeriod = 16;

// Tongues of flame that stand on `foot`.
void DrawFire(Picture& picture, Point foot, int height, int frame);

}  // namespace datagen
