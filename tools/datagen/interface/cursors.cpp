// MOUSE.SHP: every mouse cursor, with its animation and its small variant for the radar.
#include <algorithm>

#include "shell/display/cursor_kind.h"
#include "tools/datagen/art/sprites.h"
#include "tools/datagen/chance.h"
#include "tools/datagen/steps.h"
#include "tools/formats/packed_shape_writer.h"

namespace datagen {
namespace {

// Draws the mouse cursors in cells of 30 by 24 and packs them into one shape file. The game's
// CursorTable says where the frames of a kind lie; AddCursors fills the whole list with the plain
// pointer and then overwrites the small pointers, the scroll arrows and the cursors in
// OrderCursors, so a frame that nobody claims still shows a pointer. An order cursor is a plain
// function that paints on an empty picture around HotSpot, guided by a Stage that tells the phase
// of the animation and whether the small variant is wanted. Rims are added after the drawing, so
// the functions need not care for them.
constexpr int CursorWidth = 30;
constexpr int CursorHeight = 24;
// The middle of the cell. The scroll arrows do not use it, but take the hot spot of their row in
// CursorTable.
constexpr Point HotSpot{15, 12};
constexpr int Eighth = FullTurn / 8;
constexpr int Quarter = FullTurn / 4;

// Clockwise from north.
constexpr int ScrollDirections = ToInt(CursorKind::NoScrollNorth) - ToInt(CursorKind::ScrollNorth);

// What a drawing function gets to know about its frame. AddCursors fills it by position, so the
// order of the members matters.
struct Stage {
    const Sprites& Symbols;
    int Phase;  // of the animation, as an angle
    bool Small;

    // Halves round up, 7 to 4 and 1 to 1, so that no part of a small cursor vanishes.
    int Sized(int length) const { return Small ? (length + 1) / 2 : length; }

    // From 0 up to `height` and back.
    int Pulse(int height) const { return ((FullSwing - FineCosine(Phase)) * height / FullSwing + 1) / 2; }

    Picture Symbol(const std::string& name) const {
        const Picture symbol = Symbols[name];
        return Stretched(symbol, Sized(symbol.Width), Sized(symbol.Height));
    }
};

// Both branches give a right angle at the tip. A straight head has its base `size` behind the tip
// and reaching `size` to either side. On a diagonal the two sides run along the rows and columns,
// an eighth either way from the heading, and are half as long again as `size`: 9 for 6, close to
// the 8.5 of the straight head's sides.
void DrawArrowhead(Picture& picture, Point tip, int heading, int size, uint8_t colour) {
    if (heading % Quarter == 0) {
        const Point base = PointAround(tip, -size, heading);
        FillTriangle(picture, tip, PointAround(base, size, heading + Quarter),
                     PointAround(base, size, heading - Quarter), colour);
    } else {
        const int side = size * 3 / 2;
        FillTriangle(picture, tip, PointAround(tip, -side, heading + Eighth),
                     PointAround(tip, -side, heading - Eighth), colour);
    }
}

// Four spokes a quarter apart look the same after a quarter turn. Callers that spin them therefore
// pass a fourth of the phase, and the animation closes without a jump.
void DrawSpokes(Picture& picture, int inner, int outer, int angle, uint8_t colour) {
    for (int spoke = angle; spoke < angle + FullTurn; spoke += Quarter) {
        picture.Line(PointAround(HotSpot, inner, spoke), PointAround(HotSpot, outer, spoke), colour);
    }
}

void DrawBan(Picture& picture, int radius) {
    DrawRing(picture, HotSpot, radius, ink::Red);
    const Point from = PointAround(HotSpot, radius, -Eighth);
    // A negative radius reaches the opposite point of the ring.
    const Point to = PointAround(HotSpot, -radius, -Eighth);
    picture.Line(from, to, ink::Red);
    // A second line, one pixel to the upper right, makes the stroke thicker.
    picture.Line({from.X + 1, from.Y}, {to.X, to.Y - 1}, ink::Red);
}

void DrawMove(Picture& picture, const Stage& stage) {
    for (int angle = Eighth; angle < FullTurn; angle += Quarter) {
        // The heads sit on the diagonals and point inwards, hence the half turn added to the
        // angle. The phase plays no part, so the frames of a size are alike.
        DrawArrowhead(picture, PointAround(HotSpot, stage.Sized(4), angle), angle + FullTurn / 2,
                      stage.Small ? 1 : 3, ink::Green);
    }
    picture.Set(HotSpot.X, HotSpot.Y, ink::White);
}

void DrawNoMove(Picture& picture, const Stage& stage) {
    DrawBan(picture, stage.Sized(7));
}

void DrawSelect(Picture& picture, const Stage& stage) {
    const int reach = 6 + stage.Pulse(2);
    picture.Outline({HotSpot.X - reach, HotSpot.Y - reach, 2 * reach + 1, 2 * reach + 1}, ink::White);
    // Two bands cut the square down to its corners. At a reach of 6 it covers columns 9 to 21 and
    // the band clears 13 to 17, which leaves 4 pixels at either end. The bands cross in the
    // middle, so the dot must come after them.
    picture.Fill({HotSpot.X - reach + 4, 0, 2 * reach - 7, CursorHeight}, Clear);
    picture.Fill({0, HotSpot.Y - reach + 4, CursorWidth, 2 * reach - 7}, Clear);
    picture.Set(HotSpot.X, HotSpot.Y, ink::White);
}

void DrawAttack(Picture& picture, const Stage& stage) {
    DrawRing(picture, HotSpot, stage.Sized(7), ink::Red);
    // The spokes slide out from 3 to 6 pixels off the centre and back, keeping their length.
    const int inner = stage.Sized(3 + stage.Pulse(3));
    DrawSpokes(picture, inner, inner + stage.Sized(4), 0, ink::White);
    picture.Set(HotSpot.X, HotSpot.Y, ink::Red);
}

void DrawEnter(Picture& picture, const Stage& stage) {
    const int reach = stage.Sized(6);
    picture.Outline({HotSpot.X - reach, HotSpot.Y, 2 * reach + 1, reach + 1}, ink::White);
    // Opens the top of the box between its corners. Done before the arrow is drawn, which passes
    // through this row.
    picture.Fill({HotSpot.X - reach + 1, HotSpot.Y, 2 * reach - 1, 1}, Clear);
    // The tip sinks by at most 5 pixels, as the phase stays below a full turn: from row 11 to row
    // 16, above the floor of the big box in row 18.
    const Point tip{HotSpot.X, HotSpot.Y - 1 + stage.Sized(6 * stage.Phase / FullTurn)};
    DrawArrowhead(picture, tip, FullTurn / 2, stage.Sized(4), ink::Green);
    picture.Line(tip, {tip.X, tip.Y - stage.Sized(9)}, ink::Green);
}

void DrawDeploy(Picture& picture, const Stage& stage) {
    picture.Outline({HotSpot.X - 2, HotSpot.Y - 2, 5, 5}, ink::White);
    for (int angle = 0; angle < FullTurn; angle += Quarter) {
        DrawArrowhead(picture, PointAround(HotSpot, 7 + stage.Pulse(3), angle), angle, 3, ink::Yellow);
    }
}

void DrawSell(Picture& picture, const Stage& stage) {
    const Picture coin = stage.Symbol("coin");
    // Half the phase takes the cosine from full through nothing to nearly full again, so the coin
    // turns over once. The width of 2 * halfWidth + 1 stays odd and at least 1: a coin of 13 goes
    // from 13 down to a line of one pixel.
    const int halfWidth = std::abs(FineCosine(stage.Phase / 2)) * coin.Width / FullSwing / 2;
    PasteCentred(picture, Stretched(coin, 2 * halfWidth + 1, coin.Height), HotSpot);
}

void DrawSellUnit(Picture& picture, const Stage& stage) {
    DrawRing(picture, HotSpot, 8, ink::Green);
    DrawSell(picture, stage);
}

void DrawRepair(Picture& picture, const Stage& stage) {
    PasteCentred(picture, stage.Symbol("wrench"), HotSpot);
    for (const int angle : {stage.Phase, stage.Phase + FullTurn / 2}) {
        picture.Disc(PointAround(HotSpot, 9, angle), 1, ink::Yellow);
    }
}

// The ban goes on last, so that the coin does not cover it.
void DrawNoSell(Picture& picture, const Stage& stage) {
    DrawSell(picture, stage);
    DrawBan(picture, 9);
}

void DrawNoRepair(Picture& picture, const Stage& stage) {
    PasteCentred(picture, stage.Symbol("wrench"), HotSpot);
    DrawBan(picture, 9);
}

void DrawBeamTarget(Picture& picture, const Stage& stage) {
    DrawRing(picture, HotSpot, 10, ink::Blue);
    // Closes in from radius 8 to no less than 2, then starts again from outside.
    DrawRing(picture, HotSpot, 8 - 7 * stage.Phase / FullTurn, ink::Cyan);
    DrawSpokes(picture, 7, 10, stage.Phase / 4, ink::White);
}

void DrawMissileTarget(Picture& picture, const Stage& stage) {
    DrawRing(picture, HotSpot, 8 + stage.Pulse(2), ink::Yellow);
    PasteCentred(picture, stage.Symbol("missile"), HotSpot);
}

void DrawRaidTarget(Picture& picture, const Stage& stage) {
    DrawRing(picture, HotSpot, 10, ink::Orange);
    DrawSpokes(picture, 8, 10, stage.Phase / 4, ink::Yellow);
    PasteCentred(picture, stage.Symbol("plane"), HotSpot);
}

void DrawDemolish(Picture& picture, const Stage& stage) {
    PasteCentred(picture, stage.Symbol("charge"), HotSpot);
    // The spark above the charge swells from a radius of 0 to 2, or to 1 when small.
    picture.Disc({HotSpot.X + stage.Sized(2), HotSpot.Y - stage.Sized(6)}, stage.Pulse(stage.Sized(2)),
                 ink::Yellow);
}

void DrawGuard(Picture& picture, const Stage& stage) {
    PasteCentred(picture, stage.Symbol("shield"), HotSpot);
}

// A kind without a row here, and without a step of its own in AddCursors, keeps the pointer.
constexpr struct {
    CursorKind Kind;
    void (*Draw)(Picture&, const Stage&);
} OrderCursors[] = {
    {CursorKind::Move, DrawMove},
    {CursorKind::BlockedMove, DrawNoMove},
    {CursorKind::Select, DrawSelect},
    {CursorKind::Attack, DrawAttack},
    {CursorKind::Repair, DrawRepair},
    {CursorKind::SelfAct, DrawDeploy},
    {CursorKind::Sell, DrawSell},
    {CursorKind::Airstrike, DrawRaidTarget},
    {CursorKind::NuclearMissile, DrawMissileTarget},
    {CursorKind::IonCannon, DrawBeamTarget},
    {CursorKind::Enter, DrawEnter},
    {CursorKind::Sabotage, DrawDemolish},
    {CursorKind::CannotSell, DrawNoSell},
    {CursorKind::CannotRepair, DrawNoRepair},
    {CursorKind::Guard, DrawGuard},
    {CursorKind::SellUnit, DrawSellUnit},
};

// One past the last frame of any kind.
constexpr int CursorFrameCount = [] {
    int count = 0;
    // The small run counts as well, since it may lie behind the big one. NoSmallFrames is not
    // filtered out, so it must be a low value or the list would grow.
    for (const CursorRow& row : CursorTable)
        count = std::max({count, row.First + row.Frames, row.Small + row.Frames});
    return count;
}();

// Relies on the order of CursorKind: the blocked kinds follow the free ones, and both go
// clockwise. Direction 2 is two kinds after north and heads a quarter turn from it.
CursorKind Scrolling(int direction, bool blocked) {
    return static_cast<CursorKind>(ToInt(blocked ? CursorKind::NoScrollNorth : CursorKind::ScrollNorth) +
                                   direction);
}

Picture ScrollCursor(int direction, bool blocked) {
    const int heading = direction * Eighth;
    // One pixel back from the hot spot, against the heading, which leaves space for the rim in
    // front of the tip.
    const Point tip = PointAround(RowFor(Scrolling(direction, blocked)).HotSpot, -1, heading);
    Picture picture(CursorWidth, CursorHeight);
    DrawArrowhead(picture, tip, heading, 6, blocked ? ink::Red : ink::White);
    // A small green head follows 8 pixels behind where scrolling is possible; a blocked arrow has
    // none.
    if (!blocked) DrawArrowhead(picture, PointAround(tip, -8, heading), heading, 3, ink::Green);
    return Rimmed(picture);
}

Picture SmallPointer(uint8_t colour) {
    Picture picture(CursorWidth, CursorHeight);
    // Starts at 1, 1 to leave the first row and column for the rim.
    FillTriangle(picture, {1, 1}, {5, 3}, {1, 6}, colour);
    return Rimmed(picture);
}

}  // namespace

void AddCursors(Build& build) {
    const Sprites symbols(build);
    Frames frames(CursorFrameCount, symbols["pointer"].Cropped({0, 0, CursorWidth, CursorHeight}));
    frames[RowFor(CursorKind::Normal).Small] = SmallPointer(ink::White);
    const CursorRow& radar = RowFor(CursorKind::RadarView);
    // The radar's cursor is the small pointer in both its variants.
    for (const int frame : {radar.First, radar.Small}) frames[frame] = SmallPointer(ink::Green);
    for (int direction = 0; direction < ScrollDirections; ++direction) {
        for (const bool blocked : {false, true})
            frames[RowFor(Scrolling(direction, blocked)).First] = ScrollCursor(direction, blocked);
    }
    for (const auto& cursor : OrderCursors) {
        const CursorRow& row = RowFor(cursor.Kind);
        for (const int first : {row.First, row.Small}) {
            // The test for NoSmallFrames ends the loop before it starts for kinds without a small
            // variant, whose index must not be used.
            for (int step = 0; first != NoSmallFrames && step < row.Frames; ++step) {
                Picture picture(CursorWidth, CursorHeight);
                // Of 4 frames, the phases are nothing, a quarter, a half and three quarters of a
                // turn, so the last leads on into the first.
                cursor.Draw(picture, {symbols, step * FullTurn / row.Frames, first == row.Small});
                frames[first + step] = Rimmed(picture);
            }
        }
    }

    std::vector<formats::PackedShapeSource> shapes;
    for (const Picture& frame : frames) shapes.push_back({frame.Width, frame.Height, frame.Pixels});
    build.Add(Archive::Local, "MOUSE.SHP", formats::WritePackedShapeFile(shapes));
}

}  // namespace datagen
