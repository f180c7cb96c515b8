// Where things are and which way they point: coordinates, cell numbers and facings. Distances are in
// map units, 256 to a cell; x grows eastward and y southward.
#pragma once

#include <cstdint>
#include <span>

inline constexpr int MapSide = 64;
inline constexpr int MapCellCount = MapSide * MapSide;
inline constexpr int CellUnits = 256;
inline constexpr int CellPixels = 24;

// Row × 64 + column. Steps between cells are plain sums, so one past a row's end lands in the next row.
using CellNumber = int16_t;
inline constexpr CellNumber NoCell = -1;

// Steps from an object's own cell to further cells.
using CellOffsets = std::span<const int16_t>;

constexpr CellNumber CellAt(int column, int row) {
    return static_cast<CellNumber>(row * MapSide + column);
}
constexpr int ColumnOf(CellNumber cell) {
    return cell & (MapSide - 1);
}
constexpr int RowOf(CellNumber cell) {
    return cell >> 6;
}
constexpr bool IsCellOnMap(int cell) {
    return cell >= 0 && cell < MapCellCount;
}
constexpr CellNumber OffsetCell(CellNumber cell, int offset) {
    return static_cast<CellNumber>(cell + offset);
}

// A point on the map, x in the low half and y in the high. The halves wrap apart: no sum carries from
// one into the other. All zeros stands for no position.
struct Coordinate {
    uint32_t Bits = 0;

    static constexpr Coordinate At(int x, int y) {
        return {static_cast<uint16_t>(x) | uint32_t{static_cast<uint16_t>(y)} << 16};
    }

    constexpr int16_t X() const { return static_cast<int16_t>(Bits); }
    constexpr int16_t Y() const { return static_cast<int16_t>(Bits >> 16); }
    constexpr int XInCell() const { return X() & 0xFF; }
    constexpr int YInCell() const { return Y() & 0xFF; }

    constexpr bool IsNone() const { return Bits == 0; }
    constexpr bool IsOffMap() const { return (Bits & 0xC000C000) != 0; }

    constexpr CellNumber Cell() const { return CellAt(Bits >> 8 & 0xFF, Bits >> 24); }
    constexpr Coordinate CellCorner() const { return {Bits & 0xFF00FF00}; }
    constexpr Coordinate CellCentre() const { return CellCorner().Moved(CellUnits / 2, CellUnits / 2); }

    constexpr Coordinate Moved(int dx, int dy) const { return At(X() + dx, Y() + dy); }
    constexpr Coordinate operator+(Coordinate offset) const { return Moved(offset.X(), offset.Y()); }
    constexpr Coordinate operator-(Coordinate offset) const { return Moved(-offset.X(), -offset.Y()); }
    constexpr bool operator==(const Coordinate&) const = default;
};

constexpr Coordinate CornerOfCell(CellNumber cell) {
    return Coordinate::At(ColumnOf(cell) * CellUnits, RowOf(cell) * CellUnits);
}
constexpr Coordinate CentreOfCell(CellNumber cell) {
    return CornerOfCell(cell).CellCentre();
}

// Both round to the nearest.
constexpr int UnitsToPixels(int units) {
    return (units * CellPixels + CellUnits / 2) >> 8;
}
constexpr int PixelsToUnits(int pixels) {
    return (pixels * CellUnits + (pixels < 0 ? -CellPixels : CellPixels) / 2) / CellPixels;
}

// A direction in 256 steps, clockwise from north.
using Facing = uint8_t;

inline constexpr Facing FacingNorth = 0;
inline constexpr Facing FacingNorthEast = 32;
inline constexpr Facing FacingEast = 64;
inline constexpr Facing FacingSouthEast = 96;
inline constexpr Facing FacingSouth = 128;
inline constexpr Facing FacingSouthWest = 160;
inline constexpr Facing FacingWest = 192;
inline constexpr Facing FacingNorthWest = 224;

// The shorter turn, clockwise when positive; an about-turn is -128.
constexpr int FacingDifference(Facing from, Facing to) {
    return static_cast<int8_t>(to - from);
}

// Which of a body's 32 pictures shows a facing, clockwise from north.
inline constexpr int FacingFrameCount = 32;
int FrameOfFacing(Facing facing);

// Scaled to 127.
int Sine(Facing facing);
int Cosine(Facing facing);

enum class CompassDirection : int8_t {
    None = -1,
    North,
    NorthEast,
    East,
    SouthEast,
    South,
    SouthWest,
    West,
    NorthWest,
    Count
};

constexpr Facing FacingOf(CompassDirection direction) {
    return static_cast<Facing>(static_cast<int>(direction) * 32);
}
constexpr CompassDirection NearestDirection(Facing facing) {
    return static_cast<CompassDirection>((facing + 16) >> 5 & 7);
}
// In eighths of a turn, the way to face the other way.
inline constexpr int AboutTurn = 4;

// Clockwise, by eighths of a turn.
constexpr CompassDirection Turned(CompassDirection direction, int eighths) {
    return static_cast<CompassDirection>((static_cast<int>(direction) + eighths) & 7);
}
constexpr bool IsDiagonal(CompassDirection direction) {
    return (static_cast<int>(direction) & 1) != 0;
}
// The shorter turn in whole eighths, rounded anticlockwise: -4 to 3.
constexpr int EighthsToTurn(Facing from, Facing to) {
    return FacingDifference(from, to) >> 5;
}

// By compass direction.
inline constexpr int16_t NeighbourOffsets[] = {-64, -63, 1, 65, 64, 63, -1, -65};

constexpr CellNumber NeighbourCell(CellNumber cell, CompassDirection direction) {
    return OffsetCell(cell, NeighbourOffsets[static_cast<int>(direction) & 7]);
}

// The game's measure of every distance: the longer side and half of the shorter.
constexpr int SpanDistance(int dx, int dy) {
    dx = dx < 0 ? -dx : dx;
    dy = dy < 0 ? -dy : dy;
    return dx > dy ? dx + dy / 2 : dy + dx / 2;
}
constexpr int CoordinateDistance(Coordinate a, Coordinate b) {
    const Coordinate span = b - a;
    return static_cast<uint16_t>(SpanDistance(span.X(), span.Y()));
}

Facing CoordFacing(Coordinate from, Coordinate to);

void MoveXYByFacing(int distance, Facing facing, int16_t& y, int16_t& x);

// The result may be off the map.
Coordinate CoordMove(int distance, Facing facing, Coordinate from);

// One draw, in which 255 never comes up.
Facing RandomFacing();

// A move in a random direction, to the centre of the cell reached when `snap` is set; `from` itself
// when the move would leave the map.
Coordinate CoordScatter(bool snap, int distance, Coordinate from);

// The cells under a square picture of `size` pixels that is centred on `position`, as steps from the
// position's cell. The lists are constants and stay valid.
CellOffsets CoveredCells(int size, Coordinate position);

// Where a body or a turret points, and where it is turning to.
struct HeadingPair {
    Facing Current = FacingNorth;
    Facing Desired = FacingNorth;

    constexpr void Clear() { *this = {}; }
    constexpr void SetBoth(Facing facing) { Current = Desired = facing; }
    constexpr bool IsTurning() const { return Current != Desired; }

    // Both say whether the facing changed.
    constexpr bool SetWanted(Facing facing) { return Replace(Desired, facing); }
    constexpr bool SetActual(Facing facing) { return Replace(Current, facing); }

    // Turns by at most `rate`; true when another picture must be drawn.
    bool Rotate(int rate);

private:
    static constexpr bool Replace(Facing& held, Facing facing) {
        const bool changed = held != facing;
        held = facing;
        return changed;
    }
};
