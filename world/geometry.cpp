/*
 * Moves points by integer trigonometry and finds which cells and which body frame a picture needs.
 * Sine, Cosine and FrameOfFacing are lookups in constant tables, and CoordMove builds on them to
 * step a point, which MoveXYByFacing and CoordScatter reuse. CoveredCells picks one of three
 * constant sets of cell lists by picture size, so its result points into static storage. The
 * arithmetic is whole-number throughout, and its rounding is part of the result.
 */
#include "world/geometry.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/direction.h"
#include "core/random.h"
#include "world/kinds/cell_list.h"

namespace {

// Entries 38, 44, 172 and 192 are one off the curve. Every path in a recording depends on them.
// clang-format off
constexpr int8_t SineTable[256] = {
       0,    3,    6,    9,   12,   15,   18,   21,   24,   27,   30,   33,   36,   39,   42,   45,
      48,   51,   54,   57,   59,   62,   65,   67,   70,   73,   75,   78,   80,   82,   85,   87,
      89,   91,   94,   96,   98,  100,  101,  103,  105,  107,  108,  110,  111,  113,  114,  116,
     117,  118,  119,  120,  121,  122,  123,  123,  124,  125,  125,  126,  126,  126,  126,  126,
     127,  126,  126,  126,  126,  126,  125,  125,  124,  123,  123,  122,  121,  120,  119,  118,
     117,  116,  114,  113,  112,  110,  108,  107,  105,  103,  102,  100,   98,   96,   94,   91,
      89,   87,   85,   82,   80,   78,   75,   73,   70,   67,   65,   62,   59,   57,   54,   51,
      48,   45,   42,   39,   36,   33,   30,   27,   24,   21,   18,   15,   12,    9,    6,    3,
       0,   -3,   -6,   -9,  -12,  -15,  -18,  -21,  -24,  -27,  -30,  -33,  -36,  -39,  -42,  -45,
     -48,  -51,  -54,  -57,  -59,  -62,  -65,  -67,  -70,  -73,  -75,  -78,  -80,  -82,  -85,  -87,
     -89,  -91,  -94,  -96,  -98, -100, -102, -103, -105, -107, -108, -110, -111, -113, -114, -116,
    -117, -118, -119, -120, -121, -122, -123, -123, -124, -125, -125, -126, -126, -126, -126, -126,
    -126, -126, -126, -126, -126, -126, -125, -125, -124, -123, -123, -122, -121, -120, -119, -118,
    -117, -116, -114, -113, -112, -110, -108, -107, -105, -103, -102, -100,  -98,  -96,  -94,  -91,
     -89,  -87,  -85,  -82,  -80,  -78,  -75,  -73,  -70,  -67,  -65,  -62,  -59,  -57,  -54,  -51,
     -48,  -45,  -42,  -39,  -36,  -33,  -30,  -27,  -24,  -21,  -18,  -15,  -12,   -9,   -6,   -3,
};

// The frames are not equally wide. The last entry begins frame 0 again, just short of north.
constexpr Facing FirstFacingOfFrame[FacingFrameCount + 1] = {
      0,   5,  14,  22,  33,  39,  46,  53,  60,  67,  74,  81,  88,  96, 104, 113,
    122, 133, 142, 151, 161, 167, 174, 181, 188, 195, 202, 209, 216, 224, 232, 241, 250,
};

// The square reaching two columns and two rows from the own cell: -128 is two rows up, and 66 is
// one row down and two columns right.
constexpr int16_t FiveByFive[] = {
    -126, -127, -128, -129, -130,
     -62,  -63,  -64,  -65,  -66,
       2,    1,    0,   -1,   -2,
      62,   63,   64,   65,   66,
     126,  127,  128,  129,  130,
};
// clang-format on

constexpr auto FrameTable = [] {
    // Zero-filling matters: the loop stops before facing 250, so 250 to 255 keep 0 and join
    // facings 0 to 4 in frame 0.
    std::array<uint8_t, 256> frames{};
    for (int frame = 0; frame < FacingFrameCount; ++frame) {
        std::fill(&frames[FirstFacingOfFrame[frame]], &frames[FirstFacingOfFrame[frame + 1]], frame);
    }
    return frames;
}();

// The sides of its cell over which a picture spills.
enum Spill { West = 1, East = 2, North = 4, South = 8, SpillCombinations = 16 };

// Indexed by a combination of Spill bits. A neighbour is listed when all of its sides are spilled
// over, so a corner needs both of its sides. North | West gives 0, -1, -64 and -65; the entry
// without sides puts the own cell in every list.
constexpr auto LargeSpills = [] {
    constexpr struct {
        int Sides;
        int Offset;
    } neighbours[] = {{0, 0},
                      {West, -1},
                      {East, 1},
                      {North, -64},
                      {South, 64},
                      {North | West, -65},
                      {South | East, 65},
                      {South | West, 63},
                      {North | East, -63}};

    std::array<CellList, SpillCombinations> lists;
    for (int spill = 0; spill < SpillCombinations; ++spill) {
        for (const auto& neighbour : neighbours) {
            if ((spill & neighbour.Sides) == neighbour.Sides) lists[spill].Add(neighbour.Offset);
        }
    }
    return lists;
}();

// By row and column of the 3 × 3 block that the picture leans toward.
constexpr CellList SmallSpills[3][3] = {
    {{0, -1, -64, -65}, {0, -64}, {0, -64, 1, -63}},
    {{0, -1}, {0}, {0, 1}},
    {{0, -1, 64, 63}, {0, 64}, {0, 1, 64, 65}},
};

// Meant for sizes of 25 to 48 pixels, whose half is at most one cell, so only direct neighbours
// can be reached. A 30-pixel picture at the cell's centre, pixel 12, runs from -3 to 27 on both
// axes, sets all four bits and gets nine cells.
CellOffsets CellsUnderLargePicture(int size, Coordinate position) {
    const int half = size / 2;
    const int x = UnitsToPixels(position.XInCell());
    const int y = UnitsToPixels(position.YInCell());
    int spill = 0;
    if (x - half < 0) spill |= West;
    if (x + half >= CellPixels) spill |= East;
    if (y - half < 0) spill |= North;
    if (y + half >= CellPixels) spill |= South;
    return LargeSpills[spill];
}

// The margin is how far the picture can shift from the cell's centre before it crosses an edge. At
// size 12 it is 6 pixels, or 64 units: x = 40 is 88 left of centre and leans west, y = 128 does
// not lean, and the list is the own cell and its western neighbour. The size must not exceed
// CellPixels, or the margin turns negative.
CellOffsets CellsUnderSmallPicture(int size, Coordinate position) {
    const int margin = PixelsToUnits((CellPixels - size) / 2);
    const auto lean = [margin](int inCell) {
        const int fromCentre = inCell - CellUnits / 2;
        return fromCentre < -margin ? 0 : fromCentre > margin ? 2 : 1;
    };
    return SmallSpills[lean(position.YInCell())][lean(position.XInCell())];
}

}  // namespace

int FrameOfFacing(Facing facing) {
    return FrameTable[facing];
}

int Sine(Facing facing) {
    return SineTable[facing];
}

// The cast wraps the quarter turn past 255: facing 224 reads the sine of 32, which is 89.
int Cosine(Facing facing) {
    return Sine(static_cast<Facing>(facing + FacingEast));
}

Facing CoordFacing(Coordinate from, Coordinate to) {
    return FineFacing(from.X(), from.Y(), to.X(), to.Y());
}

// Note that y comes before x. Both are read into the coordinate before either is overwritten.
void MoveXYByFacing(int distance, Facing facing, int16_t& y, int16_t& x) {
    const Coordinate moved = CoordMove(distance, facing, Coordinate::At(x, y));
    x = moved.X();
    y = moved.Y();
}

// The distance is cut to a signed 16-bit number, so it must stay below 32,768 to move forward. The
// sine peaks at 127 but the shift divides by 128, so 256 units at FacingEast move only 254. The y
// part is negated because y grows southward; negating after the shift also fixes which way it
// rounds.
Coordinate CoordMove(int distance, Facing facing, Coordinate from) {
    const int length = static_cast<int16_t>(distance);
    return from.Moved(length * Sine(facing) >> 7, -(length * Cosine(facing) >> 7));
}

Facing RandomFacing() {
    return static_cast<Facing>(RandomInSpan(0, UINT8_MAX - 1));
}

// The random draw is used up even when the move is rejected. Snapping after the map test cannot
// leave the map, since the centre lies in the cell just tested.
Coordinate CoordScatter(bool snap, int distance, Coordinate from) {
    const Coordinate scattered = CoordMove(distance, RandomFacing(), from);
    if (scattered.IsOffMap()) return from;
    return snap ? scattered.CellCentre() : scattered;
}

// Above 48 pixels the position no longer matters and the whole five by five block is taken; a
// picture of exactly 24 pixels still counts as small.
CellOffsets CoveredCells(int size, Coordinate position) {
    if (size > 2 * CellPixels) return FiveByFive;
    return size > CellPixels ? CellsUnderLargePicture(size, position)
                             : CellsUnderSmallPicture(size, position);
}

// Takes the shorter way round and stops exactly on Desired. From 250 to 10 at rate 5 it passes
// 255, 4 and 9, and only the step to 9 returns true, because the others stay in frame 0. False
// therefore does not mean that the turn is over; IsTurning tells that. A rate of 0 or less turns
// nothing.
bool HeadingPair::Rotate(int rate) {
    const int oldFrame = FrameOfFacing(Current);
    const int limit = std::clamp(rate, 0, 127);
    Current = static_cast<Facing>(Current + std::clamp(FacingDifference(Current, Desired), -limit, limit));
    return FrameOfFacing(Current) != oldFrame;
}
