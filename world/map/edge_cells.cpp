// Where reinforcements enter the map.
#include <algorithm>
#include <vector>

#include "core/names.h"
#include "core/random.h"
#include "simulation/houses/player_house.h"
#include "world/map/cell_map.h"
#include "world/needs.h"

namespace {

constexpr EnumArray<SourceEdge, std::string_view> SourceEdgeNames = {{"North", "East", "South", "West",
                                                                      "Shipping", "Beach", "Air", "Visible",
                                                                      "EnemyBase", "HomeBase", "Ocean"}};

// Cell 0 doubles as the failure value, so the map's first cell cannot be reported as an entry.
// NoCell is different: it asks FindEdgeCell for another draw.
constexpr CellNumber Nowhere = 0;
constexpr int MostTries = 1000;
constexpr int FarthestLandingShift = 6;  // cells

// A window may touch the map's rim, and then has no border on that side.
MapCell* FindCell(int column, int row) {
    // Without the column test, column -1 of row 3 would turn into the last cell of row 2.
    return column >= 0 && column < MapSide ? WorldMap.Find(row * MapSide + column) : nullptr;
}

CellNumber CellOrNowhere(int column, int row) {
    return FindCell(column, row) ? CellAt(column, row) : Nowhere;
}

// Counts combat objects only, as NearestObjectTo passes over the others; a terrain feature does
// not make a cell taken.
bool IsTaken(CellNumber cell) {
    return WorldMap[cell].NearestObjectTo() != nullptr;
}

bool IsWater(int column, int row) {
    const MapCell* cell = FindCell(column, row);
    return cell && cell->Land() == LandClass::Water;
}

// The cell just outside the window that lies `along` cells from that side's western or northern end.
MapCell* BorderCell(CompassDirection side, int along) {
    const MapWindow& window = WorldMap.Window();
    switch (side) {
        case CompassDirection::North: return FindCell(window.X + along, window.Y - 1);
        case CompassDirection::East: return FindCell(window.EndX(), window.Y + along);
        case CompassDirection::South: return FindCell(window.X + along, window.EndY());
        default: return FindCell(window.X - 1, window.Y + along);
    }
}

// Walks the whole side once from a random start, wrapping at the end: with a length of 10 and a
// start of 10 it looks at 0, 1 and so on up to 9. The border cell and the one inside it must both
// be clear, so that the arrival can move on into the window.
CellNumber ClearBorderCell(CompassDirection side, int length) {
    const CompassDirection inward = Turned(side, AboutTurn);
    const int start = RandomInSpan(1, length);
    for (int i = 0; i < length; ++i) {
        MapCell* cell = BorderCell(side, (start + i) % length);
        if (cell && cell->IsClearToPlace() && cell->Adjacent(inward).IsClearToPlace()) return cell->Number();
    }
    return Nowhere;
}

// Picks the northernmost row that is water across the whole window and answers with the cell just
// beyond its eastern end.
CellNumber ShippingLane(const MapWindow& window) {
    for (int row = window.Y; row < window.EndY(); ++row) {
        int column = window.X;
        while (column < window.EndX() && IsWater(column, row)) ++column;
        if (column == window.EndX()) return CellOrNowhere(column, row);
    }
    return Nowhere;
}

// Troops need the cell and the two behind it to themselves.
bool CanLandAt(int column, int row) {
    // The cell itself must be on the map, which LandingPlaces ensures by moving up only from water
    // cells. The two behind it may lie off the map and then do not count against the landing.
    const LandClass land = FindCell(column, row)->Land();
    if (land != LandClass::Shore && land != LandClass::Open && land != LandClass::Paved) return false;
    for (const int inland : {0, 1, 2}) {
        MapCell* cell = FindCell(column, row - inland);
        if (cell && (cell->NearestObjectTo() || cell->FindTerrainObject())) return false;
    }
    return true;
}

// Where a craft that sails north from the southern sea can land, from west to east.
std::vector<CellNumber> LandingPlaces(const MapWindow& window) {
    std::vector<CellNumber> places;
    for (int column = window.X; column < window.EndX(); ++column) {
        int row = window.EndY();
        if (!IsWater(column, row) || !IsWater(column, row - 1)) continue;
        while (row > window.Y && IsWater(column, row) && !IsTaken(CellAt(column, row))) --row;
        // If a column is water from row 40, just below the window, up to row 31, the craft stops
        // at row 30, and rows 30, 29 and 28 are examined. A craft halted while still on water, by
        // an object or the window's top, is turned down by the land class.
        if (CanLandAt(column, row)) places.push_back(CellAt(column, row));
    }
    return places;
}

// Needs at least one place. Eight places give index 6; three would give 3, which the upper bound
// brings back to 2.
CellNumber ThreeQuartersAlong(const std::vector<CellNumber>& places) {
    return places[std::min(places.size() - places.size() / 4, places.size() - 1)];
}

CellNumber LandingBeach(const MapWindow& window) {
    const std::vector<CellNumber> places = LandingPlaces(window);
    if (places.empty()) return Nowhere;

    std::vector<CellNumber> roomy;
    for (size_t i = 1; i + 1 < places.size(); ++i) {
        // The columns rise strictly, so a difference of 2 means that both neighbouring columns can
        // be landed on too. Of columns 10, 11, 12 and 14, only 11 is roomy.
        if (ColumnOf(places[i + 1]) - ColumnOf(places[i - 1]) == 2) roomy.push_back(places[i]);
    }
    const CellNumber beach = ThreeQuartersAlong(roomy.empty() ? places : roomy);
    return WorldMap.CurrentTheater() == Theater::Desert ? NeighbourCell(beach, CompassDirection::South)
                                                        : beach;
}

// Each machine of a linked game has its own view, so there the window stands in for it.
ViewCells SharedView() {
    if (!IsMultiplayer()) return CellsOfView();
    const MapWindow& window = WorldMap.Window();
    return {.TopLeft = window.TopLeft(), .Columns = window.Width, .Rows = window.Height};
}

// Starts from the waypoint, or without one from the view's top left cell, and scatters ever
// farther from it when it is taken.
CellNumber LandingZone() {
    const CellNumber waypoint = WaypointTable[ReinforcementWaypoint];
    const CellNumber wanted = waypoint > 0 ? waypoint : SharedView().TopLeft;
    if (!IsCellOnMap(wanted)) return Nowhere;
    if (!IsTaken(wanted)) return wanted;

    for (int shift = 1; shift <= FarthestLandingShift; ++shift) {
        const CellNumber cell = CoordScatter(true, shift * CellUnits, CentreOfCell(wanted)).Cell();
        if (WorldMap.InMapWindow(cell) && !IsTaken(cell)) return cell;
    }
    // This cell is still taken, so FindEdgeCell turns it down and calls again for a new
    // scattering.
    return wanted;
}

// NoCell when the draw must be repeated.
CellNumber RandomCellInView(HouseId house) {
    const ViewCells view = SharedView();
    const int row = RowOf(view.TopLeft) + RandomInSpan(0, view.Rows - 1);
    const int column = ColumnOf(view.TopLeft) + RandomInSpan(0, view.Columns - 1);
    if (!FindCell(column, row)) return NoCell;

    const bool forPlayer = LocalHouse && LocalHouse->Id() == house;
    return forPlayer && !WorldMap.InMapWindow(CellAt(column, row)) ? NoCell : CellAt(column, row);
}

CellNumber ProposeCell(SourceEdge edge, HouseId house) {
    const MapWindow& window = WorldMap.Window();
    switch (edge) {
        case SourceEdge::North: return ClearBorderCell(CompassDirection::North, window.Width);
        case SourceEdge::East: return ClearBorderCell(CompassDirection::East, window.Height);
        case SourceEdge::South: return ClearBorderCell(CompassDirection::South, window.Width);
        case SourceEdge::West: return ClearBorderCell(CompassDirection::West, window.Height);
        case SourceEdge::Air: return LandingZone();
        case SourceEdge::Visible: return RandomCellInView(house);
        case SourceEdge::Ocean:
            // The row just south of the window, leaving out its last column.
            return CellOrNowhere(window.X + RandomInSpan(0, window.Width - 2), window.EndY());
        // An edge with no case here ends the search in FindEdgeCell at the first try.
        default: return Nowhere;
    }
}

}  // namespace

SourceEdge SourceEdgeFromName(std::string_view name) {
    return FromName(SourceEdgeNames, name);
}

CellNumber CellMap::FindEdgeCell(SourceEdge edge, HouseId house) {
    // This edge and the next are worked out without chance, so trying again would bring the same
    // answer.
    if (edge == SourceEdge::Shipping) return ShippingLane(window_);
    if (edge == SourceEdge::Beach) return LandingBeach(window_);

    for (int tries = 0; tries < MostTries; ++tries) {
        const CellNumber cell = ProposeCell(edge, house);
        // NoCell has to be ruled out before IsTaken uses the number as an index.
        if (cell == Nowhere || (cell != NoCell && !IsTaken(cell))) return cell;
    }
    return Nowhere;
}
