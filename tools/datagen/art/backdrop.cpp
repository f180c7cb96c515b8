/*
 * Paints a landscape from back to front, so that nearer things cover farther ones: sky and stars,
 * then ridges, then crystals. The pixels are palette entries and do not depend on the chosen sky;
 * PaletteOf merely gives those entries other colours. Sky and ridges divide TheaterColours between
 * them, and both the palette and the painting rely on that split.
 */
#include "tools/datagen/art/backdrop.h"

#include <cstdlib>

#include "core/enums.h"
#include "graphics/colours.h"
#include "graphics/surface.h"
#include "tools/datagen/chance.h"

namespace datagen {
namespace {

constexpr int RidgeCount = 3;
// Of the 32 entries from 56 on, the sky takes 56 to 84 and the ridges 85 to 87.
constexpr Ramp SkyShades{TheaterColours.First, TheaterColours.Count - RidgeCount};  // from the zenith down
constexpr Ramp RidgeShades{SkyShades.First + SkyShades.Count, RidgeCount};          // from far to near

constexpr struct SkyColours {
    uint32_t Zenith;
    uint32_t Middle;
    uint32_t Horizon;
} Skies[CountOf<Sky>] = {
    {0x040414, 0x1C1848, 0x7848A0},
    {0x101C48, 0x40508C, 0xF8B868},
    {0x100408, 0x501418, 0xE86828},
};

PaletteFile PaletteOf(const SkyColours& sky) {
    const int half = SkyShades.Count / 2;
    PaletteFile palette = CommonPalette();
    SetRamp(palette, {SkyShades.First, half + 1}, Rgb::Hex(sky.Zenith), Rgb::Hex(sky.Middle));
    // Both halves have 15 entries and share entry 70, so the middle colour appears once, without a
    // seam.
    SetRamp(palette, {SkyShades[half], SkyShades.Count - half}, Rgb::Hex(sky.Middle), Rgb::Hex(sky.Horizon));
    SetRamp(palette, RidgeShades, Mix(Rgb::Hex(sky.Middle), Rgb::Hex(sky.Horizon), 50), Rgb::Hex(sky.Zenith));
    return palette;
}

void PaintSky(Picture& scene, int horizon, Rect starless) {
    for (int y = 0; y < scene.Height; ++y) {
        // An odd count of half steps alternates two shades like a chessboard: 15 gives 7 and 8,
        // while 14 gives 7 throughout. Squaring y narrows the bands toward the horizon, which must
        // not be 0.
        const int halfSteps = 2 * SkyShades.Count * y * y / (horizon * horizon);
        for (int x = 0; x < scene.Width; ++x) scene.Set(x, y, SkyShades[(halfSteps + ((x + y) & 1)) / 2]);
    }
    Dice dice(SeedOf("stars"));
    for (int star = 0; star < 60; ++star) {
        const int x = dice.Roll(0, scene.Width - 1);
        const int y = dice.Roll(0, horizon * 2 / 3);
        const uint8_t shade = Greys[dice.Roll(3, 10)];  // drawn for a star left out too, so the others stay
        if (!starless.Contains(x, y)) scene.Set(x, y, shade);
    }
}

void PaintRidges(Picture& scene, int horizon) {
    for (int ridge = 0; ridge < RidgeCount; ++ridge) {
        for (int x = 0; x < scene.Width; ++x) {
            const int height =
                SmoothNoise(x, 0, 44, ridge) / (9 + 5 * ridge) + SmoothNoise(x, 0, 7, ridge) / 64;
            const int top = horizon + ridge * (scene.Height - horizon) / 5 - height;
            scene.Fill({x, top, 1, scene.Height - top}, RidgeShades[ridge]);
        }
    }
}

// A leaning prism with a pointed tip and three faces, brighter toward the top.
void PaintCrystal(Picture& scene, Point foot, int height, int lean) {
    const int radius = 2 + height / 9;
    for (int up = 0; up < height; ++up) {
        // With a height of 36 the half width is 6 up to row 27, then shrinks to 0 at the tip.
        const int half = std::min(radius, (height - up) * 2 / 3);
        const int middle = foot.X + lean * up / 16;
        for (int x = -half; x <= half; ++x) {
            const int face = 3 * x < -half ? 0 : 3 * x <= half ? 1 : 3;
            scene.Set(middle + x, foot.Y - up, Crystals[4 + face - 4 * up / height]);
        }
    }
}

void PaintCluster(Picture& scene, Point foot, int height) {
    // This is the order of painting: the short crystals next to the middle come last and stand in
    // front of it. For a height of 40 the middle one is 40 tall, those at 2 are 24 and the rest
    // 16.
    for (const int place : {-3, 3, 2, -2, 0, -1, 1}) {
        const int own = place == 0 ? height : height * (std::abs(place) == 2 ? 3 : 2) / 5;
        PaintCrystal(scene, {foot.X + place * height / 10, foot.Y}, own, 3 * place + 1);
    }
}

}  // namespace

Backdrop PaintBackdrop(Sky sky, int horizon, Rect starless) {
    Picture scene(ScreenWidth, ScreenHeight);
    PaintSky(scene, horizon, starless);
    PaintRidges(scene, horizon);
    const int ground = ScreenHeight - horizon;
    PaintCluster(scene, {22, ScreenHeight}, ground);
    PaintCluster(scene, {300, ScreenHeight - 14}, ground * 2 / 3);
    return {std::move(scene), PaletteOf(Skies[ToInt(sky)])};
}

void PaintHeading(Picture& picture, const Face& face, std::string_view text, int top, int scale,
                  Ramp colours) {
    constexpr int FaceHeight = 11;
    Picture ink(LetteredWidth(face, text), FaceHeight);
    ink.Letter(face, text, {0, 0}, WhiteColour);

    const int left = (picture.Width - ink.Width * scale) / 2;
    const auto forEachDot = [&](auto paint) {
        for (int y = 0; y < ink.Height * scale; ++y) {
            for (int x = 0; x < ink.Width * scale; ++x) {
                if (ink.At(x / scale, y / scale) != Clear) paint(x, y);
            }
        }
    };
    // All outlines come before any letter, or the outline of one dot would cover its neighbour's
    // colour.
    forEachDot([&](int x, int y) { picture.Fill({left + x - 1, top + y - 1, 4, 4}, BlackColour); });
    forEachDot([&](int x, int y) {
        const bool litEdge = y == 0 || ink.At(x / scale, (y - 1) / scale) == Clear;
        picture.Set(left + x, top + y, colours[litEdge ? 0 : (y - scale) * colours.Count / (12 * scale)]);
    });
}

}  // namespace datagen
