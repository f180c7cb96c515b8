// Lifting the shroud for the local player, and the edges that it leaves.
#include "world/entities/combat_object.h"
#include "world/map/cell_map.h"

namespace {

constexpr int LongestSight = 10;

// The steps to all cells within the longest sight, ring by ring, and each ring in reading order.
struct SightTable {
    std::array<int16_t, 309> Offsets{};
    std::array<int, LongestSight + 2> RingStart{};

    constexpr SightTable() {
        int count = 0;
        for (int ring = 0; ring <= LongestSight; ++ring) {
            for (int dy = -ring; dy <= ring; ++dy) {
                for (int dx = -ring; dx <= ring; ++dx) {
                    if (SpanDistance(dx, dy) == ring) Offsets[count++] = CellAt(dx, dy);
                }
            }
            RingStart[ring + 1] = count;
        }
    }

    CellOffsets Rings(int first, int last) const {
        return {Offsets.begin() + RingStart[first], Offsets.begin() + RingStart[last + 1]};
    }
};

constexpr SightTable Sight;
static_assert(Sight.RingStart.back() == std::ssize(Sight.Offsets));

// In place of a frame.
constexpr int NoEdge = -1;
constexpr int NoShape = -2;  // no picture fits, so the cell is revealed instead

// By which of four neighbours are revealed, clockwise: from the north, and from the north-east.
using EdgeFrames = std::array<int, 16>;
// clang-format off
constexpr EdgeFrames FramesBySides = {
    NoEdge,  0,       1,       2,
    3,       NoShape, 4,       NoShape,
    5,       6,       NoShape, NoShape,
    7,       NoShape, NoShape, NoShape};
constexpr EdgeFrames FramesByCorners = {
    NoEdge,  8,       9,       NoShape,
    10,      NoShape, NoShape, NoShape,
    11,      NoShape, NoShape, NoShape,
    NoShape, NoShape, NoShape, NoShape};
// clang-format on

size_t RevealedNeighbours(CellMap& map, CellNumber cell, CompassDirection first) {
    size_t mask = 0;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const MapCell* neighbour = map.Find(NeighbourCell(cell, Turned(first, 2 * quarter)));
        if (neighbour && neighbour->Revealed) mask |= size_t{1} << quarter;
    }
    return mask;
}

int EdgeOf(CellMap& map, CellNumber cell) {
    if (!IsCellOnMap(cell) || RowOf(cell) == 0) return NoEdge;
    const int bySides = FramesBySides[RevealedNeighbours(map, cell, CompassDirection::North)];
    if (bySides != NoEdge) return bySides;
    return FramesByCorners[RevealedNeighbours(map, cell, CompassDirection::NorthEast)];
}

}  // namespace

void CellMap::RevealAround(bool incremental, int radius, CellNumber cell) {
    if (!InMapWindow(cell) || radius <= 0 || radius > LongestSight) return;

    const int firstRing = incremental ? radius - 1 : 0;
    for (const int16_t offset : Sight.Rings(firstRing, radius)) {
        const CellNumber target = OffsetCell(cell, offset);

        // A step across the map's side comes out far away, on the other side.
        if (!IsCellOnMap(target) || CellDistance(cell, target) > radius) continue;
        if (!cells_[target].Revealed) RevealCell(target, LocalHouse);
    }
}

bool CellMap::RevealCell(CellNumber cell, PlayerHouse* house) {
    MapCell* revealed = Find(cell);
    if (house != LocalHouse || !revealed || revealed->Revealed) return false;
    revealed->Revealed = revealed->Seen = true;
    revealed->Redraw();

    for (const CompassDirection direction : AllOf<CompassDirection>) {
        MapCell& neighbour = revealed->Adjacent(direction);
        if (neighbour.Revealed) continue;
        const int edge = EdgeOf(*this, neighbour.Number());
        if (edge == NoShape) {
            RevealCell(neighbour.Number(), house);
        } else if (edge != NoEdge) {
            neighbour.Seen = true;
            neighbour.Redraw();
        }
    }

    if (CombatObject* object = revealed->NearestObjectTo()) object->RevealTo(house);
    return true;
}

std::optional<int> CellMap::ShroudEdgeFrame(CellNumber cell) {
    const int edge = EdgeOf(*this, cell);
    return edge >= 0 ? std::optional(edge) : std::nullopt;
}
