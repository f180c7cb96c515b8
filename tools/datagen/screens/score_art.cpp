// The choice of side, and the backgrounds and ornaments of the score screens.
#include <algorithm>

#include "graphics/colours.h"
#include "graphics/surface.h"
#include "tools/datagen/art/sprites.h"
#include "tools/datagen/chance.h"
#include "tools/datagen/screens/screen_art.h"

namespace datagen {
namespace {

// Dark plating with a fine grid.
Picture Wall(int height = ScreenHeight) {
    Picture wall(ScreenWidth, height, Nights[6]);
    for (int x = 0; x < wall.Width; x += 8) wall.Fill({x, 0, 1, height}, Nights[5]);
    for (int y = 2; y < height; y += 8) wall.Fill({0, y, wall.Width, 1}, Nights[5]);
    return wall;
}

// The picture opens from its middle row.
ByteBuffer Unveiling(const Picture& finished, Ramp edge) {
    constexpr int Steps = 10;
    Frames frames(Steps, Picture(ScreenWidth, ScreenHeight, BlackColour));
    for (int step = 0; step < Steps; ++step) {
        // On a screen 200 high the reach runs 1, 11, 21 up to 91, so the tenth step still leaves
        // nine rows dark above and below.
        const int reach = 1 + step * ScreenHeight / 2 / Steps;
        const Rect open = {0, ScreenHeight / 2 - reach, ScreenWidth, 2 * reach};
        frames[step].Paste(finished.Cropped(open), {open.X, open.Y});
        for (const int y : {open.Y, open.Bottom() - 1}) frames[step].Fill({0, y, ScreenWidth, 1}, edge[1]);
    }
    // The eleventh frame is the whole picture, without the edge lines.
    frames.push_back(finished);
    return AnimationFile(std::move(frames));
}

// The middle of the upper left panel in MissionBackground. Logos makes its shape twice this size,
// 140 by 96, so a logo drawn at the screen's corner covers the very spot of the painted emblem.
constexpr Point EmblemCentre = {70, 48};
constexpr int EmblemRadius = 42;

ByteBuffer MissionBackground(HouseId side) {
    const Ramp colours = SideColours(side);
    Picture screen = Wall();
    PaintPanel(screen, {2, 2, 136, 93}, colours);
    PaintPanel(screen, {2, 96, 136, 103}, colours);
    // Both sides share the two panels on the left. Only GoodGuy gets its emblem painted in;
    // otherwise the upper one stays empty.
    if (side == HouseId::GoodGuy) {
        PasteCentred(screen, Emblem(side, EmblemRadius), EmblemCentre);
        PaintPanel(screen, {176, 0, 144, 62}, colours);
        PaintPanel(screen, {140, 73, 180, 42}, colours);
        PaintPanel(screen, {140, 121, 180, 42}, colours);
        PaintPanel(screen, {176, 164, 144, 35}, colours);
    } else {
        PaintPanel(screen, {176, 0, 144, 83}, colours);
        PaintPanel(screen, {140, 84, 180, 115}, colours);
    }
    return Unveiling(screen, colours);
}

ByteBuffer MultiplayerBackground(Build& build) {
    const Face face = LoadFace(build, "small");
    Picture screen = Wall();
    PaintPanel(screen, {6, 22, 308, 120}, Steels);
    PaintPanel(screen, {90, 186, 160, 14}, Steels);
    screen.Letter(face, build.InLanguage("Joueur", "Spieler"), {15, 26}, Steels[0]);
    screen.Letter(face, build.InLanguage("Victoires", "Siege"), {118, 26}, Steels[0]);
    screen.Letter(face, build.InLanguage("Ennemis abattus", "Besiegte Gegner"), {225, 26}, Steels[0]);
    screen.Fill({12, 37, 296, 1}, Steels[4]);
    // Squares of three pixels with a gap of one; x / 4 counts 1, 2, 3 onwards, so each takes the
    // next gleam and the colours start over after the last.
    for (int x = 6; x < 314; x += 4) screen.Fill({x, 12, 3, 3}, Gleams[x / 4 % Gleams.Count]);
    PasteCentred(screen, Emblem(HouseId::GoodGuy, 18), {130, 164});
    PasteCentred(screen, Emblem(HouseId::BadGuy, 20), {190, 164});
    return Unveiling(screen, Steels);
}

// Each frame starts as its own copy of the blank, so paint never finds what it drew before, and
// the blank sets the size of the shape.
template <class Paint> ByteBuffer ShapesOf(int count, Picture blank, Paint paint) {
    Frames frames(count, blank);
    for (int frame = 0; frame < count; ++frame) paint(frames[frame], frame);
    return ShapeFile(frames);
}

// The loops are drawn over their last frame, so each covers the same pixels in all of its frames.
ByteBuffer Stopwatch() {
    constexpr int Count = 30;
    return ShapesOf(Count, Picture(21, 21), [](Picture& picture, int frame) {
        const int angle = frame * FullTurn / Count;
        picture.Disc({10, 10}, 9, Steels[1]);
        picture.Disc({10, 10}, 8, Nights[4]);
        for (const Point mark : {Point{10, 3}, {17, 10}, {10, 17}, {3, 10}})
            picture.Set(mark.X, mark.Y, Steels[0]);
        // Rows count downward, hence the minus: frame 0 points up, and frame 15, half a turn on,
        // points down. A length of 7 reaches just to the marks.
        picture.Line({10, 10}, {10 + 7 * FineSine(angle) / FullSwing, 10 - 7 * FineCosine(angle) / FullSwing},
                     Flames[2]);
    });
}

ByteBuffer RunningLights(int height, int way) {
    constexpr int Count = 10;
    return ShapesOf(Count, Picture(128, height), [height, way](Picture& picture, int frame) {
        for (int light = 0; light < 20; ++light) {
            // Adding 2 * Count keeps the sum above zero for way -1, whose lowest is 20 + 0 - 19 =
            // 1. There light 3 has age 7 in frame 0 and light 4 has it in frame 1, so the pattern
            // runs to the right; with way 1 it runs to the left.
            const int age = (2 * Count + frame + way * light) % Count;
            picture.Fill({(way < 0 ? 8 : 4) + 6 * light, height - 3, 4, 2}, Crystals[age]);
        }
    });
}

ByteBuffer SpinningCoin() {
    constexpr int Count = 32;
    constexpr int Radius = 9;
    return ShapesOf(Count, Picture(21, 21, Nights[7]), [](Picture& picture, int frame) {
        // Full width at frames 0 and 16, edge on at 8 and 24, where the least width of 1 keeps the
        // division below from meeting zero.
        const int halfWidth =
            std::max(1, std::abs(FineCosine(frame * FullTurn / Count)) * Radius / FullSwing);
        for (int y = -Radius; y <= Radius; ++y) {
            for (int x = -halfWidth; x <= halfWidth; ++x) {
                // Stretches the narrowed row back to the full face, so that rim and stamp are
                // squeezed with the coin: with a half width of 3, x = 2 counts as 6.
                const int across = x * Radius / halfWidth;
                const int distance = SquareRoot(across * across + y * y);
                if (distance > Radius) continue;
                const bool stamp = 2 * std::abs(across) + std::abs(y) < 7;
                picture.Set(10 + x, 10 + y,
                            stamp ? Crystals[3] : HouseColours[distance >= Radius - 1 ? 3 : 0]);
            }
        }
    });
}

// Frame n is n pixels long.
ByteBuffer Bar(Ramp colours) {
    // Lengths run from 0, an empty shape, to 119.
    return ShapesOf(120, Picture(120, 9), [colours](Picture& picture, int length) {
        for (int row = 0; row < 6; ++row) picture.Fill({0, 2 + row, length, 1}, colours[row]);
    });
}

ByteBuffer Logos() {
    return ShapesOf(2, Picture(2 * EmblemCentre.X, 2 * EmblemCentre.Y), [](Picture& picture, int side) {
        // The frame number is taken as the HouseId, so the order of the two logos follows that
        // enum.
        PasteCentred(picture, Emblem(static_cast<HouseId>(side), EmblemRadius), EmblemCentre);
    });
}

}  // namespace

// A light passes over each emblem in turn, and lies on its middle in the frame at which its side rests.
void AddSideScreen(Build& build) {
    constexpr int FrameCount = 28;
    constexpr int Top = 22;
    constexpr struct {
        HouseId Side;
        Rect Panel;
        int RestingFrame;
    } Offers[] = {{HouseId::GoodGuy, {19, 49 - Top, 129, 101}, 0},
                  {HouseId::BadGuy, {166, 49 - Top, 129, 101}, 14}};

    Picture wall = Wall(156);
    for (const int y : {0, wall.Height - 1}) wall.Fill({0, y, wall.Width, 1}, Steels[4]);
    Frames frames(FrameCount, wall);
    for (const auto& offer : Offers) {
        const Picture plain = Emblem(offer.Side, 45);
        for (int frame = 0; frame < FrameCount; ++frame) {
            // Frames from rest, wrapped to -14 to 13 so that the loop closes: for the first side,
            // frame 27 gives 69 % 28 - 14 = -1. The added 42 keeps the remainder from going
            // negative.
            const int fromRest =
                (frame - offer.RestingFrame + FrameCount * 3 / 2) % FrameCount - FrameCount / 2;
            const Point centre = {offer.Panel.X + offer.Panel.Width / 2,
                                  offer.Panel.Y + offer.Panel.Height / 2};
            PaintPanel(frames[frame], offer.Panel, SideColours(offer.Side));
            // Lit only from -6 to 6, with the light moved by 24 for each frame. As the sides rest
            // 14 frames apart, their lights never show together.
            PasteCentred(frames[frame],
                         std::abs(fromRest) < 7 ? Emblem(offer.Side, 45, fromRest * 24) : plain, centre);
        }
    }
    // The frames hold only the rows from Top down, which is why the panels subtract it and the
    // file is given it as an offset.
    build.Add(Archive::Transit, "CHOOSE.DLT", AnimationFile(std::move(frames), {0, Top}));
}

void AddScoreScreens(Build& build) {
    const auto add = [&build](std::string_view name, ByteBuffer file) {
        build.Add(Archive::General, name, std::move(file));
    };
    add("S-TAVIN2.DLT", MissionBackground(HouseId::GoodGuy));
    add("SCRSCN1.DLT", MissionBackground(HouseId::BadGuy));
    add(build.TargetEdition().Screens.MultiplayerScoreAnimation, MultiplayerBackground(build));
    add("TIME.SHP", Stopwatch());
    add("HISCORE1.SHP", RunningLights(8, -1));
    add("HISCORE2.SHP", RunningLights(20, 1));
    add("CREDS.SHP", SpinningCoin());
    add("BAR3YLW.SHP", Bar(HouseColours));
    add("BAR3RED.SHP", Bar(Reds));
    add("LOGOS.SHP", Logos());
}

}  // namespace datagen
