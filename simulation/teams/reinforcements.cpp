/*
 * Brings units onto the map from outside it. DeliverReinforcement works in steps: MakeUpOf and
 * SourceOf choose the way in, Muster creates the units and loads passengers into the first
 * carrier, and Arrive hands the group to the routine for that way. Units still off the map
 * afterwards are discarded with their cargo. A kind with missions gets a team, made before the
 * units so that they can join it; without one the arrival routines give orders themselves.
 * LaunchReinforcementTeam feeds a temporary kind through the same path, while ReinforceAircraft
 * places its aircraft directly.
 */
#include "simulation/teams/reinforcements.h"

#include <algorithm>
#include <span>
#include <vector>

#include "media/speech.h"
#include "simulation/houses/player_house.h"
#include "simulation/structures/structure.h"
#include "simulation/teams/team.h"
#include "simulation/units/air_unit.h"
#include "simulation/units/ground_vehicle.h"

namespace {

// What a team kind is made of decides how it travels.
struct MakeUp {
    bool HasAircraft = false;
    bool ByLandingCraft = false;
    // Aircraft and transporters leave this true; a single entry of another sort clears it.
    bool CarriersOnly = true;
};

// The units that enter the map by themselves, with any others aboard.
struct Group {
    PlayerHouse& House;
    bool HasTeam;  // which then gives the orders
    std::vector<MobileUnit*> Units{};
    bool Silent = false;
};

MakeUp MakeUpOf(const TeamKind& kind) {
    MakeUp makeUp;
    for (const CombatKind* member : std::span(kind.MemberKinds).first(kind.MemberClassCount)) {
        if (member->ClassIdOf() == ClassId::AircraftKind) {
            makeUp.HasAircraft = true;
        } else if (member->Transporter) {
            makeUp.ByLandingCraft = member == &VehicleKinds[VehicleId::Lst];
        } else {
            makeUp.CarriersOnly = false;
        }
    }
    return makeUp;
}

// Earlier tests win: a kind with both an aircraft and a landing craft comes by air. The boat is
// looked for in the first entry alone, and what is left uses the house's own edge.
SourceEdge SourceOf(const TeamKind& kind, const MakeUp& makeUp, const PlayerHouse& house) {
    if (makeUp.HasAircraft) return SourceEdge::Air;
    if (makeUp.ByLandingCraft) return SourceEdge::Beach;
    return kind.MemberKinds[0] == &VehicleKinds[VehicleId::Boat] ? SourceEdge::Shipping : house.Edge;
}

// Relies on the four edges standing together in the enumeration. Air, Beach and the like must lie
// outside that range, or Arrive would send them over an edge.
bool IsMapEdge(SourceEdge edge) {
    return edge >= SourceEdge::North && edge <= SourceEdge::West;
}

MobileUnit* CreateUnit(const CombatKind& kind, PlayerHouse& house) {
    const SetupScope setup;
    return AsMobileUnit(kind.CreateObject(&house));
}

// Empties the hold before the unit itself goes, and does the same for a passenger that carries
// others. Each mobile unit leaves its team while it still exists.
void Discard(CombatObject& unit) {
    while (CombatObject* passenger = unit.Cargo.DetachFirst()) Discard(*passenger);
    if (MobileUnit* mobile = AsMobileUnit(&unit)) mobile->LeaveTeam();
    unit.Destroy();
}

Group Muster(const TeamKind& kind, const MakeUp& makeUp, PlayerHouse& house, Team* team) {
    std::vector<MobileUnit*> carriers;
    std::vector<MobileUnit*> passengers;
    for (int entry = 0; entry < kind.MemberClassCount; ++entry) {
        for (int made = 0; made < kind.MemberCounts[entry]; ++made) {
            MobileUnit* unit = CreateUnit(*kind.MemberKinds[entry], house);
            if (!unit) continue;
            // The landing craft stays out of the team. AddTeamMember refuses units off the map
            // outside set-up, hence the scope, and the entry is passed so that the unit counts
            // towards the one it was made for.
            if (team && !unit->Is(VehicleId::Lst)) {
                const SetupScope setup;
                AddTeamMember(*team, *unit, entry);
            }
            const bool flies = unit->ClassIdOf() == ClassId::AirUnit;
            // When the kind has aircraft, a ground transporter is itself cargo, so only the flyers
            // count as carriers.
            const bool carries = unit->Kind().Transporter && (flies || !makeUp.HasAircraft);
            if (carries ? flies && !makeUp.CarriersOnly : unit->Is(AircraftId::A10)) unit->Delivering = true;
            (carries ? carriers : passengers).push_back(unit);
        }
    }
    // With no carrier, what was gathered as passengers enters on its own.
    if (carriers.empty()) return {house, team != nullptr, passengers};

    // A hold puts each newcomer ahead of the others.
    std::for_each(passengers.rbegin(), passengers.rend(),
                  [&](MobileUnit* unit) { carriers[0]->Cargo.Attach(unit); });

    // The cargo plane speaks for itself when it lands.
    return {house, team != nullptr, carriers, !passengers.empty() && carriers[0]->Is(AircraftId::C17)};
}

bool PutDuringSetup(MobileUnit& unit, CellNumber cell, Facing facing) {
    const SetupScope setup;
    return IsCellOnMap(cell) && unit.PutOnMap(CentreOfCell(cell), facing);
}

// Takes the first free neighbour that is on the map but outside the visible window, so waiting
// units spread along the border and not into play. 0 means that none is left.
CellNumber NextCellOutsideWindow(const MobileUnit& unit, CellNumber cell) {
    for (const CompassDirection direction : AllOf<CompassDirection>) {
        const CellNumber next = NeighbourCell(cell, direction);
        if (IsCellOnMap(next) && !WorldMap.InMapWindow(next) &&
            unit.CheckCellEntry(next) == EntryResult::Free) {
            return next;
        }
    }
    return 0;
}

// Gives the cell that took the unit, or 0.
CellNumber LineUp(MobileUnit& unit, CellNumber cell, Facing facing) {
    // The count keeps two cells that look free and are not from sending the search to and fro for ever.
    for (int tries = 0; cell > 0 && tries < MapSide; ++tries) {
        if (unit.PutOnMap(CentreOfCell(cell), facing)) return cell;
        cell = NextCellOutsideWindow(unit, cell);
    }
    return 0;
}

// `depth` cells in from where a unit waits beyond the edge.
CellNumber CellInsideEdge(CellNumber outside, SourceEdge edge, int depth) {
    // The window's ends are exclusive. With Y at 10 and EndY at 50, depth 1 gives row 10 from the
    // north and row 49 from the south; depth 3 gives 12 and 47. The clamp also pulls a waiting
    // cell beyond a corner back inside.
    const MapWindow& window = WorldMap.Window();
    int column = ColumnOf(outside);
    int row = RowOf(outside);
    if (edge == SourceEdge::North) row = window.Y - 1 + depth;
    if (edge == SourceEdge::East) column = window.EndX() - depth;
    if (edge == SourceEdge::South) row = window.EndY() - depth;
    if (edge == SourceEdge::West) column = window.X - 1 + depth;
    return CellAt(std::clamp(column, window.X, window.EndX() - 1),
                  std::clamp(row, window.Y, window.EndY() - 1));
}

bool ArriveOverEdge(const Group& group, SourceEdge edge) {
    const Facing facing = FacingOf(Turned(CompassDirection::North, 2 * ToInt(edge)));
    CellNumber cell = WorldMap.FindEdgeCell(edge, group.House.Id());

    // With no team to lead them on, the first go in furthest, so as not to shut the others out.
    int depth = static_cast<int>(group.Units.size());
    for (MobileUnit* unit : group.Units) {
        // The search starts from the cell that the unit before took, so the group forms a chain
        // beyond the edge.
        cell = LineUp(*unit, cell, facing);
        // The units not yet placed stay off the map, and DeliverReinforcement discards them.
        if (cell == 0) break;
        unit->QueueMission(group.HasTeam ? MissionId::Guard : MissionId::Move);
        if (!group.HasTeam) unit->SetDestination(CellRef(CellInsideEdge(cell, edge, depth--)));
        unit->StartQueuedMission();
    }
    return !group.Units[0]->OffMap;
}

bool ArriveByShippingLane(const Group& group) {
    const CellNumber cell = WorldMap.FindEdgeCell(SourceEdge::Shipping, group.House.Id());
    // Just the first unit is placed; others in the group remain off the map and are discarded.
    MobileUnit& boat = *group.Units[0];
    boat.Delivering = true;
    if (cell <= 0 || !boat.PutOnMap(CentreOfCell(cell), FacingWest)) return false;
    boat.QueueMission(MissionId::Guard);
    // The goal is one column beyond the west edge in the same row, so the boat crosses the whole
    // window.
    boat.SetDestination(CellRef(CellAt(WorldMap.Window().X - 1, RowOf(cell))));
    return true;
}

bool ArriveOnBeach(const Group& group) {
    const CellNumber beach = WorldMap.FindEdgeCell(SourceEdge::Beach, group.House.Id());
    // EndY is the first row below the window, so the craft starts out of sight, straight south of
    // its beach.
    const CellNumber start = CellAt(ColumnOf(beach), WorldMap.Window().EndY());
    MobileUnit& craft = *group.Units[0];
    if (beach <= 0 || !IsCellOnMap(start) || !craft.PutOnMap(CentreOfCell(start), FacingNorth)) return false;
    if (group.HasTeam) return true;
    craft.InsideMap = false;
    craft.QueueMission(MissionId::Unload);
    craft.StartQueuedMission();
    craft.SetDestination(CellRef(beach));
    return true;
}

CellNumber AirEntryCell(const PlayerHouse& house, MobileUnit& unit) {
    // The set-up scope lasts for this one lookup and ends with the lambda.
    const CellNumber usual = [&house] {
        const SetupScope setup;
        return WorldMap.FindEdgeCell(house.Edge, house.Id());
    }();

    // The cargo plane comes in from the east, in line with the runway.
    const Structure* airstrip =
        unit.Is(AircraftId::C17) ? unit.FindOwnBuilding(StructureId::Afld, false) : nullptr;
    // Without an airstrip of its own the cargo plane falls back on the usual cell, like other
    // aircraft.
    return airstrip ? CellAt(WorldMap.Window().EndX(), RowOf(airstrip->ArrivalCoord().Cell())) : usual;
}

void GiveFlightOrders(MobileUnit& unit) {
    const AirUnit* aircraft = As<AirUnit>(&unit);
    if (aircraft && aircraft->Kind().FixedWing) {
        unit.QueueMission(MissionId::Hunt);
    } else {
        unit.QueueMission(unit.Cargo.IsEmpty() ? MissionId::Move : MissionId::Unload);
        unit.SetDestination(CellRef(WorldMap.FindEdgeCell(SourceEdge::Air, unit.OwningHouse())));
    }
    unit.StartQueuedMission();
}

bool ArriveByAir(const Group& group) {
    bool placed = false;
    for (MobileUnit* unit : group.Units) {
        placed = PutDuringSetup(*unit, AirEntryCell(group.House, *unit), FacingWest);
        if (placed && !group.HasTeam) GiveFlightOrders(*unit);
    }
    return placed;
}

bool Arrive(const Group& group, SourceEdge source) {
    // The routines below read the first unit without a check, so an empty group must stop here.
    if (group.Units.empty()) return false;
    if (IsMapEdge(source)) return ArriveOverEdge(group, source);
    switch (source) {
        case SourceEdge::Shipping: return ArriveByShippingLane(group);
        case SourceEdge::Air: return ArriveByAir(group);
        case SourceEdge::Beach:
        case SourceEdge::Ocean: return ArriveOnBeach(group);
        default: return false;
    }
}

// Looks for one column where the cell just below the window and the cell north of it, in the
// window's last row, are both clear. A gap on one side alone would not let a unit through.
bool CanEnterFromSouth() {
    const MapWindow& window = WorldMap.Window();
    for (int column = window.X; column < window.EndX() - 1; ++column) {
        MapCell* outside = WorldMap.Find(CellAt(column, window.EndY()));
        if (outside && outside->IsClearToPlace() &&
            outside->Adjacent(CompassDirection::North).IsClearToPlace()) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool DeliverReinforcement(TeamKind* kind) {
    PlayerHouse* house = kind ? PlayerHouseById(kind->House) : nullptr;
    if (!house || kind->MemberClassCount == 0) return false;
    const MakeUp makeUp = MakeUpOf(*kind);
    const SourceEdge source = SourceOf(*kind, makeUp, *house);
    if (source == SourceEdge::None) return false;

    Team* team = nullptr;
    // A kind without missions gets no team, which is how the arrival routines know that they must
    // give the orders. The team comes before Muster, so a full pool ends the call before a unit
    // exists.
    if (kind->MissionCount > 0) {
        team = TeamPool.Allocate(*kind, house);
        if (!team) return false;
        team->ForceLaunch();
    }

    const Group group = Muster(*kind, makeUp, *house, team);
    const bool arrived = Arrive(group, source);
    // Units aboard a carrier are not in this list; Discard reaches them through its hold.
    for (MobileUnit* unit : group.Units) {
        if (unit->Active && unit->OffMap) Discard(*unit);
    }
    if (!arrived && team) team->Destroy();
    if (arrived && !group.Silent && house->IsLocal()) RequestSpeech(SpeechId::Reinforcements);
    return arrived;
}

bool LaunchReinforcementTeam(PlayerHouse& house, const CombatKind& kind, const CombatKind* carrier,
                             TeamMission mission, int argument) {
    TeamKind* recipe = TeamKindPool.Allocate();
    if (!recipe) return false;

    const CombatKind* landingCraft = &VehicleKinds[VehicleId::Lst];
    // Worked out before the carrier may be replaced below, while the mission choice further down
    // tests the new carrier.
    const bool overLand = !carrier && kind.ClassIdOf() != ClassId::AircraftKind;
    // With the south shut, the unit goes by landing craft. Clearing the mission leaves the recipe
    // without one, so no team is made and ArriveOnBeach sends the craft to unload.
    if (overLand && house.Edge == SourceEdge::South && !CanEnterFromSouth()) {
        carrier = landingCraft;
        mission = TeamMission::None;
    }
    // A unit that comes over land gets this move whatever mission was asked for; an aircraft
    // without a carrier gets it when none was.
    if (!carrier && (overLand || mission == TeamMission::None)) {
        recipe->AddMission({TeamMission::MoveToCell, WorldMap.FindEdgeCell(SourceEdge::Air, house.Id())});
    } else if (mission != TeamMission::None) {
        recipe->AddMission({mission, argument});
    } else if (carrier != landingCraft) {
        // The landing craft needs no script: it makes for the beach by itself.
        recipe->AddMission({TeamMission::Unload, ReinforcementWaypoint});
    }
    recipe->Name = "TEMP";
    recipe->House = house.Id();
    recipe->Reinforce = false;
    recipe->Temporary = true;
    recipe->AddMembers(kind, 1);
    if (carrier) recipe->AddMembers(*carrier, 1);

    const bool delivered = DeliverReinforcement(recipe);
    // A recipe without missions never had a team whose end could release it, so it is released
    // here.
    if (TeamCountByKind(*recipe) == 0) recipe->Destroy();
    return delivered;
}

void ReinforceAircraft(PlayerHouse& house, AircraftId kind, int count, MissionId mission, TargetRef target,
                       TargetRef destination) {
    // The first aircraft that cannot be made or placed ends the loop; those already placed keep
    // flying.
    for (int made = 0; made < count; ++made) {
        MobileUnit* aircraft = CreateUnit(AircraftKinds[kind], house);
        if (!aircraft) return;
        aircraft->Delivering = true;
        // A house whose source is not one of the four edges has its aircraft come from the north.
        const SourceEdge edge = IsMapEdge(house.Edge) ? house.Edge : SourceEdge::North;
        if (!PutDuringSetup(*aircraft, WorldMap.FindEdgeCell(edge, house.Id()), FacingNorth)) {
            return aircraft->Destroy();
        }
        aircraft->QueueMission(mission);
        if (IsValidTarget(destination)) aircraft->SetDestination(destination);
        if (IsValidTarget(target)) aircraft->SetTarget(target);
        aircraft->StartQueuedMission();
    }
}
