// The side bar, the radar's shutters, the buttons, and the marks that the map screen puts on objects.
#include "graphics/colours.h"
#include "shell/display/build_strip.h"
#include "shell/display/radar_layer.h"
#include "simulation/houses/production_job.h"
#include "tools/datagen/art/sprites.h"
#include "tools/datagen/chance.h"
#include "tools/datagen/steps.h"
#include "world/kinds/house_kind.h"
#include "world/map/map_cell.h"

namespace datagen {
namespace {

// Draws the side bar, the radar's opening and closing, the buttons and the ornaments of dialogs,
// and adds them to the main archive. Pictures are built up in layers, from a bevelled Plate at the
// bottom to symbols on top, so the order of the drawing calls decides what is seen. Sizes and
// frame counts come from the game's own constants where it has them, and the position of a frame
// in its list is the number by which it is found. AddPanels loads the symbols once and passes them
// on; the radar files take their own way through AddRadarFrames, one for a house suffix.
constexpr Rect Slot{0, 0, BuildStrip::SlotWidth, BuildStrip::SlotHeight};
constexpr Rect RadarPanel{0, 0, 80, 69};
// X is also the width of the bars beside the screen. The right one starts where the screen ends,
// so twice X and the screen's width should add up to the panel's 80.
constexpr Rect RadarScreen{4, 0, RadarGeometry::Area.Width, RadarGeometry::Area.Height};

// The colours of a raised plate, given by position. Plate does not look at Mark, so plates without
// a symbol pass Clear for it.
struct Finish {
    uint8_t Face;
    uint8_t Light;
    uint8_t Shade;
    uint8_t Mark;

    // With light and shade exchanged the same plate looks pressed in.
    Finish Sunken() const { return {Face, Shade, Light, Mark}; }
};

constexpr Finish PanelFinish{ink::LightGrey, ink::White, ink::DarkGrey, ink::Black};
constexpr Finish DialogFinish{DialogFaceColour, DialogEdgeColour, DialogShadeColour, ink::Green};
constexpr Finish DisabledFinish{ink::DarkGrey, ink::LightGrey, ink::Black, ink::LightGrey};

Picture Plate(int width, int height, const Finish& finish) {
    // Three fills, each covering most of the one before: Shade remains in the last column and row,
    // Light in the first ones. Of a plate of 5 by 5, the face is the inner 3 by 3.
    Picture plate(width, height, finish.Shade);
    plate.Fill({0, 0, width - 1, height - 1}, finish.Light);
    plate.Fill({1, 1, width - 2, height - 2}, finish.Face);
    return plate;
}

// At rest, pressed and disabled.
Frames Button(int width, int height, const Finish& finish, const Picture& symbol) {
    Frames frames;
    for (const Finish& look : {finish, finish.Sunken(), DisabledFinish}) {
        frames.push_back(Plate(width, height, look));
        // The symbol is reduced to one colour, so its own colours do not matter. Odd space goes to
        // the right and the bottom: 7 in 16 leaves 4 before and 5 behind.
        frames.back().Paste(Silhouette(symbol, look.Mark),
                            {(width - symbol.Width) / 2, (height - symbol.Height) / 2});
    }
    return frames;
}

Picture EmptySlot() {
    Picture slot = Plate(Slot.Width, Slot.Height, {Greys[10], Greys[13], Greys[7], Clear});
    // Grooves of a light line over a dark one, every fourth row, with at least 3 rows left free
    // below the last.
    for (int y = 5; y < Slot.Height - 4; y += 4) {
        slot.Fill({6, y, Slot.Width - 12, 1}, Greys[12]);
        slot.Fill({6, y + 1, Slot.Width - 12, 1}, Greys[9]);
    }
    return slot;
}

// Shades the part of a slot that the hand has not passed yet.
Picture ClockFace(int angle) {
    Picture face(Slot.Width, Slot.Height, Shadow);
    // The hand serves just as a direction; a length of FullSwing keeps it exact in whole numbers.
    const Point hand = PointAround({}, FullSwing, angle);
    for (int y = 0; y < Slot.Height; ++y) {
        for (int x = 0; x < Slot.Width; ++x) {
            // Measured from the slot's middle in half pixels, so that an even width has no column
            // at zero: of 64 columns, 31 gives -1 and 32 gives 1.
            const Point place{2 * x + 1 - Slot.Width, 2 * y + 1 - Slot.Height};
            const bool behindHand = place.X * hand.Y > place.Y * hand.X;
            // The cross product tells the side of the hand's line but not which half of the line,
            // so the slot's right half needs its own test. Up to a half turn, a place must be on
            // the right and behind the hand; later the whole right half has passed. At a quarter
            // the upper right is clear, at three quarters all but the upper left.
            const bool passed = angle < FullTurn / 2 ? place.X > 0 && behindHand : place.X > 0 || behindHand;
            if (passed) face.Set(x, y, Clear);
        }
    }
    return face;
}

Picture ClockFrame(int frame) {
    // Wholly shaded and without a hand. Frame 1 has the same angle but shows the hand, which is
    // why the frames after it count from frame - 1.
    if (frame == 0) return ClockFace(0);
    const int angle = (frame - 1) * FullTurn / ProductionJob::LastStage;
    Picture face = ClockFace(angle);
    face.Line(CentreOf(face), PointAround(CentreOf(face), Slot.Width, angle), Greys[1]);
    return face;
}

Picture Shutters(const Picture& emblem, Ramp field, uint8_t lamp) {
    Picture shutters = Plate(RadarScreen.Width, RadarScreen.Height, {Greys[11], Greys[8], Greys[14], Clear});
    for (int y = 6; y < shutters.Height - 3; y += 7) {
        shutters.Fill({1, y, shutters.Width - 2, 1}, Greys[13]);
        shutters.Fill({1, y + 1, shutters.Width - 2, 1}, Greys[10]);
    }
    const Point centre = CentreOf(shutters);
    // The seam is at the column where RadarFrame cuts the picture in two, so the emblem parts with
    // the shutters.
    shutters.Fill({centre.X, 1, 1, shutters.Height - 2}, Greys[14]);
    // Discs from the outside in, the first set off by a pixel as a shadow. The emblem gets its
    // shadow the same way.
    shutters.Disc({centre.X + 1, centre.Y + 1}, 25, Greys[14]);
    shutters.Disc(centre, 25, Greys[4]);
    shutters.Disc(centre, 23, field[7]);
    shutters.Disc({centre.X - 1, centre.Y - 1}, 21, field[6]);
    const Picture large = Stretched(emblem, 2 * emblem.Width, 2 * emblem.Height);
    PasteCentred(shutters, Silhouette(large, ink::Black), {centre.X + 1, centre.Y + 1});
    PasteCentred(shutters, large, centre);
    // Both lamps are 3 wide and stand 4 columns from their edge.
    for (const int x : {4, shutters.Width - 7}) shutters.Fill({x, 3, 3, 2}, lamp);
    return shutters;
}

Picture RadarFrame(int frame, const Picture& emblem, Ramp field) {
    Picture screen(RadarScreen.Width, RadarScreen.Height, ink::Black);
    const Point centre = CentreOf(screen);
    for (int radius = 10; radius < centre.X; radius += 11) DrawRing(screen, centre, radius, Leaves[5]);
    // The beam goes round once while the shutters open.
    screen.Line(centre, PointAround(centre, 32, frame * FullTurn / RadarLayer::OpenFrame), ink::Green);

    const bool closing = frame > RadarLayer::OpenFrame;
    // The gap grows from 0 at frame 0 to half the screen at OpenFrame, then shrinks to 0 at
    // ClosedFrame. The first and the last frame thus have the same closed shutters and differ in
    // their lamps, grey and red.
    const int gap = closing ? (RadarLayer::ClosedFrame - frame) * centre.X /
                                  (RadarLayer::ClosedFrame - RadarLayer::OpenFrame)
                            : frame * centre.X / RadarLayer::OpenFrame;
    const Picture shutters = Shutters(emblem, field, closing ? ink::Red : Greys[14]);
    // Pasted on the screen and not on the panel, so that the halves are cut off at its edge as
    // they slide and do not cover the side bars.
    screen.Paste(shutters.Cropped({0, 0, centre.X, screen.Height}), {-gap, 0});
    screen.Paste(shutters.Cropped({centre.X, 0, centre.X, screen.Height}), {centre.X + gap, 0});

    Picture panel(RadarPanel.Width, RadarPanel.Height);
    for (const int x : {0, RadarScreen.X + RadarScreen.Width}) {
        panel.Paste(Plate(RadarScreen.X, panel.Height, PanelFinish), {x, 0});
    }
    panel.Paste(screen, {RadarScreen.X, RadarScreen.Y});
    return panel;
}

void AddRadarFrames(Build& build, const Sprites& symbols) {
    const auto radar = [&](const char* name, Ramp field) {
        const Picture emblem = symbols[name];
        return ShapeFile(FramesOf(RadarLayer::ClosedFrame + 1,
                                  [&](int frame) { return RadarFrame(frame, emblem, field); }));
    };
    std::map<std::string_view, ByteBuffer> bySuffix = {
        {"TAV", radar("sunrise", Steels)}, {"VEK", radar("keep", Flames)}, {"JP", radar("track", Leaves)}};
    const ByteBuffer common = radar("cluster", Crystals);
    // A suffix that is in the map already keeps its entry, as emplace does not overwrite. The
    // three with their own emblem must therefore go in first, and houses that share a suffix yield
    // one file.
    for (const HouseKind& house : HouseKinds) bySuffix.emplace(house.Suffix, common);
    for (const auto& [suffix, file] : bySuffix)
        build.Add(Archive::Main, "RADAR." + std::string(suffix), file);
}

// All are drawn by their centre but the primary building's star, which is drawn by its corner.
Frames Pips(Build& build, const Sprites& symbols) {
    // Pips and words share this canvas as wide as a slot, so that drawing them by the centre lines
    // them up.
    const Picture blank(Slot.Width, 9);
    const auto pip = [&](uint8_t colour) {
        Picture picture = blank;
        // The bevel takes one pixel on every side, which leaves 2 by 2 of the colour in a black
        // frame.
        PasteCentred(picture, Plate(4, 4, {colour, ink::Black, ink::Black, Clear}), CentreOf(blank));
        return picture;
    };
    const Face face = LoadFace(build, "tiny");
    const auto word = [&](std::string_view text, uint8_t colour) {
        Picture picture = blank;
        const int width = LetteredWidth(face, text);
        const int left = (blank.Width - width) / 2 + 1;
        // The black ground goes 2 pixels beyond the text on both sides.
        picture.Fill({left - 2, 0, width + 4, 7}, ink::Black);
        picture.Letter(face, text, {left, 0}, colour);
        return picture;
    };
    Picture star = blank;
    // Set in by one pixel from the corner to leave space for the rim.
    star.Paste(symbols["star"], {1, 1});
    return {pip(ink::DarkGrey),
            pip(ink::Green),
            Rimmed(star),
            word(build.InLanguage("PRET", "FERTIG"), ink::Green),
            word("PAUSE", ink::Yellow),
            pip(ink::Yellow),
            pip(ink::White),
            pip(ink::Red)};
}

// The game draws its selection corners as lines, and takes only the third frame, the sign of repair.
Frames SelectionMarks(const Sprites& symbols) {
    Frames frames(3, Picture(15, 15));
    PasteCentred(frames.back(), symbols["wrench"], CentreOf(frames.back()));
    frames.back() = Rimmed(frames.back());
    return frames;
}

Picture FlyingFlag(int frame) {
    Picture flag(24, 24);
    const Point foot{9, 16};
    flag.Line(foot, {foot.X + 7, foot.Y + 3}, Shadow);
    for (int x = 1; x <= 11; ++x) {
        // A wave is 9 columns long and moves away from the pole by one whole wave in
        // FlagFrameCount frames, so the last frame leads back to the first.
        const int phase = x * FullTurn / 9 - frame * FullTurn / FlagFrameCount;
        // The cloth moves more towards its loose end: by 1 pixel at x = 1, by 2 at x = 11.
        const int top = 3 + FineSine(phase) * (x + 6) / (7 * FullSwing);
        // The cosine follows the slope of the wave, so the shade, from 2 - 2 to 2 + 2, changes
        // with the folds.
        flag.Fill({foot.X + x, top, 1, 7}, HouseColours[2 + FineCosine(phase) * 2 / FullSwing]);
        flag.Set(foot.X + x, top + 7, HouseColours[6]);
    }
    flag.Line({foot.X, 2}, foot, Greys[2]);
    return flag;
}

Picture DrainMarker() {
    Picture marker(7, 3);
    marker.Fill({0, 0, 7, 1}, ink::White);
    marker.Fill({0, 1, 7, 1}, ink::Black);
    for (const int x : {0, 6}) marker.Set(x, 2, ink::Black);
    return marker;
}

// A pair for each sort of dialog, in the game's order.
Frames DialogOrnaments(const Sprites& symbols) {
    Frames frames;
    for (const char* name :
         {"crystal", "sliders", "disk", "plug", "phone", "sun", "network", "door", "note"}) {
        Picture ornament = Plate(13, 13, DialogFinish);
        PasteCentred(ornament, symbols[name], CentreOf(ornament));
        // Both frames of the pair are the same picture, so the sliders, second in the list, are
        // frames 2 and 3.
        frames.insert(frames.end(), 2, ornament);
    }
    return frames;
}

}  // namespace

void AddPanels(Build& build) {
    const Sprites symbols(build);
    const auto add = [&](std::string_view name, const Frames& frames) {
        build.Add(Archive::Main, name, ShapeFile(frames));
    };
    AddRadarFrames(build, symbols);
    // The line under the tabs covers the last row, so the credits have no edge to wipe out.
    add("TABS.SHP", {Plate(80, 8, {ink::LightGrey, Greys[3], ink::DarkGrey, Clear})});
    add("POWER.SHP", {DrainMarker()});
    add("STRIP.SHP", {EmptySlot()});
    // One more than LastStage, for the frame without a hand.
    add("CLOCK.SHP", FramesOf(ProductionJob::LastStage + 1, ClockFrame));
    add("STRIPUP.SHP", Button(16, 12, PanelFinish, symbols["up"]));
    add("STRIPDN.SHP", Button(16, 12, PanelFinish, symbols["down"]));

    add("PIPS.SHP", Pips(build, symbols));
    add("SELECT.SHP", SelectionMarks(symbols));
    add("FLAGFLY.SHP", FramesOf(FlagFrameCount, FlyingFlag));

    add("OPTIONS.SHP", DialogOrnaments(symbols));
    // The arrows of the strip again, in the dialogs' colours and on a smaller plate.
    add("BTN-UP.SHP", Button(9, 8, DialogFinish, symbols["up"]));
    add("BTN-DN.SHP", Button(9, 8, DialogFinish, symbols["down"]));
    add("BTN-PLUS.SHP", Button(5, 5, DialogFinish, symbols["plus"]));
    add("BTN-MINS.SHP", Button(5, 5, DialogFinish, symbols["minus"]));
    add("BTN-PL.SHP", Button(16, 11, DialogFinish, symbols["play"]));
    add("BTN-ST.SHP", Button(15, 11, DialogFinish, symbols["stop"]));
}

}  // namespace datagen
