// How infantry get about: the spots, which cells they may enter, the walk, and what arriving brings.
#include <algorithm>

#include "core/random.h"
#include "media/effects.h"
#include "simulation/houses/player_house.h"
#include "simulation/structures/structure.h"
#include "simulation/units/ground_vehicle.h"
#include "simulation/units/infantry.h"
#include "world/entities/terrain_feature.h"
#include "world/fraction.h"
#include "world/kinds/overlay_kind.h"
#include "world/kinds/projectile_kind.h"
#include "world/map/cell_map.h"
#include "world/options.h"

namespace {

// Walks infantry from spot to spot and settles what happens on arrival. SetOut has EnsurePath
// supply a path, tests the next cell with CheckCellEntry and either starts a step through
// BeginMove or turns to MeetObstacle. Walk advances the unit until ArriveAtSpot ends the step and
// EnteredCell carries out a capture, boarding or sabotage. The cell's Occupancy and InfantryHouse
// are shared by the units in it, so claims and releases of spots must stay paired. Arrival can
// take the unit off the map, so callers test IsOnMap before they go on.
constexpr int FullSpeed = 255;

// Distances, in map units.
constexpr int ArrivalDistance = 15;
constexpr int NearEdgeOfCell = 124;  // from its centre
constexpr int CloseEnoughWithoutPath = 640;
constexpr int CloseEnoughWhenBlocked = 512;

constexpr int XeroniteBurn = 2;

// Crates bar houses that aren't human. Walls bar everyone until shot down to their last stage,
// which is kept in the upper four bits: OverlayData 0x23 is stage 2, passable if DamageLevels is
// 2.
bool OverlayBars(const MapCell& cell, const PlayerHouse& house) {
    const OverlayKind* overlay = OverlayKindByIndex(cell.Overlay);
    if (!overlay) return false;
    const int damageStage = cell.OverlayData >> 4;
    return (overlay->Crate && !house.Human) || (overlay->Wall && damageStage != overlay->DamageLevels);
}

bool SetsFire(WeaponId weapon) {
    return WarheadOf(weapon).Index == WarheadId::Fire;
}

}  // namespace

// A passenger's coordinate is only where it went aboard, so it holds no spot.
void Infantry::ClaimSpot(Coordinate where) {
    if (OffMap || where.IsOffMap()) return;
    MapCell& cell = WorldMap[where];
    cell.Occupancy.Set(OccupantOf(MapCell::SpotOfCoord(where)));
    // The cell remembers one house for its infantry, that of whoever claimed a spot last.
    cell.InfantryHouse = OwningHouse();
}

void Infantry::ReleaseSpot(Coordinate where) {
    if (OffMap || where.IsOffMap()) return;
    MapCell& cell = WorldMap[where];
    cell.Occupancy.Clear(OccupantOf(MapCell::SpotOfCoord(where)));
    // The house is forgotten when the last spot is freed. Doing it sooner would hide an enemy
    // still standing there from CheckCellEntry.
    if (!cell.Occupancy.HasAny(Occupant::AnySpot)) cell.InfantryHouse = HouseId::None;
}

// Collects the worst answer among everything in the cell. It relies on EntryResult being ordered
// from Free up to Impossible, since std::max picks between answers.
EntryResult Infantry::CheckCellEntry(CellNumber number, CompassDirection) const {
    MapCell* cell = WorldMap.Find(number);
    if (!cell) return EntryResult::Impossible;
    // A unit once inside the map window may not walk out again, except while being delivered or
    // during setup.
    const bool keptInside = InsideMap && !Delivering && SetupNesting == 0;
    if ((keptInside && !WorldMap.InMapWindow(number)) || OverlayBars(*cell, *Owner)) {
        return EntryResult::Impossible;
    }

    const bool breakingIn = Mission == MissionId::Capture || Mission == MissionId::Sabotage;
    EntryResult result = EntryResult::Free;
    for (MapEntity* occupier = cell->FirstOccupier(); occupier; occupier = occupier->NextInCell) {
        // An aircraft on its pad does not keep the unit from the pad.
        const bool parked = occupier->ClassIdOf() == ClassId::AirUnit && AsCombatObject(occupier)->Contact;
        if (occupier == this || (breakingIn && parked)) continue;
        // Ends the search at once and skips the tests of land and spots below, so a unit can walk
        // into the building it means to capture.
        if (IsBoundFor(*occupier)) return EntryResult::Free;
        result = std::max(result, EntryPast(*occupier));
        if (result == EntryResult::Impossible) return result;
    }

    if (result == EntryResult::Free) {
        // A tethered unit is let off the land test but is still stopped by a cell marked as
        // holding a vehicle.
        const bool impassable = !Tethered && LandTable[cell->Land()].Speed[Locomotion::Foot] == 0;
        if (impassable || cell->Occupancy.Has(Occupant::Vehicle)) return EntryResult::Impossible;
    }

    // Has asks whether every spot is taken, HasAny in ReleaseSpot whether at least one is.
    const bool full = cell->Occupancy.Has(Occupant::AnySpot);
    if (cell->InfantryHouse != HouseId::None) {
        // One hostile soldier is enough to contest the cell, even if spots are free: armed units
        // get Destroyable, unarmed ones Impossible. Allies matter only when the cell is full, and
        // then give WillClear.
        if (!Owner->IsAllyOfId(cell->InfantryHouse)) {
            result = std::max(result, IsArmed() ? EntryResult::Destroyable : EntryResult::Impossible);
        } else if (full) {
            result = std::max(result, EntryResult::WillClear);
        }
    }
    // Full without a house to answer for it means there is nobody to wait for or to fight.
    return result == EntryResult::Free && full ? EntryResult::Impossible : result;
}

// Whether its mission takes it into the object.
bool Infantry::IsBoundFor(const MapEntity& occupier) const {
    // For boarding, having the carrier as destination isn't enough: until the two are tethered it
    // counts as an obstacle like others.
    if (Mission == MissionId::Enter) return Tethered && occupier.ToTargetRef() == NavTarget;
    if (Mission != MissionId::Capture && Mission != MissionId::Sabotage) return false;

    const ClassId type = occupier.ClassIdOf();
    const TargetRef object = occupier.ToTargetRef();
    return (type == ClassId::Structure || type == ClassId::AirUnit) &&
           (object == NavTarget || object == Target);
}

// Rates a single object in the way; CheckCellEntry combines the ratings.
EntryResult Infantry::EntryPast(const MapEntity& occupier) const {
    if (Owner->IsAlliedWith(&occupier)) {
        if (const GroundVehicle* vehicle = As<GroundVehicle>(&occupier)) {
            const bool leaving = vehicle->Driving || IsValidTarget(vehicle->NavTarget);
            return leaving ? EntryResult::WillClear : EntryResult::StandingFriend;
        }
        // Allied infantry are no obstacle in themselves, because cells are shared by spots and
        // those are counted separately.
        return As<Infantry>(&occupier) ? EntryResult::Free : EntryResult::Impossible;
    }

    // Tested before the weapon, so an unarmed unit gets the same answer as an armed one.
    if (occupier.IsCombatObject() &&
        static_cast<const CombatObject&>(occupier).CloakState == Cloaking::Cloaked) {
        return EntryResult::CloakedEnemy;
    }
    if (!IsArmed()) return EntryResult::Impossible;
    // Trees and the like count as destroyable only for a primary weapon that sets fire, and only
    // if they burn.
    if (As<TerrainFeature>(&occupier) && !(occupier.Kind().Flammable && SetsFire(kind_->PrimaryWeapon))) {
        return EntryResult::Impossible;
    }
    return EntryResult::Destroyable;
}

// The goal comes in as a cell's centre and goes out as the spot to walk to. The spot looked for is
// the free one nearest to a point 124 units from the centre on the unit's own side, which keeps
// the step short.
bool Infantry::BeginMove(Coordinate& goal) {
    const Coordinate centre = goal;
    const Facing back = CoordFacing(centre, MidpointCoord());
    goal = WorldMap.ClosestFreeSpot(CoordMove(NearEdgeOfCell, back, centre));
    // A cell can be free to enter though no spot is found, for instance when IsBoundFor lets the
    // unit into its goal. The search is then repeated from farther out, with the second argument
    // set.
    if (goal.IsNone() && CheckCellEntry(centre.Cell()) == EntryResult::Free) {
        goal = WorldMap.ClosestFreeSpot(CoordMove(CellUnits / 2, back, centre), true);
    }

    // What it finds in a crate can be the end of it.
    if (goal.IsNone() || !MobileUnit::BeginMove(goal) || !IsOnMap() || !Driving) return false;
    // The goal is claimed as the step begins, so that others see it as taken while the unit is
    // still on its way. This waits until the step is certain; on failure the old spot stays
    // claimed.
    ReleaseSpot(Coord);
    ClaimSpot(goal);
    return true;
}

// Release comes before claim because on arrival StepGoal equals Coord: the other way round, the
// unit would free the spot it stands on.
bool Infantry::EndMove() {
    if (!StepGoal.IsNone()) ReleaseSpot(StepGoal);
    ClaimSpot(Coord);
    PlayAction(Prone ? InfantryAction::Prone : InfantryAction::Ready);
    return MobileUnit::EndMove();
}

void Infantry::SetOut() {
    if (Mission == MissionId::Guard) {
        // A guard doesn't walk. Its destination is dropped unless another mission is queued that
        // may still need it.
        if (QueuedMission == MissionId::None && IsValidTarget(NavTarget)) SetDestination(TargetRef::None);
        return;
    }
    if (!IsValidTarget(NavTarget) || Strength == 0 || !EnsurePath()) return;

    const CellNumber next = NeighbourCell(Coord.Cell(), Path[0]);
    if (const EntryResult entry = CheckCellEntry(next); entry != EntryResult::Free) {
        MeetObstacle(next, entry);
        return;
    }
    Coordinate goal = CentreOfCell(next);
    // Turns the cell's centre into a spot and claims it, so facing, speed and picture are set only
    // once the step has really begun.
    if (!BeginMove(goal)) return;
    BodyFacing.SetBoth(CoordFacing(MidpointCoord(), StepGoal));
    SetSpeed(FullSpeed);
    PlayAction(Prone ? InfantryAction::Crawl : InfantryAction::Walk);
}

// True means there is a path to follow now. False means wait for the timer or, after a failed
// search, that the unit has halted.
bool Infantry::EnsurePath() {
    if (!Path.IsEmpty() && CheckCellEntry(NeighbourCell(Coord.Cell(), Path[0])) != EntryResult::Free) {
        Path.Clear();
    }

    // A destination that has come nearer calls for a new path sooner.
    const int cellsToGo = (RangeToTarget(NavTarget) + CellUnits / 2) / CellUnits;
    // Ends the path after as many steps as there are cells to go, rounded to the nearest. At 2.6
    // cells that is 3, so steps 0 to 2 remain.
    if (cellsToGo < PathSteps::Capacity) Path[cellsToGo] = CompassDirection::None;

    if (!Path.IsEmpty()) return true;
    if (!PathTimer.Expired()) return false;
    if (RequestPath()) {
        PathRetries = PathRetryLimit;
        return true;
    }

    // Within 640 units the unit is content with where it is. Farther off it uses up a retry and
    // keeps its destination; a tethered unit doesn't give up this way.
    if (RangeToTarget(NavTarget) < CloseEnoughWithoutPath && !Tethered) {
        SetDestination(TargetRef::None);
    } else if (PathRetries > 0) {
        --PathRetries;
    }
    EndMove();
    return false;
}

// Reached when the next cell isn't free. The path is dropped in any case, so the following attempt
// has to find another.
void Infantry::MeetObstacle(CellNumber cell, EntryResult entry) {
    const bool onErrand = Mission == MissionId::Move || Mission == MissionId::Enter;
    // A human player's unit closer than 512 units settles for having nearly arrived instead of
    // jostling for the last cell.
    if (Owner->Human && onErrand && !Tethered && RangeToTarget(NavTarget) < CloseEnoughWhenBlocked) {
        SetDestination(TargetRef::None);
    }
    if (entry == EntryResult::Destroyable) {
        if (const MapEntity* blocker = WorldMap[cell].FindAnyObject()) {
            // The object found may be a friend although the cell as a whole was rated Destroyable;
            // friends aren't attacked.
            if (!Owner->IsAlliedWith(blocker)) {
                PushMission(MissionId::Attack, blocker->ToTargetRef(), TargetRef::None);
            }
        } else if (WorldMap[cell].HasWall()) {
            PushMission(MissionId::Attack, CellRef(cell), TargetRef::None);
        }
    }
    Path.Clear();
    EndMove();
}

// Takes one step towards StepGoal, or ends the walk once within 15 units of it. The margin is
// needed because a fixed stride would seldom land exactly on the spot.
void Infantry::Walk() {
    if (CoordinateDistance(Coord, StepGoal) > ArrivalDistance) {
        const ThreatKeepingLift lift(*this);
        // Kept in an int so that doubling can't wrap: a fraction of 255 becomes 510 for a running
        // civilian and 127 for a crawling soldier.
        int speed = SpeedFraction;

        // Civilians do not crawl: their prone pictures show them running.
        if (Prone) speed = kind_->Panicky && !kind_->Soldier ? speed * 2 : speed / 2;
        if (Tethered) SendRadioTo(Radio::Bumped);
        Coord = CoordMove(ApplyFraction(kind_->TopSpeed, speed), CoordFacing(Coord, StepGoal), Coord);
        return;
    }
    // The footprint is lifted while Coord still has the old value and put down with the new one,
    // unless arriving took the unit off the map.
    FlagFootprint(Footprint::Lift);
    ArriveAtSpot();
    if (IsOnMap()) FlagFootprint(Footprint::PutDown);
}

void Infantry::ArriveAtSpot() {
    Path.DropFirst();
    // Snaps to the exact spot before EndMove, which works out the spot to claim from Coord.
    Coord = StepGoal;
    EndMove();
    EnteredCell(true);
    if (!IsOnMap() || !IsValidTarget(NavTarget) || TargetRefToCell(NavTarget) != Coord.Cell()) return;

    SetDestination(TargetRef::None);
    // The destination must be cleared by now, or BecomeIdle would find it and queue another Move.
    if (Mission == MissionId::Move) BecomeIdle(false);
    Path.Clear();
}

// The errands come first, because a capture or a boarding that returns true ends the matter for
// this unit. StartQueuedMission follows them, so a mission queued by an errand begins at once.
void Infantry::EnteredCell(bool final) {
    if (final) {
        if (Mission == MissionId::Capture && CaptureOnArrival()) return;
        if (Mission == MissionId::Enter && BoardOnArrival()) return;
        if (Mission == MissionId::Sabotage) SabotageOnArrival();
        if (Tethered) StepClearOfCarrier();
        StartQueuedMission();
    }
    RevealSurroundings(true);
    if (IsOnMap()) MobileUnit::EnteredCell(final);

    // Asked again because the base class's handling may have removed the unit. Just E5 walks on
    // Xeronite unhurt.
    if (final && IsOnMap() && WorldMap[Coord].Land() == LandClass::Xeronite && !Is(InfantryId::E5)) {
        int damage = XeroniteBurn;
        ApplyDamage(damage, 0, WarheadId::Fire, nullptr);
    }
}

// The capturer is used up by a successful capture, and true tells the caller to leave it alone. If
// the goal has vanished, the unit goes idle and moves out of any building it stands in.
bool Infantry::CaptureOnArrival() {
    MapCell& cell = WorldMap[Coord];
    CombatObject* prize = cell.NearestObjectTo();
    if (prize && prize->ToTargetRef() == NavTarget) {
        prize->Capture(*Owner);
        Destroy();
        return true;
    }
    if (!IsValidTarget(NavTarget)) {
        BecomeIdle(false);
        if (cell.FindBuilding()) SpreadOut({}, true);
    }
    return false;
}

bool Infantry::BoardOnArrival() {
    CombatObject* carrier = Contact;
    if (!carrier || carrier->Coord.Cell() != Coord.Cell() || carrier->ToTargetRef() != NavTarget)
        return false;
    // Whatever the carrier answers, true is returned and the arrival ends here; only
    // AttachToTransport puts the unit into the cargo.
    if (SendRadioTo(Radio::Aboard) == Radio::AttachToTransport) carrier->Cargo.Attach(this);
    return true;
}

void Infantry::SabotageOnArrival() {
    Structure* building = WorldMap[Coord].FindBuilding();
    if (!building || building->ToTargetRef() != NavTarget) return;

    building->PlantCharge(*this);
    // Has to precede SpreadOut: a forced scatter is granted to a unit without a destination.
    SetDestination(TargetRef::None);
    Uncloak();
    ReloadCountdown = static_cast<uint8_t>(ReloadTime(true));
    const ScopedValue runForIt(SpecialOptions, SpecialOptions | Special::UnitsScatter);
    // The building's midpoint is given as the origin, so the unit heads away from the charge.
    SpreadOut(building->MidpointCoord(), true);
}

void Infantry::StepClearOfCarrier() {
    SendRadioTo(Radio::Clear);
    PlayAction(OwningHouse() == HouseId::GoodGuy ? InfantryAction::Cheer1 : InfantryAction::Cheer3);
    if (Is(InfantryId::Zevo)) PlayEffectAt(SoundId::CommandoBattleCry, Coord);

    MapCell& cell = WorldMap[Coord];
    // If the cell is now full, its occupants are told to scatter, which makes room for the next
    // passenger.
    if (cell.Occupancy.Has(Occupant::AnySpot)) cell.ScatterOccupants(true);
}

// Forcing works on a unit that stands still with nowhere to go. Otherwise only panicky kinds
// scatter, and those need the special option, a computer owner or a team.
bool Infantry::WillScatter(bool forced) const {
    if (!IsInterruptible()) return false;
    if (forced && !Driving && !IsValidTarget(NavTarget)) return true;
    return kind_->Panicky && (SpecialOptions.Has(Special::UnitsScatter) || !Owner->Human || Team);
}

void Infantry::SpreadOut(Coordinate from, bool forced) {
    if (OffMap || !WillScatter(forced)) return;

    const Coordinate origin = from.IsNone() ? Coord.CellCentre() : from;
    // From the cell's very centre there is no direction to flee in, so the unit's own facing
    // serves.
    const bool centred = from.IsNone() && Coord == origin;
    const Facing away = centred ? BodyFacing.Current : CoordFacing(origin, Coord);
    // The draw from 0 to 4 less 2 shifts the start by up to two eighths of a turn either way.
    const CompassDirection start = Turned(NearestDirection(away), RandomInSpan(0, 4) - 2);

    // The search does not stop at a free cell: the last one wins.
    for (int turn = 0; turn < ToInt(CompassDirection::Count); ++turn) {
        const CellNumber cell = NeighbourCell(Coord.Cell(), Turned(start, turn));
        if (WorldMap.InMapWindow(cell) && CheckCellEntry(cell) == EntryResult::Free) {
            // Queued before the destination is set, because SetDestination reads QueuedMission and
            // would take a pending Enter for a boarding.
            QueueMission(MissionId::Move);
            SetDestination(CellRef(cell));
        }
    }
}
