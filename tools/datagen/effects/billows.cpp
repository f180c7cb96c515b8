/*
 * Paints balls and flames pixel by pixel, with hashed grain for ragged edges. DrawBillow works out
 * a shade from the distance to the centre, the grain and the side of the ball, and ColourOf turns
 * step plus shade into a palette colour. DrawFire instead cuts tongues out of scrolling noise.
 */
#include "tools/datagen/effects/billows.h"

#include <algorithm>

#include "tools/datagen/chance.h"

namespace datagen {
namespace {

// The TRANS table lets the ground show through these.
constexpr Ramp SeeThroughGreys{96, 4};

uint8_t ColourOf(Stuff stuff, int step) {
    switch (stuff) {
        // Cooled fire goes on in the greys, where step 8 takes grey 9 and nothing passes grey 13.
        case Stuff::Fire: return step < FirstSootGlow ? Flames[step] : Greys[std::min(step + 1, 13)];
        case Stuff::Gas: return Crystals[step * 2 / 3];
        case Stuff::Smoke: return Greys[step];
        case Stuff::Haze: return SeeThroughGreys[step];
        case Stuff::Dust: return Sands[step];
        case Stuff::Signal: return Leaves[step];
    }
    return Clear;
}

}  // namespace

void DrawBillow(Picture& picture, const Billow& billow) {
    // The radius is a divisor below.
    if (billow.Radius <= 0) return;
    const int reach = billow.Radius / 4 + 1;
    const int area = billow.Radius * billow.Radius;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // 0 at the centre and 256 at the rim. The 16 squares the four quarters of a pixel:
            // with Radius 8, x = 2 and y = 0 give 256.
            const int outward = 16 * 256 * (x * x + y * y) / area;
            if (outward > 256) continue;
            const int grain = static_cast<int>(Scramble(x, y, billow.Seed) % 256);
            // The first test frays the rim, where grain of 132 or more drops out. The second thins
            // the ball from the rim inwards; its sum is at most 255, so a Density of 256 drops
            // nothing.
            if (outward + grain / 4 > 288 || grain / 2 + outward / 2 > billow.Density) continue;
            // The x + y term darkens the lower right, as if light came from the upper left.
            const int shade = (2 * outward + grain / 2 + 512 * (x + y) / billow.Radius + 64) / 256;
            picture.Set(billow.Centre.X + x, billow.Centre.Y + y, ColourOf(billow.Made, billow.Step + shade));
        }
    }
}

void DrawFire(Picture& picture, Point foot, int height, int frame) {
    if (height < 2) return;
    const int halfWidth = height / 3 + 1;
    for (int x = -halfWidth; x <= halfWidth; ++x) {
        for (int y = -1; y <= height; ++y) {
            // The noise climbs two pixels a frame, so FirePeriod frames cover its period of 32
            // exactly and the loop has no seam. Seeding by foot.X makes neighbouring fires differ.
            const int flicker = SmoothNoise(2 * x + 64, y + 2 * FirePeriod - frame % FirePeriod * 2 + 1, 4,
                                            static_cast<uint32_t>(foot.X), 2 * FirePeriod);
            const int rise = y < 0 ? 120 : y * 220 / height;
            // Heat is lost with height and towards the sides. At full height `rise` is already
            // 220, so only low noise lets a tip through.
            const int coolness = rise + x * x * 230 / (halfWidth * halfWidth) + (flicker - 110) * 2 / 3;
            if (coolness < 220) picture.Set(foot.X + x, foot.Y - y, Flames[1 + coolness / 40]);
        }
    }
}

}  // namespace datagen
