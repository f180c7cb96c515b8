// The way from a unit to a cell. The search walks the straight line, traces each obstacle's outline
// both ways round and keeps the shorter trace. The unit itself says which cells it may enter.
#pragma once

#include <array>

#include "world/entities/outcomes.h"
#include "world/geometry.h"

class MobileUnit;

struct CellPath {
    // What a unit asks for, the end marker included.
    static constexpr int UsualLength = 200;

    CellNumber Start = 0;
    int Cost = 0;    // 0 means that there is no usable path
    int Length = 0;  // of a finished path, its steps and the None that ends them

    // Has room for the longest trace round an obstacle.
    std::array<CompassDirection, 304> Steps{};
};

// A unit's answers about cells, each asked for once: searches come by the same cells again and again. It
// holds only while nothing in the world changes. No unit minds from which side it enters.
class CellEntries {
public:
    explicit CellEntries(const MobileUnit& unit) : Unit(unit) {}

    EntryResult At(CellNumber cell) const;

    const MobileUnit& Unit;

private:
    mutable std::array<uint8_t, MapCellCount> answers_{};  // each plus one; 0 until it is asked for
};

// Cells whose answer is worse than `worstAccepted` count as impassable. A path that stops short of the
// destination is a normal result.
CellPath SearchPath(const CellEntries& entries, CellNumber destination, int maxLength,
                    EntryResult worstAccepted);

// Drops steps that double back, merges corners into diagonals, and counts cost and length anew.
int OptimizePath(const CellEntries& entries, CellPath& path, EntryResult worstAccepted);

// One of the eight compass facings.
Facing CellDirection(CellNumber from, CellNumber to);

// The first free cell on the rings round `centre`, on the side that faces `from`; else NoCell.
CellNumber FindFreeCellFacing(const MobileUnit& unit, CellNumber from, CellNumber centre, int firstRing,
                              int endRing);
