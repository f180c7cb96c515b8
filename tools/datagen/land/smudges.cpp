// Craters, scorch marks, and the trodden earth in front of a structure.
#include "tools/datagen/chance.h"
#include "tools/datagen/land/land.h"
#include "world/kinds/smudge_kind.h"
#include "world/kinds/theater.h"

namespace datagen {
namespace {

// Paints flat marks for the ground and adds them to a theater's archive. FramesOf picks a painter
// by the kind's flags and gives it a seed made from the kind's name. Craters and scorches share
// Outward, which measures how far a pixel lies from the centre, and they cut that distance into
// rings. A bib is painted as one picture and then sliced into cells, so its noise runs on across
// the seams.
constexpr int CraterSizes = 5;

// In 256ths of the radius, with an uneven outline.
int Outward(int x, int y, Point centre, int radius, uint32_t seed) {
    const int across = x - centre.X;
    // Stretching the height by a quarter flattens the circle: 8 pixels below the centre count as
    // 10.
    const int down = (y - centre.Y) * 5 / 4;
    // The shift by 16 under the root scales the distance by 256 before the division, so 6 pixels
    // at radius 12 give 128. The radius must not be zero.
    return SquareRoot((across * across + down * down) << 16) / radius +
           (SmoothNoise(x, y, 4, seed) - 128) / 3;
}

Picture Crater(int size, uint32_t seed) {
    // Sizes 0 to 4 give radii of 5, 6, 7, 8 and 10.
    const int radius = 5 + size * 5 / 4;
    const int slack = CellPixels / 2 - radius - 2;
    const Point centre{CellPixels / 2 + Speckle(0, 0, seed, slack),
                       CellPixels / 2 + Speckle(1, 0, seed, slack)};
    Picture crater(CellPixels, CellPixels);
    for (int y = 0; y < CellPixels; ++y) {
        for (int x = 0; x < CellPixels; ++x) {
            const int outward = Outward(x, y, centre, radius, seed);
            const int fromLight = (x - centre.X + y - centre.Y) * 100 / radius;
            if (outward < 180) {
                const int light = 10 + fromLight + outward / 5 + Speckle(x, y, seed, 16);
                crater.Set(x, y, light < 0 ? Browns[Browns.Count] : Soil.Shade(light));
            } else if (outward + Speckle(x, y, seed, 40) < 260) {
                // The rim takes the light with the opposite sign to the floor: the hollow is dark
                // at the upper left, where its rim is bright.
                crater.Set(x, y, Soil.Shade(130 - fromLight * 2 / 3));
            }
        }
    }
    return crater;
}

Picture Scorch(uint32_t seed) {
    const int radius = 9 + Speckle(0, 0, seed, 1);
    Picture mark(CellPixels, CellPixels);
    for (int y = 0; y < CellPixels; ++y) {
        for (int x = 0; x < CellPixels; ++x) {
            const int outward =
                Outward(x, y, {CellPixels / 2, CellPixels / 2}, radius, seed) + Speckle(x, y, seed, 70);
            if (outward < 240)
                mark.Set(x, y, outward < 110 ? Greys[14] : outward < 180 ? Greys[13] : Soil[5]);
        }
    }
    return mark;
}

Frames Bib(const SmudgeKind& kind, uint32_t seed) {
    Picture whole(kind.Width * CellPixels, kind.Height * CellPixels);
    for (int y = 0; y < whole.Height; ++y) {
        for (int x = 0; x < whole.Width; ++x) {
            const int inward = std::min({x, y, whole.Width - 1 - x, whole.Height - 5 - y});
            const int noise = SmoothNoise(x, y, 5, seed) - 128;
            // Without noise, 2 pixels inward gives 64 and stays bare, while 3 gives 96 and is
            // painted.
            if (inward * 32 + noise / 2 + Speckle(x, y, seed, 50) < 80) continue;
            whole.Set(x, y, Soil.Shade(165 + noise / 4 + Speckle(x, y, seed + 1, 24)));
        }
    }
    Frames cells;
    for (int cell = 0; cell < kind.Width * kind.Height; ++cell) {
        cells.push_back(whole.Cropped(
            {cell % kind.Width * CellPixels, cell / kind.Width * CellPixels, CellPixels, CellPixels}));
    }
    return cells;
}

Frames FramesOf(const SmudgeKind& kind) {
    const uint32_t seed = SeedOf(kind.Name);
    if (kind.Bib) return Bib(kind, seed);
    if (!kind.Crater) return {Scorch(seed)};
    Frames sizes;
    for (int size = 0; size < CraterSizes; ++size) sizes.push_back(Crater(size, seed));
    return sizes;
}

}  // namespace

void AddSmudges(Build& build, Theater theater) {
    for (const SmudgeKind& kind : SmudgeKinds) {
        build.Add(ArchiveOf(theater), TheaterFileName(kind.Name, theater), ShapeFile(FramesOf(kind)));
    }
}

}  // namespace datagen
