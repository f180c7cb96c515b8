/*
 * Gives the houses of a multiplayer battle their first units. CreateStartingForces puts the start
 * waypoints in order, then goes through the seats: each house takes a start cell, may get a
 * headquarters vehicle there, and then receives its vehicles and infantry around it. PlaceNearCell
 * searches outwards for room, and a unit that finds none is destroyed. Random draws run through
 * nearly every step, so changing the order of the calls changes the whole layout.
 */
#include <algorithm>
#include <climits>
#include <vector>

#include "core/random.h"
#include "simulation/houses/player_house.h"
#include "simulation/scenario/multiplayer_game.h"
#include "simulation/scenario/scenario.h"
#include "simulation/units/ground_vehicle.h"
#include "simulation/units/infantry.h"
#include "world/options.h"

namespace {

template <class Id> struct StartingForce {
    struct Group {
        int Count;
        Id Kind;
    };

    int BuildLevel;
    Group First;  // for the first side
    Group Second;
};

// The rows must stay in rising order of BuildLevel, because CreateGroups stops counting at the
// first one that is too high.
constexpr StartingForce<VehicleId> StartingVehicleTable[] = {
    {.BuildLevel = 0, .First = {1, VehicleId::Mtnk}, .Second = {2, VehicleId::Ltnk}},
    {.BuildLevel = 2, .First = {1, VehicleId::Jeep}, .Second = {1, VehicleId::Bggy}},
    {.BuildLevel = 3, .First = {1, VehicleId::Msam}, .Second = {1, VehicleId::Arty}},
    {.BuildLevel = 4, .First = {1, VehicleId::Apc}, .Second = {2, VehicleId::Bggy}},
    {.BuildLevel = 5, .First = {1, VehicleId::Jeep}, .Second = {1, VehicleId::Bike}},
    {.BuildLevel = 5, .First = {2, VehicleId::Jeep}, .Second = {1, VehicleId::Ftnk}},
    {.BuildLevel = 6, .First = {1, VehicleId::Mlrs}, .Second = {1, VehicleId::Mlrs}},
    {.BuildLevel = 7, .First = {1, VehicleId::Htnk}, .Second = {2, VehicleId::Stnk}},
};

constexpr StartingForce<InfantryId> StartingInfantryTable[] = {
    {.BuildLevel = 0, .First = {1, InfantryId::E1}, .Second = {1, InfantryId::E1}},
    {.BuildLevel = 1, .First = {1, InfantryId::E2}, .Second = {1, InfantryId::E3}},
    {.BuildLevel = 3, .First = {1, InfantryId::E3}, .Second = {1, InfantryId::E3}},
    {.BuildLevel = 5, .First = {1, InfantryId::E3}, .Second = {1, InfantryId::E4}},
    {.BuildLevel = 7, .First = {1, InfantryId::Zevo}, .Second = {1, InfantryId::Zevo}},
};

constexpr int StartWaypointCount = 26;
constexpr int StartCellDraws = 201;
constexpr int GroupSpread = 4;  // cells
constexpr int FarthestPlacement = 31;

// The computer houses together get about this many players' worth of units.
constexpr int ComputerShares = 3;

CellNumber CellInDirection(CellNumber cell, CompassDirection direction, int distance) {
    // Both tables run clockwise from straight up. Diagonals move the full distance both ways, so
    // the eight points lie on a square: at distance 3, entry 3 is three columns right and three
    // rows down.
    constexpr int ColumnSteps[] = {0, 1, 1, 1, 0, -1, -1, -1};
    constexpr int RowSteps[] = {-1, -1, 0, 1, 1, 1, 0, -1};
    const MapWindow& window = WorldMap.Window();
    const int column = ColumnOf(cell) + ColumnSteps[ToInt(direction)] * distance;
    const int row = RowOf(cell) + RowSteps[ToInt(direction)] * distance;
    // Near the edge of the window several directions can end on the same cell.
    return CellAt(std::clamp(column, window.X, window.EndX() - 1),
                  std::clamp(row, window.Y, window.EndY() - 1));
}

int RandomPlaceNear(int place, int distance, int first, int last) {
    const int step = RandomInSpan(0, distance);
    // Only the bound on the side of the step is checked, so `place` must itself lie between first
    // and last. From 10, a step of 3 downwards with a first of 8 gives 8, not 7.
    return TossCoin() ? std::max(place - step, first) : std::min(place + step, last);
}

CellNumber RandomCellNear(CellNumber cell, int distance) {
    const MapWindow& window = WorldMap.Window();
    const int column = RandomPlaceNear(ColumnOf(cell), distance, window.X, window.EndX() - 1);
    const int row = RandomPlaceNear(RowOf(cell), distance, window.Y, window.EndY() - 1);
    return CellAt(column, row);
}

// Only soldiers share a cell.
bool TryCell(CombatObject& object, CellNumber cell) {
    const CombatObject* there = WorldMap[cell].NearestObjectTo();
    const bool hasRoom = !there || (As<Infantry>(there) && As<Infantry>(&object));
    // PutOnMap may still refuse a cell that has room.
    return hasRoom && object.PutOnMap(CentreOfCell(cell));
}

bool TryRing(CombatObject& object, CellNumber centre, int distance) {
    // The random first direction keeps units from piling up on one side. Each ring gets up to 16
    // tries: eight exact points, then the same eight shifted by up to one cell.
    const auto first = static_cast<CompassDirection>(RandomInSpan(0, 7));
    for (const bool jitter : {false, true}) {
        for (const CompassDirection turn : AllOf<CompassDirection>) {
            CellNumber cell = CellInDirection(centre, Turned(first, ToInt(turn)), distance);
            if (jitter) cell = RandomCellNear(cell, 1);
            // The clamp or the shift can lead back to the centre, which PlaceNearCell has already
            // dealt with.
            if (cell != centre && TryCell(object, cell)) return true;
        }
    }
    return false;
}

// The candidate that lies farthest from all that are chosen; the later one of equals.
size_t FarthestCandidate(const std::vector<CellNumber>& chosen, const std::vector<CellNumber>& candidates) {
    size_t farthest = 0;
    int record = 0;
    for (size_t i = 0; i < candidates.size(); ++i) {
        int nearest = INT_MAX;
        // A candidate counts by its nearest chosen cell: distances of 5 and 20 make 5, so one with
        // 9 and 12 beats it.
        for (const CellNumber cell : chosen) nearest = std::min(nearest, CellDistance(candidates[i], cell));
        if (nearest < record) continue;
        record = nearest;
        farthest = i;
    }
    return farthest;
}

// The start waypoints, so ordered that the first few lie far apart.
std::vector<CellNumber> SpreadStartCells() {
    std::vector<CellNumber> candidates;
    std::copy_if(WaypointTable.begin(), WaypointTable.begin() + StartWaypointCount,
                 std::back_inserter(candidates), [](CellNumber cell) { return cell != NoCell; });

    std::vector<CellNumber> chosen;
    while (!candidates.empty()) {
        // The first cell is drawn at random, as there is nothing yet to be far from.
        const size_t next = chosen.empty() ? RandomInSpan(0, static_cast<int>(candidates.size()) - 1)
                                           : FarthestCandidate(chosen, candidates);
        chosen.push_back(candidates[next]);
        candidates.erase(candidates.begin() + static_cast<ptrdiff_t>(next));
    }
    return chosen;
}

// Strikes the cell from the list. A map with too few start cells leaves some houses to chance.
CellNumber TakeStartCell(std::vector<CellNumber>& startCells) {
    for (int draw = 0; draw < StartCellDraws; ++draw) {
        // Draws among as many entries as there are houses, so with 4 houses and 10 cells only the
        // first four, widely spread ones are used. Taken cells become NoCell instead of being
        // erased, so the others keep their places.
        const size_t pick = RandomInSpan(0, MultiplayerHouseCount - 1);
        if (pick < startCells.size() && startCells[pick] != NoCell)
            return std::exchange(startCells[pick], NoCell);
    }
    for (;;) {
        // Any cell inside the window will do here; finding room around it is left to the placing.
        const int cell = RandomInSpan(0, MapCellCount - 1);
        if (WorldMap.InMapWindow(cell)) return static_cast<CellNumber>(cell);
    }
}

void CreateHeadquarters(PlayerHouse& house, CellNumber start) {
    // With bases, a human house gets an Mcv. An Mhq goes only to a house without one, and only in
    // capture the flag.
    const bool buildsBase = MultiplayerBases && house.Human;
    const bool hasFlag = SpecialOptions.Has(Special::CaptureTheFlag);
    if (!buildsBase && !hasFlag) return;

    GroundVehicle* vehicle =
        GroundVehiclePool.Allocate(buildsBase ? VehicleId::Mcv : VehicleId::Mhq, house.Id());
    if (!vehicle) return;
    // Without bases the vehicle must fit on the start cell itself; with them the search may spread
    // out from it.
    if (!vehicle->PutOnMap(CentreOfCell(start)) && !(MultiplayerBases && PlaceNearCell(*vehicle, start))) {
        return vehicle->Destroy();
    }
    house.FlagLocation = TargetRef::None;
    house.FlagHomeCell = 0;
    if (buildsBase && hasFlag) house.GiveFlagTo(true, vehicle);
}

void PlaceStartingUnit(MobileUnit* unit, CellNumber near) {
    // Null when the pool had no unit to give; the group simply ends up smaller.
    if (!unit) return;
    if (!PlaceNearCell(*unit, near)) return unit->Destroy();
    if (!unit->Owner->Human) unit->ForceMission(MissionId::TimedHunt);
}

struct Muster {
    PlayerHouse& House;
    CellNumber Start;
    int Multiplier;
};

// The rows that the build level allows get the repeats one at a time, in turn.
template <class Unit, class Id, size_t Rows>
void CreateGroups(IndexedObjectPool<Unit>& pool, const StartingForce<Id> (&table)[Rows], int repeats,
                  const Muster& muster) {
    // Starts at 1, as the first row is open at any level. At level 3 the vehicle table gives three
    // rows, those for 0, 2 and 3.
    int rows = 1;
    while (rows < static_cast<int>(Rows) && table[rows].BuildLevel <= ScenarioBuildLevel) ++rows;

    for (int row = 0; row < rows; ++row) {
        const auto& group = muster.House.Side == HouseId::GoodGuy ? table[row].First : table[row].Second;
        // The remainder goes to the earliest rows: 8 repeats over 3 rows make 3, 3 and 2.
        const int share = repeats / rows + (row < repeats % rows ? 1 : 0);
        // Drawn once for a row, so that its units gather around one spot.
        const CellNumber near = RandomCellNear(muster.Start, GroupSpread);
        for (int i = 0; i < share * muster.Multiplier * group.Count; ++i) {
            PlaceStartingUnit(pool.Allocate(group.Kind, muster.House.Id()), near);
        }
    }
}

int MultiplierOf(const PlayerHouse& house) {
    if (house.Human || !MultiplayerBases) return 1;
    // A single computer house gets 3. Two get 1 each, since 3 / 2 is cut to 1, and the outer limit
    // keeps four from getting 0. The inner one prevents a division by zero.
    return std::max(ComputerShares / std::max(MultiplayerHouseCount - PlayerCount, 1), 1);
}

}  // namespace

bool PlaceNearCell(CombatObject& object, CellNumber cell) {
    if (WorldMap.InMapWindow(cell) && TryCell(object, cell)) return true;
    // Only points on each ring are tried, not all its cells, so false does not prove that the map
    // is full.
    for (int distance = 1; distance <= FarthestPlacement; ++distance) {
        if (TryRing(object, cell, distance)) return true;
    }
    return false;
}

void CreateStartingForces() {
    // Rounded down, and the infantry gets the rest, so nothing is lost: 10 units make 6 vehicles
    // and 4 infantry repeats.
    const int vehicles = MultiplayerUnitCount * 2 / 3;
    std::vector<CellNumber> startCells = SpreadStartCells();

    for (int seat = 0; seat < MultiplayerHouseCount; ++seat) {
        PlayerHouse* house = PlayerHouseById(HouseOfSeat(seat));
        // A removed computer house is skipped before it can use up a start cell.
        if (!house) continue;
        const Muster muster{
            .House = *house, .Start = TakeStartCell(startCells), .Multiplier = MultiplierOf(*house)};
        CreateHeadquarters(*house, muster.Start);
        house->MaxUnit = MultiplayerUnitCount * muster.Multiplier;
        CreateGroups(GroundVehiclePool, StartingVehicleTable, vehicles, muster);
        CreateGroups(InfantryPool, StartingInfantryTable, MultiplayerUnitCount - vehicles, muster);
    }
}
