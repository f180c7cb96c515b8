// A unit's way: asking for a path, the move from one cell into the next, and closing in on a target.
#include <algorithm>

#include "simulation/houses/player_house.h"
#include "simulation/paths/path_search.h"
#include "simulation/teams/trigger.h"
#include "world/entities/mobile_unit.h"

namespace {

// A path round more of the obstacles is taken instead, if it costs less than half as much again.
bool IsWorthTheDetour(const CellPath& careful, const CellPath& chosen) {
    constexpr int AlwaysWorthIt = 3;
    return careful.Cost > 0 && careful.Cost < std::max(chosen.Cost + chosen.Cost / 2, AlwaysWorthIt);
}

// Its cost is 0 when there is no way.
CellPath ChoosePath(const MobileUnit& unit, CellNumber destination, EntryResult worstAccepted) {
    const CellEntries entries(unit);
    const auto search = [&](EntryResult worst) {
        return SearchPath(entries, destination, CellPath::UsualLength, worst);
    };

    CellPath chosen = search(worstAccepted);
    if (chosen.Cost <= 0) return chosen;

    const CellPath strict = search(EntryResult::CloakedEnemy);
    if (IsWorthTheDetour(strict, chosen)) return strict;

    for (int level = ToInt(EntryResult::WillClear); level < ToInt(worstAccepted); ++level) {
        const CellPath path = search(static_cast<EntryResult>(level));
        if (IsWorthTheDetour(path, chosen)) chosen = path;
    }
    return chosen;
}

bool StopsToFire(MissionId mission) {
    return mission == MissionId::Rescue || mission == MissionId::AreaGuard || mission == MissionId::Attack ||
           mission == MissionId::Hunt;
}

}  // namespace

void MobileUnit::SetDestination(TargetRef destination) {
    NavTarget = destination;
}

void MobileUnit::SetSpeed(int fraction) {
    SpeedFraction = static_cast<uint8_t>(fraction);
}

Coordinate MobileUnit::SteerToward() const {
    return StepGoal.IsNone() ? AimPointCoord() : StepGoal;
}

void MobileUnit::AdjustPath(CellPath&) {}

bool MobileUnit::RequestPath() {
    constexpr int FramesBetweenRequests = 15;

    Path.Clear();
    if (!IsValidTarget(NavTarget)) return false;

    const CellNumber destination = PathDestination();
    if (IsCellOnMap(destination)) {
        FlagFootprint(Footprint::Lift);  // or it would be in its own way
        CellPath path = ChoosePath(*this, destination, WorstAcceptedEntry());
        if (path.Cost > 0) {
            AdjustPath(path);
            for (int i = 0; i < std::min(path.Length, PathSteps::Capacity); ++i) Path[i] = path.Steps[i];
        }
        FlagFootprint(Footprint::PutDown);
    }
    PathTimer.Start(FramesBetweenRequests);

    if (!Path.IsEmpty()) return true;
    EndMove();
    return false;
}

// From afar, a cell that can't be entered gives way to a neighbour on the unit's side of it.
CellNumber MobileUnit::PathDestination() const {
    constexpr int Afar = 3 * CellUnits;

    const CellNumber cell = TargetRefToCell(NavTarget);
    if (!IsCellOnMap(cell) || CheckCellEntry(cell) != EntryResult::Impossible) return cell;
    if (RangeToTarget(NavTarget) <= Afar) return cell;

    const CompassDirection side = NearestDirection(CellDirection(cell, Coord.Cell()));
    for (const int eighths : {0, 1, -1, 2, -2, 3, -3, 4}) {
        const CellNumber neighbour = NeighbourCell(cell, Turned(side, eighths));
        if (LooksFree(neighbour)) return neighbour;
    }
    return cell;
}

// Only a human player's units push their friends aside, and not at the end of a plain move.
EntryResult MobileUnit::WorstAcceptedEntry() const {
    constexpr int NearlyThere = 640;
    const bool arriving = Mission == MissionId::Move && RangeToTarget(NavTarget) < NearlyThere;
    return !Owner->Human || arriving ? EntryResult::Destroyable : EntryResult::StandingFriend;
}

bool MobileUnit::BeginMove(Coordinate& goal) {
    EndMove();
    if (goal.IsNone() || goal.IsOffMap()) return false;

    StepGoal = goal;
    Driving = true;
    if (CollectCrate(WorldMap[goal], this) && Active) return true;

    StepGoal = {};
    Driving = false;
    return false;
}

bool MobileUnit::EndMove() {
    if (StepGoal.IsNone()) return false;
    StepGoal = {};
    SetSpeed(0);
    Driving = false;
    return true;
}

void MobileUnit::EnteredCell(bool final) {
    Unloaded = false;
    if (CloakState == Cloaking::Cloaked && IsBesideDetector()) Flicker();

    if (StopsToFire(Mission) && !Is(VehicleId::Boat) && WillReachTarget()) {
        SetDestination(TargetRef::None);
        Path.Clear();
    }

    const MapCell* cell = WorldMap.Find(Coord.Cell());
    ::Trigger* trigger = cell && CloakState != Cloaking::Cloaked ? cell->CellTrigger() : nullptr;
    if (trigger && trigger->House == OwningHouse()) {
        trigger->SpringForCell(cell->Number(), TriggerEvent::PlayerEnters);
    }
    if (Active) CombatObject::EnteredCell(final);
}

bool MobileUnit::IsBesideDetector() const {
    for (const CompassDirection direction : AllOf<CompassDirection>) {
        const CellNumber cell = NeighbourCell(Coord.Cell(), direction);
        if (!WorldMap.InMapWindow(cell)) continue;
        const CombatObject* object = WorldMap[cell].NearestObjectTo();
        if (object && object->Kind().DetectsCloaked && !Owner->IsAlliedWith(object)) return true;
    }
    return false;
}

// A unit is judged by where it is heading.
bool MobileUnit::WillReachTarget() const {
    const MobileUnit* quarry = AsMobileUnit(TargetRefToObject(Target));
    return quarry ? CanReachCoord(quarry->SteerToward(), WeaponSlot::Primary)
                  : CanReachTarget(Target, WeaponSlot::Primary);
}

void MobileUnit::CloseOnTarget() {
    if (!IsValidTarget(Target) || IsValidTarget(NavTarget)) return;
    if (InsideMap && CanReachTarget(Target, WeaponSlot::Primary)) return;

    const CellNumber spot = FindFiringSpot();
    SetDestination(spot != NoCell ? CellRef(spot) : Target);
}

// Tries half circles round the target, on the unit's side of it, from the weapons' reach inward.
CellNumber MobileUnit::FindFiringSpot() const {
    // A cell's centre lies at most this far from any point in it.
    constexpr int Margin = 183;

    const int reach = LongestReach() + SizeAllowance(TargetRefToBuilding(Target));
    const Coordinate target = TargetRefToCoord(Target);
    const Facing side = CoordFacing(target, MidpointCoord());

    for (int radius = reach - Margin; radius > CellUnits / 2; radius -= CellUnits) {
        for (const int turn : {0, 8, -8, 16, -16, 24, -24, 32, -32, 48, -48, 64, -64}) {
            const Coordinate point = CoordMove(radius, static_cast<Facing>(side + turn), target);
            if (point.IsOffMap() || CoordinateDistance(target, point) >= radius) continue;
            if (WorldMap.InMapWindow(point.Cell()) && LooksFree(point.Cell())) return point.Cell();
        }
    }
    return NoCell;
}
