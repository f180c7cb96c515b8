/*
 * Holds the theater lookup, pixel noise and corner blending that the land art draws on, and runs
 * the steps that add that art.
 */
#include "tools/datagen/land/land.h"

#include "tools/datagen/chance.h"
#include "tools/datagen/steps.h"

namespace datagen {

Archive ArchiveOf(Theater theater) {
    constexpr Archive Archives[] = {Archive::Desert, Archive::Jungle, Archive::Temperate, Archive::Winter};
    return Archives[ToInt(theater)];
}

int Speckle(int x, int y, uint32_t seed, int reach) {
    // The remainder becomes an int before the subtraction, which could wrap round otherwise. A
    // reach of 2 gives 0 to 4, less 2.
    return static_cast<int>(Scramble(x, y, seed) % static_cast<uint32_t>(2 * reach + 1)) - reach;
}

int BetweenCorners(const std::array<int, 4>& corners, int x, int y) {
    constexpr int Span = 2 * CellPixels;
    const auto between = [](int from, int to, int pixel) {
        // Measures at the middle of the pixel, in half pixels. Each pass scales by Span, hence the
        // one division at the end.
        return from * Span + (to - from) * (2 * pixel + 1);
    };
    return between(between(corners[0], corners[1], x), between(corners[2], corners[3], x), y) / (Span * Span);
}

void AddLand(Build& build) {
    for (const Theater theater : AllOf<Theater>) {
        AddTheaterColours(build, theater);
        AddTemplates(build, theater);
        AddSmudges(build, theater);
        AddTerrain(build, theater);
    }
    AddOverlays(build);
    AddCellMarks(build);
}

}  // namespace datagen
