/*
 * Keeps the cells of the map and the playable window inside them, and enters objects into the
 * cells that they occupy or overlap, which is where picking by a point finds them. InitOnce has to
 * create the cells before they are subscripted. Marking and unmarking each work out the object's
 * cells afresh, so the two must agree on cell and shape. A saved record is read into copies and
 * taken over only when all of it is accepted.
 */
#include "world/map/cell_map.h"

#include <algorithm>

#include "core/archive.h"
#include "simulation/houses/player_house.h"
#include "simulation/teams/trigger.h"
#include "world/entities/combat_object.h"
#include "world/kinds/tile_set_kind.h"
#include "world/map/theater_data.h"
#include "world/saved_record.h"

Bytes PlacementIcons;
Bytes ShroudEdgeShapes;
std::array<Trigger*, MapCellCount> CellTriggerTable{};
// Zero is itself a cell, the top-left one, so the entries can't simply start zeroed.
std::array<CellNumber, 28> WaypointTable = [] {
    decltype(WaypointTable) unset{};
    unset.fill(NoCell);
    return unset;
}();
std::array<CellNumber, 4> ViewBookmarks{};

namespace {

constexpr int ZoneCells = 4;  // to a side

// Half of a cell's diagonal.
constexpr int PickingReach = 181;

// The cell under the point, then its sides, then its corners. The first of equally near objects wins.
constexpr int16_t PickingOrder[] = {0, -1, 1, -64, 64, 63, 65, -63, -65};

template <class Visit> void ForEachCell(CellMap& map, CellNumber origin, CellOffsets offsets, Visit visit) {
    for (const int16_t offset : offsets) {
        // Numbers off the map are passed over, so a footprint may reach beyond its top or bottom.
        if (MapCell* cell = map.Find(origin + offset)) visit(*cell);
    }
}

bool IsHiddenFromPlayer(MapEntity& object) {
    const CombatObject* combatant = AsCombatObject(&object);
    // Only a complete cloak hides, and never the player's own objects.
    return combatant && combatant->CloakState == Cloaking::Cloaked && !combatant->PlayerOwned;
}

// A field that can have only one value.
void Constant32(Record& record, int32_t value) {
    // A copy, because loading overwrites it with the record's number, which is then compared with
    // the expected one.
    int32_t stored = value;
    record.I32(stored);
    record.Require(stored == value);
}

bool IsGroundSound(const MapCell& cell) {
    if (cell.Template != TileSetId::None) {
        const TileSetKind* kind = TileSetKindByIndex(cell.Template);
        // Icons count from 0, so a template of 3 × 2 cells has 0 to 5.
        if (!kind || cell.Icon >= kind->IconCount()) return false;
        // The outline comes with the icon set, so it can be asked only once there is an image.
        if (!kind->Image.empty() && !kind->HasTileAt(cell.Icon)) return false;
    }
    return (cell.Overlay == OverlayId::None || IsInRange(cell.Overlay)) &&
           (cell.Smudge == SmudgeId::None || IsInRange(cell.Smudge)) && IsInRange(cell.Land());
}

bool IsObjectSound(const MapEntity* object) {
    if (!object) return true;
    // Looks one link ahead only; the objects further down the cell's chain aren't followed.
    const bool linksLive =
        (!object->NextInCell || object->NextInCell->Active) && (!object->Trigger || object->Trigger->Active);
    return object->Active && linksLive && !object->OffMap && IsCellOnMap(object->Coord.Cell());
}

}  // namespace

bool MapWindow::FitsMap() const {
    const auto fits = [](int start, int length) {
        // Subtracting instead of adding start and length keeps huge numbers from a damaged record
        // from overflowing. With 64 cells to a side, a start of 60 leaves room for a length of 4,
        // not 5.
        return start >= 0 && length > 0 && length <= MapSide - start;
    };
    return fits(X, Width) && fits(Y, Height);
}

int CellDistance(CellNumber a, CellNumber b) {
    return SpanDistance(ColumnOf(b) - ColumnOf(a), RowOf(b) - RowOf(a));
}

void CellMap::InitOnce() {
    ScreenRoot::InitOnce();
    CreateCells();
    PlacementIcons = CachedFileData("TRANS.ICN");
    ShroudEdgeShapes = CachedFileData("SHADOW.SHP");
    BuildFadeTables();
}

void CellMap::ResetForScenario() {
    ScreenRoot::ResetForScenario();
    ClearCells();
    resourceScan_ = {};
    for (SortedLayer& layer : RenderLayers) layer.DeleteAll();
}

void CellMap::LoadTheater(Theater theater) {
    ScreenRoot::LoadTheater(theater);
    theater_ = theater;
    SetTheater(theater);
}

void CellMap::Fields(SavedRecord& record) {
    // Only fills its place in the record; a loaded value is dropped.
    bool ownsCells = true;
    record.Unused(4);
    Constant32(record, MapCellCount);
    record.Bits32({&ownsCells});
    ScreenRoot::Fields(record);

    // A refused record must not leave a window or a theater behind that can't be used.
    MapWindow window = window_;
    for (int* field : {&window.X, &window.Y, &window.Width, &window.Height}) record.I32(*field);
    record.Require(window.FitsMap());
    record.Unused(4);
    for (const int size : {MapSide, MapSide, MapCellCount}) Constant32(record, size);
    ResourceScan scan = resourceScan_;
    scan.Fields(record);
    Theater theater = theater_;
    record.Enum8(theater);
    // Up to here only the base level has changed. Window, scan and theater are taken over together
    // or not at all.
    if (!record.Ok()) return;

    window_ = window;
    resourceScan_ = scan;
    theater_ = theater;
}

void CellMap::CreateCells() {
    // Emptied first, so that Resize builds every cell anew instead of keeping the old ones.
    DestroyCells();
    cells_.Resize(MapCellCount);
}

void CellMap::DestroyCells() {
    cells_.Clear();
}

void CellMap::ClearCells() {
    std::fill(cells_.begin(), cells_.end(), MapCell());
}

void CellMap::SetMapWindow(const MapWindow& window) {
    window_ = window;
}

bool CellMap::InMapWindow(int cell) const {
    if (!IsCellOnMap(cell)) return false;
    const int column = cell % MapSide;
    const int row = cell / MapSide;
    return column >= window_.X && column < window_.EndX() && row >= window_.Y && row < window_.EndY();
}

void CellMap::MarkObjectCells(MapEntity& object, CellNumber cell) {
    ForEachCell(*this, cell, object.OccupiedCells(), [&](MapCell& occupied) {
        occupied.AddOccupier(object);
        occupied.RecomputeLand();
        occupied.Redraw();
    });
    MarkObjectOverlap(object, cell);
}

// Needs the cell and the footprint with which the object was marked. If it has moved or changed
// shape in between, the old cells keep pointing to it.
void CellMap::UnmarkObjectCells(MapEntity& object, CellNumber cell) {
    ForEachCell(*this, cell, object.OccupiedCells(), [&](MapCell& occupied) {
        occupied.RemoveOccupier(object);
        occupied.RecomputeLand();
        occupied.Redraw();
    });
    UnmarkObjectOverlap(object, cell);
}

// Cells that are merely overlapped are redrawn, but their land isn't recomputed.
void CellMap::MarkObjectOverlap(MapEntity& object, CellNumber cell) {
    ForEachCell(*this, cell, object.CoveredCells(), [&](MapCell& covered) {
        covered.AddOverlapper(object);
        covered.Redraw();
    });
}

void CellMap::UnmarkObjectOverlap(MapEntity& object, CellNumber cell) {
    ForEachCell(*this, cell, object.CoveredCells(), [&](MapCell& covered) {
        covered.RemoveOverlapper(object);
        covered.Redraw();
    });
}

MapEntity* CellMap::NearestObject(Coordinate where) {
    MapEntity* nearest = nullptr;
    // One more than the reach, since a distance must be smaller to count: 181 is still picked, 182
    // isn't.
    int nearestDistance = PickingReach + 1;
    for (const int16_t offset : PickingOrder) {
        const CellNumber cell = OffsetCell(where.Cell(), offset);
        // Also guards the subscript below, as a neighbour of an edge cell may lie off the map.
        if (!InMapWindow(cell)) continue;
        for (MapEntity* object = cells_[cell].FirstOccupier(); object; object = object->NextInCell) {
            if (IsHiddenFromPlayer(*object)) continue;

            // A building can be picked by any of its cells.
            const bool isBuilding = object->ClassIdOf() == ClassId::Structure;
            // The midpoint of a large building could be out of reach from its outer cells.
            const Coordinate centre = isBuilding ? CentreOfCell(cell) : object->MidpointCoord();
            const int distance = CoordinateDistance(centre, where);
            if (distance >= nearestDistance) continue;
            nearest = object;
            nearestDistance = distance;
        }
    }
    return nearest;
}

Coordinate CellMap::ClosestFreeSpot(Coordinate near, bool forced) {
    return near.IsOffMap() ? CentreOfCell(0) : (*this)[near].FreeSpotCoord(forced, near);
}

int CellMap::ZoneOfCell(CellNumber cell) {
    // The added ones step over the border. Row 9, column 14 gives (2 + 1) * 18 + 3 + 1 = 58.
    return (RowOf(cell) / ZoneCells + 1) * ZoneSide + ColumnOf(cell) / ZoneCells + 1;
}

int CellMap::HouseZoneValue(HouseId house, CellNumber cell) {
    const PlayerHouse* asker = PlayerHouseById(house);
    // An unknown house or a cell off the map counts as no threat.
    if (!asker || !IsCellOnMap(cell)) return 0;
    const int threat = asker->RegionThreat[ZoneOfCell(cell)];

    // What has been seen differs from machine to machine, so it must not steer a linked game.
    return threat == 0 && !IsMultiplayer() && cells_[cell].Seen ? 1 : threat;
}

bool CellMap::ValidateCells() {
    // Stops at the first cell that fails, and mends nothing.
    return std::all_of(cells_.begin(), cells_.end(), [](MapCell& cell) {
        return IsGroundSound(cell) && IsObjectSound(cell.FirstOccupier()) &&
               std::all_of(cell.Overlappers.begin(), cell.Overlappers.end(), IsObjectSound);
    });
}
