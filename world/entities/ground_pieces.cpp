/*
 * Writes templates, overlays and smudges into the map's cells. A stamping function checks the
 * kind, takes a piece from its pool and calls Stamp, whose PutOnMap reaches the piece's own
 * FlagFootprint, and that is where the cells change. Each override asks the base FlagFootprint
 * before it touches a cell, because the base refuses a piece that is off the map or already
 * marked. A piece that was put down frees itself, and what stays behind lies in the cells alone.
 */
#include "world/entities/ground_pieces.h"

#include <algorithm>

#include "core/random.h"
#include "world/map/cell_map.h"
#include "world/options.h"
#include "world/saved_record.h"

namespace {

constexpr int LargestCrater = 4;

// Clear1 is stored as None with icon 0, so cleared ground has a single form: Clear1 with icon 7
// also gives None and 0.
void SetTile(MapCell& cell, TileSetId kind, int icon) {
    const bool clear = kind == TileSetId::Clear1;
    cell.Template = clear ? TileSetId::None : kind;
    cell.Icon = static_cast<uint8_t>(clear ? 0 : icon);
}

// A second layer gives the road its other picture. Neither changes the land.
void LayRoad(MapCell& cell) {
    // Road over road with data 0 becomes data 1, without the placing test. Over data 1 neither
    // case holds, so a third layer changes nothing.
    const bool secondLayer = cell.Overlay == OverlayId::Road && cell.OverlayData == 0;
    if (!secondLayer && (cell.Overlay != OverlayId::None || !cell.IsClearToPlace())) return;
    cell.Overlay = OverlayId::Road;
    cell.OverlayData = secondLayer ? 1 : 0;
    cell.Redraw();
}

bool RaiseWall(MapCell& cell, OverlayId wall, HouseId owner) {
    if (!cell.IsClearToPlace() || cell.Overlay == OverlayId::Fpls) return false;
    cell.Overlay = wall;
    cell.OverlayData = 0;
    cell.Redraw();
    cell.UpdateWallConnections();
    // Without an owner the cell keeps the one it had.
    if (owner != HouseId::None) cell.Owner = owner;
    cell.RecomputeLand();
    return true;
}

// Concrete lies in pairs of columns.
void SpreadConcrete(MapCell& cell) {
    using enum CompassDirection;
    cell.Smudge = SmudgeId::None;
    cell.SmudgeData = 0;

    // Where none was laid, the two cells of a pair would ask each other for it without end.
    if (cell.Overlay != OverlayId::Conc) return;

    cell.JoinConcrete();
    // Column 4 pairs with 5 to its east, and 5 with 4 to its west. Stamping the partner runs this
    // function again from there, which ends because this cell already holds its concrete.
    const MapCell& partner = cell.Adjacent(ColumnOf(cell.Number()) % 2 == 0 ? East : West);
    if (partner.Overlay != OverlayId::Conc) StampOverlay(OverlayId::Conc, partner.Number());
    for (const CompassDirection side : {North, East, South, West}) cell.Adjacent(side).JoinConcrete();
}

bool IsBareGround(MapCell& cell) {
    return (cell.Overlay == OverlayId::None || cell.Overlay == OverlayId::Squish) &&
           !cell.FindTerrainObject() && LandTable[cell.Land()].Buildable;
}

void LayOnBareGround(MapCell& cell, const OverlayKind& kind) {
    if (kind.Crate) ++CrateCount;
    if (kind.Index != OverlayId::Squish && !SpecialOptions.Has(Special::CrushMarks)) {
        cell.Overlay = kind.Index;
        cell.OverlayData = 0;
    }
    cell.Redraw();
    if (kind.Land == LandClass::Xeronite) {
        cell.OverlayData = 1;
        cell.ResourceValue(false);
    }
    if (kind.Index == OverlayId::Conc) SpreadConcrete(cell);
}

// Only a wall can report a refusal. The other kinds return true even where the ground was not bare
// and nothing was laid, so true does not prove that the cell changed.
bool LayOverlay(MapCell& cell, const OverlayKind& kind, HouseId owner) {
    if (kind.Wall) return RaiseWall(cell, kind.Index, owner);
    if (kind.Index == OverlayId::Road) {
        LayRoad(cell);
        return true;
    }
    if (IsBareGround(cell)) LayOnBareGround(cell, kind);
    cell.RecomputeLand();
    return true;
}

// A crater's kind is decided by where in the cell the hit fell, whichever was asked for.
void ScarGround(MapCell& cell, const SmudgeKind& kind, Coordinate hit) {
    if (cell.Smudge == SmudgeId::None) {
        // The spot's number is added to the first crater's id, so spot 2 gives Cr1 + 2. The crater
        // ids must therefore follow each other in the order of the spots.
        const int crater = ToInt(SmudgeId::Cr1) + ToInt(MapCell::SpotOfCoord(hit));
        cell.Smudge = kind.Crater ? static_cast<SmudgeId>(crater) : kind.Index;
        cell.SmudgeData = 0;
    } else if (kind.Crater && SmudgeKinds[cell.Smudge].Crater) {
        // A further hit deepens the crater by one, from 3 to 4, and 4 stays 4. A scorch on a
        // crater, or a crater on a scorch, changes nothing.
        cell.SmudgeData = static_cast<uint8_t>(std::min(cell.SmudgeData + 1, LargestCrater));
    }
}

}  // namespace

// A piece that was put down has already freed itself inside PutOnMap. Destroy then finds it
// inactive and does nothing, so the call here matters for the pieces that were refused.
bool GroundPiece::Stamp(Coordinate where) {
    const bool placed = !where.IsOffMap() && PutOnMap(where);
    Destroy();
    return placed;
}

TileSetPiece::TileSetPiece(TileSetId kind) : kind_(&TileSetKinds[kind]) {}

void TileSetPiece::Destroy() {
    if (!Active) return;
    LiftFromMap();
    TileSetPiecePool.Free(*this);
}

TargetRef TileSetPiece::ToTargetRef() const {
    return MakeTargetRef(TargetKind::TileSetPiece, TileSetPiecePool.IndexOf(this));
}

bool TileSetPiece::FlagFootprint(Footprint mode) {
    if (kind_->ImageData().empty() || !MapEntity::FlagFootprint(mode)) return false;
    CoverCells(mode);
    if (mode == Footprint::PutDown) {
        // This must be set before Destroy, whose LiftFromMap comes back through FlagFootprint and
        // CoverCells with Lift, and would clear the tiles just laid.
        stamped_ = true;
        Destroy();
    }
    return true;
}

// A lift clears a cell only if it still shows this very template and icon, so a tile laid over it
// later is kept. Icons without a tile, or outside the map window, are passed over.
void TileSetPiece::CoverCells(Footprint mode) {
    for (int icon = 0; icon < kind_->IconCount(); ++icon) {
        const CellNumber number = OffsetCell(Coord.Cell(), kind_->CellOffsetOf(icon));
        if (!WorldMap.InMapWindow(number) || !kind_->HasTileAt(icon)) continue;

        MapCell& cell = WorldMap[number];
        if (mode == Footprint::PutDown) {
            SetTile(cell, kind_->Index, icon);
        } else if (mode == Footprint::Lift && !stamped_ && cell.Template == kind_->Index &&
                   cell.Icon == icon) {
            SetTile(cell, TileSetId::Clear1, 0);
        }
        cell.Redraw();
        cell.RecomputeLand();
    }
}

void TileSetPiece::Fields(SavedRecord& record) {
    MapEntity::Fields(record);
    record.Kind32(kind_, TileSetKindByIndex);
}

OverlayPiece::OverlayPiece(OverlayId kind, HouseId owner)
    : kind_(&OverlayKinds[kind]), placingHouse_(owner) {}

void OverlayPiece::Destroy() {
    if (!Active) return;
    LiftFromMap();
    OverlayPiecePool.Free(*this);
}

bool OverlayPiece::FlagFootprint(Footprint mode) {
    if (!MapEntity::FlagFootprint(mode) || mode != Footprint::PutDown) return false;

    // The piece goes first: concrete brings more concrete, which needs the pool's only slot.
    Destroy();
    // The arguments are read before LayOverlay begins, so a nested stamp that takes the same slot
    // cannot change them.
    return LayOverlay(WorldMap[Coord], *kind_, placingHouse_);
}

void OverlayPiece::Fields(SavedRecord& record) {
    MapEntity::Fields(record);
    record.Kind32(kind_, OverlayKindByIndex);
}

SmudgeMark::SmudgeMark(SmudgeId kind, HouseId owner) : kind_(&SmudgeKinds[kind]), placingHouse_(owner) {}

void SmudgeMark::Destroy() {
    if (!Active) return;
    LiftFromMap();
    SmudgeMarkPool.Free(*this);
}

bool SmudgeMark::FlagFootprint(Footprint mode) {
    if (!MapEntity::FlagFootprint(mode) || mode != Footprint::PutDown) return false;

    for (const int16_t offset : kind_->OccupiedCells()) {
        const CellNumber number = OffsetCell(Coord.Cell(), offset);
        if (!WorldMap.InMapWindow(number)) continue;

        MapCell& cell = WorldMap[number];
        if (kind_->Bib) {
            cell.Smudge = kind_->Index;
            // The data numbers the bib's cells row by row. With a width of 3, the cell one row
            // down and two columns along gets 1 * 3 + 2 = 5.
            cell.SmudgeData = static_cast<uint8_t>(RowOf(offset) * kind_->Width + ColumnOf(offset));
            cell.Owner = placingHouse_;
        } else if (cell.IsClearToPlace()) {
            ScarGround(cell, *kind_, Coord);
        }
        cell.Redraw();
    }
    Destroy();
    return true;
}

// Whatever smudge lies in these cells goes, not only this bib, and the cells lose their owner too.
void SmudgeMark::ClearFootprint(SmudgeId bib, CellNumber origin) {
    const SmudgeKind* kind = SmudgeKindByIndex(bib);
    if (!kind || !kind->Bib) return;

    for (const int16_t offset : kind->OccupiedCells()) {
        MapCell* cell = WorldMap.Find(origin + offset);
        if (!cell || cell->HasWall()) continue;
        cell->Smudge = SmudgeId::None;
        cell->SmudgeData = 0;
        cell->Owner = HouseId::None;
        cell->Redraw();
    }
}

void SmudgeMark::Fields(SavedRecord& record) {
    MapEntity::Fields(record);
    record.Kind32(kind_, SmudgeKindByIndex);
}

// The range is tested before Allocate, because the piece's constructor looks its kind up in a
// table by that id.
bool StampTemplate(TileSetId kind, CellNumber cell) {
    if (!IsInRange(kind) || !IsCellOnMap(cell)) return false;
    TileSetPiece* piece = TileSetPiecePool.Allocate(kind);
    return piece && piece->Stamp(CentreOfCell(cell));
}

bool StampOverlay(OverlayId kind, CellNumber cell, HouseId owner) {
    if (!IsInRange(kind) || !IsCellOnMap(cell)) return false;
    OverlayPiece* piece = OverlayPiecePool.Allocate(kind, owner);
    return piece && piece->Stamp(CentreOfCell(cell));
}

bool StampSmudge(SmudgeId kind, Coordinate where, HouseId owner) {
    if (!IsInRange(kind)) return false;
    SmudgeMark* mark = SmudgeMarkPool.Allocate(kind, owner);
    return mark && mark->Stamp(where);
}

void StampRandomScorch(Coordinate where) {
    StampSmudge(static_cast<SmudgeId>(RandomInSpan(ToInt(SmudgeId::Sc1), ToInt(SmudgeId::Sc6))), where);
}
