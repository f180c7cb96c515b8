/*
 * Draws the emblems and panels, makes the shared palette and packs frames into animation files.
 * One function for each side gives the ramp and step at a point of an abstract square, and Emblem
 * scales its pixels to that square, so one description serves every radius. ScreenPalette is made
 * on first use and handed out by reference from then on. AnimationFile stores it with the frames,
 * so pictures can be painted directly in its ramps.
 */
#include "tools/datagen/screens/screen_art.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "simulation/scenario/campaign_map.h"
#include "tools/datagen/chance.h"
#include "tools/datagen/steps.h"
#include "tools/formats/delta_anim_writer.h"

namespace datagen {
namespace {

// An emblem is described on a square that reaches 100 from its middle.
constexpr int EmblemReach = 100;

struct Enamel {
    Ramp Colours;
    int Step;
};

std::optional<Enamel> AllianceAt(int x, int y) {
    const int distance = SquareRoot(x * x + y * y);
    const int slope = (x + y + 200) / 90;
    if (distance > EmblemReach) return std::nullopt;
    if (distance > 86) return Enamel{HouseColours, slope};
    if (distance > 80) return Enamel{Nights, 7};

    const int starX = std::abs(x);
    const int starY = std::abs(y + 38);
    // A four-pointed star: it reaches 33 along an axis but only 8 on a diagonal, since 3 * 8 + 8 =
    // 32 is still under 34.
    if (3 * std::min(starX, starY) + std::max(starX, starY) < 34)
        return Enamel{Flames, x * (y + 38) > 0 ? 2 : 0};

    // Adding 120 keeps the remainder positive from x = -100 on. The arches repeat every 48, with
    // middles at -48, 0 and 48; below y = 36 the height no longer counts, so round tops get
    // straight sides.
    const int archX = (x + 120) % 48 - 24;
    const bool inArch = SquareRoot(archX * archX + std::min(y - 36, 0) * std::min(y - 36, 0)) < 17;
    if (y >= 2 && y < 11) return Enamel{HouseColours, 0};
    if (y >= 11 && y < 50 && !inArch) return Enamel{HouseColours, slope};
    if (y >= 50) return Enamel{Blues, 3 + y / 6 % 2 * 2};
    return Enamel{Steels, 7 - (y + 80) / 45};
}

std::optional<Enamel> OrderAt(int x, int y) {
    const int distance = std::abs(x) + std::abs(y);
    if (distance > EmblemReach) return std::nullopt;
    if (distance > 86) return Enamel{Reds, (x > 0) + 2 * (y > 0)};

    // Positive inside a lozenge that reaches 44 up and down but 22 sideways. The chevrons need
    // less than -14, which leaves a dark gap around the crystal.
    const int facet = 44 - std::abs(y) - 2 * std::abs(x);
    if (facet > 0) return Enamel{Crystals, 1 + 2 * (x > 0) + (y > 0)};
    if (facet < -14 && distance > 54 && distance < 72 && std::abs(x) > 14)
        return Enamel{Greys, x > 0 ? 5 : 2};
    return Enamel{Reds, 7};
}

}  // namespace

const PaletteFile& ScreenPalette() {
    static const PaletteFile palette = [] {
        PaletteFile made = CommonPalette();
        SetRamp(made, Reds, Rgb::Hex(0xFC6850), Rgb::Hex(0x300808));
        SetRamp(made, Nights, Rgb::Hex(0x344868), Rgb::Hex(0x080C14));
        SetRamp(made, Seas, Rgb::Hex(0x3878B8), Rgb::Hex(0x041020));
        SetRamp(made, Gleams, Rgb::Hex(0xB0F8F0), Rgb::Hex(0x145860));
        // The colours run out and back again, so stripes that repeat them show no jump where the
        // last meets the first.
        constexpr uint32_t Shimmer[] = {0xFCFCE0, 0xD8F8B0, 0x98E888, 0x68D078, 0x98E888, 0xD8F8B0};
        int entry = FirstShimmerColour;
        for (const uint32_t code : Shimmer) SetColour(made, entry++, Rgb::Hex(code));
        return made;
    }();
    return palette;
}

Ramp SideColours(HouseId side) {
    return side == HouseId::GoodGuy ? HouseColours : Reds;
}

Picture Emblem(HouseId side, int radius, int gleam) {
    Picture emblem(2 * radius + 1, 2 * radius + 1);
    for (int row = 0; row < emblem.Height; ++row) {
        for (int column = 0; column < emblem.Width; ++column) {
            const int x = (column - radius) * EmblemReach / radius;
            const int y = (row - radius) * EmblemReach / radius;
            const auto enamel = side == HouseId::GoodGuy ? AllianceAt(x, y) : OrderAt(x, y);
            if (!enamel) continue;
            // The lift is 3 within 11 of the band's middle and 0 from 36 on. x + y never passes
            // 200, so NoGleam at 1024 lifts nothing.
            const int lift = std::max(0, 3 - std::abs(x + y - gleam) / 12);
            emblem.Set(column, row, enamel->Colours[enamel->Step - lift]);
        }
    }
    return emblem;
}

void PaintPanel(Picture& picture, Rect area, Ramp frame) {
    constexpr int Corner = 5;
    picture.Fill(area, Nights[7]);
    picture.Outline(area, frame[5]);
    for (const int x : {area.X, area.Right() - Corner}) {
        for (const int y : {area.Y, area.Bottom() - 1}) picture.Fill({x, y, Corner, 1}, frame[1]);
    }
    for (const int x : {area.X, area.Right() - 1}) {
        for (const int y : {area.Y, area.Bottom() - Corner}) picture.Fill({x, y, 1, Corner}, frame[1]);
    }
}

ByteBuffer AnimationFile(Frames frames, Point corner) {
    formats::DeltaAnimSource source;
    source.X = corner.X;
    source.Y = corner.Y;
    // There must be at least one frame, and the first gives the size for all.
    source.Width = frames.front().Width;
    source.Height = frames.front().Height;
    source.Palette.assign(ScreenPalette().begin(), ScreenPalette().end());
    for (Picture& frame : frames) source.Frames.push_back(std::move(frame.Pixels));
    return formats::WriteDeltaAnim(source);
}

void AddScreens(Build& build) {
    AddSideScreen(build);
    AddScoreScreens(build);
    AddWorldMaps(build);
    AddSatellitePicture(build);
}

}  // namespace datagen
