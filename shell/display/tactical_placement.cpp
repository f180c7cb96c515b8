// The outline of a building that the player is placing, and the repair and sell modes.
#include "graphics/mouse.h"
#include "shell/display/tactical_display.h"
#include "simulation/houses/player_house.h"
#include "simulation/structures/structure.h"
#include "world/selection.h"

namespace {

struct Extent {
    int Columns = 1;
    int Rows = 1;
};

// The width comes from the remainders by MapSide and the height from the quotients, each as
// largest minus smallest plus one. Offsets 0, 1, MapSide and MapSide + 1 span columns 0 to 1 and
// rows 0 to 1, so the extent is 2 by 2. An empty outline counts as a single cell, which keeps the
// halving done by the callers harmless.
Extent ExtentOf(CellOffsets outline) {
    if (outline.empty()) return {};
    const auto span = [&](auto part) {
        const auto [least, most] = std::ranges::minmax(outline, {}, part);
        return part(most) - part(least) + 1;
    };
    return {span([](int offset) { return offset % MapSide; }),
            span([](int offset) { return offset / MapSide; })};
}

// The cell's own record and the building on it are separate grounds: a cell that another house
// owns still counts when this house's building stands there.
bool IsTerritoryOf(HouseId house, MapCell& cell) {
    const Structure* building = As<Structure>(cell.NearestObjectTo());
    return cell.Owner == house || (building && building->OwningHouse() == house);
}

}  // namespace

// The pending kind and the house have to be set before the cursor moves, because
// MovePlacementCursor judges the new cell with them.
void TacticalDisplay::StartPlacement(MapEntity& building, HouseId house, CellNumber cell) {
    pendingObject_ = &building;
    pendingKind_ = &building.Kind();
    placingHouse_ = house;
    SetPlacementCursor(pendingKind_->OccupiedCells(true));
    MovePlacementCursor(cell);

    // The cursor may have stood there already, and still hold the last building's verdict.
    placementLegal_ = IsPlacementLegal(pendingKind_);
}

void TacticalDisplay::ClearPlacement() {
    // The outline goes while pendingObject_ is still set, so that MarkOutline also flags the cells
    // which the object covers.
    SetPlacementCursor({});
    pendingObject_ = nullptr;
    pendingKind_ = nullptr;
    placingHouse_ = HouseId::None;
}

// Works on the present outline_ and cursorCell_. Whoever changes either must unmark first and mark
// again afterwards, or the old cells keep UnderPlacement set.
void TacticalDisplay::MarkOutline(bool on) {
    if (outline_.empty() || cursorCell_ == NoCell) return;
    for (const int16_t offset : outline_) {
        const CellNumber cell = OffsetCell(OutlineOrigin(), offset);
        if (!InMapWindow(cell)) continue;
        (*this)[cell].Redraw();
        (*this)[cell].UnderPlacement = on;
    }
    if (pendingObject_) TacticalDisplay::FlagCellsForRedraw(OutlineOrigin(), pendingObject_->CoveredCells());
}

void TacticalDisplay::SetPlacementCursor(CellOffsets outline) {
    MarkOutline(false);
    outline_.assign(outline.begin(), outline.end());
    const Extent extent = ExtentOf(outline_);
    // Half the extent, rounded down: an outline of 3 columns and 2 rows gets an offset of one
    // column left and one row up.
    cursorOffset_ = CellAt(-(extent.Columns / 2), -(extent.Rows / 2));
    MarkOutline(true);
}

// Returns the cell where the cursor stood before. NoCell asks for the cell under the mouse and, if
// there is none and an outline is up, for the top left cell of the view.
CellNumber TacticalDisplay::MovePlacementCursor(CellNumber cell) {
    if (cell == NoCell) cell = CellAtPixel(MouseX(), MouseY());
    if (outline_.empty()) return std::exchange(cursorCell_, cell);

    // All of the outline stays in the view.
    const auto held = [](int middle, int size, int first, int room) {
        // With first 10, room 20 and size 3, a middle of 29 would start at 28; the limit is 27, so
        // the cursor is held at 28 and the outline covers 27 to 29. An outline larger than the
        // view starts at the view's first cell.
        const int start = std::max(first, std::min(middle - size / 2, first + room - size));
        return std::min(start + size / 2, MapSide - 1);
    };
    const Extent extent = ExtentOf(outline_);
    const CellNumber first = position_.Cell();
    if (cell == NoCell) cell = first;
    cell = CellAt(held(ColumnOf(cell), extent.Columns, ColumnOf(first), ViewColumns()),
                  held(RowOf(cell), extent.Rows, RowOf(first), ViewRows()));
    if (cell == cursorCell_) return cell;

    MarkOutline(false);
    const CellNumber former = std::exchange(cursorCell_, cell);
    MarkOutline(true);
    placementLegal_ = IsPlacementLegal(pendingKind_);
    return former;
}

// Only whether it adjoins the house's territory. The house tests the ground when it places the building.
bool TacticalDisplay::IsPlacementLegal(const EntityKind* kind) {
    // Anything but a structure needs no territory, and without an outline there is nothing to
    // test.
    if (!kind || outline_.empty() || kind->ClassIdOf() != ClassId::StructureKind) return true;
    for (const int16_t offset : outline_) {
        const CellNumber cell = OffsetCell(OutlineOrigin(), offset);
        if (!InMapWindow(cell)) return false;
        for (const CompassDirection direction : AllOf<CompassDirection>) {
            if (IsTerritoryOf(placingHouse_, (*this)[cell].Adjacent(direction))) return true;
        }
    }
    return false;
}

void TacticalDisplay::SetRepairMode(Switch mode) {
    SwitchMode(repairMode_, sellMode_, mode);
}

void TacticalDisplay::SetSellMode(Switch mode) {
    SwitchMode(sellMode_, repairMode_, mode);
}

// The first flag is the one to change, the second its rival, so the two modes are never on
// together. A request that changes nothing, or comes during a placement, is ignored.
void TacticalDisplay::SwitchMode(bool& mode, bool& otherMode, Switch request) {
    const bool wanted = request == Switch::Toggle ? !mode : request == Switch::On;
    if (wanted == mode || pendingKind_) return;

    otherMode = false;
    // Without a building of the local house there is nothing to repair or sell, so a request to
    // switch on then leaves both modes off.
    mode = wanted && LocalHouse && !LocalHouse->Buildings.Owned.IsEmpty();
    if (mode) {
        DeselectAll();
    } else {
        PopCursor();
    }
}
