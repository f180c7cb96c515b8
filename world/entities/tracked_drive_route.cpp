// Where the drive goes next: its destination, its path, what blocks it, and the choice of a track.
#include <algorithm>
#include <optional>

#include "simulation/houses/player_house.h"
#include "simulation/paths/path_search.h"
#include "simulation/structures/structure.h"
#include "world/entities/tracked_drive.h"
#include "world/kinds/overlay_kind.h"
#include "world/map/cell_map.h"

namespace {

// Asks whoever is in the way to move, or at least to show himself.
void Nudge(CellNumber cell, EntryResult entry) {
    // Other results do nothing here. That matters because EntryAt gives Impossible for a place off
    // the map, whose cell must not be looked up.
    if (entry == EntryResult::StandingFriend) WorldMap[cell].ScatterEveryone();
    if (entry == EntryResult::CloakedEnemy) WorldMap[cell].FlickerOccupants();
}

// The loop by which a wheeled vehicle reaches a neighbouring cell that it does not face: by how many
// eighths it turns ahead of each step.
struct Manoeuvre {
    static constexpr int MaxLength = 5;

    // A length of 0 means that no loop is needed or listed, and AdjustPath then leaves the path
    // alone.
    int Length = 0;
    // Each turn is relative to the step before it. A vehicle facing north, bound for the cell to
    // its east, has 0, 2, 2: it drives north, east and south and ends in that cell.
    std::array<int, MaxLength> Turns{};
};

// Half a circle is equally far either way round, so AdjustPath may try both sides.
constexpr int Reversal = 4;

// By the eighths between the vehicle's heading and the cell.
constexpr Manoeuvre FromAxis[] = {{}, {2, {0, 2}}, {3, {0, 2, 2}}, {4, {0, 2, 2, 0}}, {4, {0, 2, 2, 1}}};
// From northeast to the cell in the south is three eighths: 0, 2, 2, 1 drives northeast,
// southeast, southwest and west, which ends one cell south.
constexpr Manoeuvre FromDiagonal[] = {{}, {}, {3, {0, 2, 2}}, {4, {0, 2, 2, 1}}, {5, {0, 2, 2, 1, 0}}};

using ManoeuvreSteps = std::array<CompassDirection, Manoeuvre::MaxLength>;

// Nothing when a cell on the way is not free.
std::optional<ManoeuvreSteps> WalkManoeuvre(const MobileUnit& vehicle, const Manoeuvre& manoeuvre, int side) {
    ManoeuvreSteps steps{};
    CellNumber cell = vehicle.Coord.Cell();
    CompassDirection direction = NearestDirection(vehicle.BodyFacing.Current);
    for (int i = 0; i < manoeuvre.Length; ++i) {
        // A side of -1 mirrors the loop, so one table serves left and right.
        direction = Turned(direction, side * manoeuvre.Turns[i]);
        steps[i] = direction;
        cell = NeighbourCell(cell, direction);
        if (vehicle.CheckCellEntry(cell, direction) != EntryResult::Free) return std::nullopt;
    }
    return steps;
}

// Looks at three columns in the rows below the start, down to the end of the map window. Places
// without a cell count as clear.
bool IsWaySouthClear(CellNumber from) {
    for (int row = RowOf(from) + 1; row < WorldMap.Window().EndY(); ++row) {
        for (int column = ColumnOf(from) - 1; column <= ColumnOf(from) + 1; ++column) {
            MapCell* cell = WorldMap.Find(CellAt(column, row));
            if (cell && cell->NearestObjectTo()) return false;
        }
    }
    return true;
}

}  // namespace

void TrackedDrive::SetDestination(TargetRef destination) {
    // Repeating the present order changes nothing, so the path already planned is kept.
    if (destination == NavTarget) return;

    if (Structure* building = TargetRefToBuilding(destination)) {
        if (Kind().Transporter && Contact && Contact->CanBeRunOver()) SendRadioTo(Radio::OverAndOut);
        if (building->Is(StructureId::Fix)) {
            // A bay that is already in contact is not waited for: the order is dropped. If docking
            // succeeds, it has set the destination itself; if it fails, the bay is approached like
            // any other target.
            if (building->Contact) {
                destination = TargetRef::None;
            } else if (DockAtRepairBay(*building)) {
                return;
            }
        }
    }

    MobileUnit::SetDestination(destination);
    Path.Clear();
    // PlanPath and HaltBefore drop an order by calling this from within StartNextMove. The nested
    // call then finds nothing left to drive to, so their callers must stop afterwards.
    if (!Driving && IsInPlay()) StartNextMove();
}

bool TrackedDrive::DockAtRepairBay(Structure& bay) {
    if (SendRadioTo(Radio::ComeIn, &bay) != Radio::Roger) return false;

    const MapCell* ramp =
        WorldMap.Find(NeighbourCell(bay.MidpointCoord().Cell(), CompassDirection::SouthWest));
    if (!ramp || LandTable[ramp->Land()].Speed[Kind().Locomotion] == 0) return false;

    if (SendRadioTo(Radio::TryingToLoad) != Radio::Roger) {
        SendRadioTo(Radio::OverAndOut);
        return false;
    }
    // The base class is called directly, because this class's own SetDestination would start the
    // docking talk again. No move begins here; Think starts it.
    MobileUnit::SetDestination(bay.ToTargetRef());
    Path.Clear();
    return true;
}

void TrackedDrive::LandingCraftExit() {
    if (!Is(VehicleId::Lst) || IsValidTarget(NavTarget)) return;
    // The lift lasts for the whole if statement, so the craft's own footprint can't block the
    // search and is back before the order is given.
    if (const FootprintLift lift(*this); !IsWaySouthClear(MidpointCoord().Cell())) return;

    LeavingMap = true;
    // EndY is the first row below the window, and the cap keeps the target a real cell when the
    // window reaches the map's edge.
    SetDestination(CellRef(CellAt(ColumnOf(Coord.Cell()), std::min(WorldMap.Window().EndY(), MapSide - 1))));
}

void TrackedDrive::StartNextMove() {
    if (!WantsToMove()) {
        TurretFollowsBody = false;
        EndMove();
        if (Mission == MissionId::Move) BecomeIdle(false);
        return;
    }
    // An order that comes between two curves waits until the second is driven.
    if (IsOnTrack()) return;

    // A path toward something that moves is cut short, so that it is soon planned again.
    if (KindOf(NavTarget) == TargetKind::GroundVehicle || KindOf(NavTarget) == TargetKind::Infantry) {
        // The range is rounded to the nearest cell. At 3.6 cells this gives 4, and a stop at
        // Path[4] keeps steps 0 to 3.
        const int cells = (RangeToTarget(NavTarget) + CellUnits / 2) / CellUnits;
        if (cells < PathSteps::Capacity) Path[cells] = CompassDirection::None;
    }
    if (Path.IsEmpty() && !PlanPath()) return;

    if (Kind().AimedLauncher || !Kind().HasTurret) TurretFollowsBody = true;

    const CompassDirection step = Path[0];
    // Tracks start from the exact facing of their first step. Until the body has it, the step
    // stays in the path and a later call tries again.
    if (BodyFacing.Current != FacingOf(step)) {
        TurnBody(FacingOf(step));
        return;
    }

    const Coordinate next = StepCoordinate(step, Coord);
    const EntryResult entry = [&] {
        // The vehicle's own footprint is lifted for the test alone and is back before anything
        // below acts on the answer.
        const ThreatKeepingLift lift(*this);
        return EntryAt(next, step);
    }();
    if (entry != EntryResult::Free) {
        HaltBefore(next.Cell(), entry);
        return;
    }

    if (const int speed = SpeedInto(next.Cell()); speed != SpeedFraction) SetSpeed(speed);
    RunOverCell(next.Cell(), RunOver::Warn);
    StartTrack(step, next);
}

bool TrackedDrive::PlanPath() {
    constexpr int NearEnough = 640;
    if (!PathTimer.Expired()) return false;

    if (RequestPath()) {
        AskAllyToMakeWay(Path[0]);
        PathRetries = PathRetryLimit;
        // Asked afresh, since making way may have changed the path or put the vehicle on a track.
        return !Path.IsEmpty() && !IsOnTrack();
    }

    if (RangeToTarget(NavTarget) < NearEnough &&
        (Mission == MissionId::Move || Mission == MissionId::AreaGuard)) {
        SetDestination(TargetRef::None);
    } else {
        AskAllyToMakeWay(NearestDirection(BodyFacing.Current));
        // With 2 retries left, two more failures are borne and the third drops the order. A path
        // that is found restores the full number.
        if (PathRetries > 0) {
            --PathRetries;
        } else {
            SetDestination(TargetRef::None);
        }
    }
    EndMove();
    TrackRecord = NoTrack;
    TurretFollowsBody = false;
    return false;
}

void TrackedDrive::AskAllyToMakeWay(CompassDirection direction) {
    const CellNumber ahead = NeighbourCell(Coord.Cell(), direction);
    if (!WorldMap.InMapWindow(ahead) || CheckCellEntry(ahead) != EntryResult::StandingFriend) return;
    const CombatObject* blocker = WorldMap[ahead].NearestObjectTo();
    // An entry result of StandingFriend is not enough: the occupier must be there and allied to
    // the owner.
    if (blocker && Owner->IsAlliedWith(blocker)) WorldMap[ahead].ScatterEveryone();
}

// Paths wrap round the map's sides, but a vehicle can't.
EntryResult TrackedDrive::EntryAt(Coordinate where, CompassDirection step) const {
    return where.IsOffMap() ? EntryResult::Impossible : CheckCellEntry(where.Cell(), step);
}

void TrackedDrive::HaltBefore(CellNumber cell, EntryResult entry) {
    constexpr int NearEnough = 512;
    // For a human's move order, being blocked this close to the goal counts as having arrived.
    if (Mission == MissionId::Move && Owner->Human && RangeToTarget(NavTarget) < NearEnough) {
        SetDestination(TargetRef::None);
    }
    Nudge(cell, entry);
    EndMove();
    TrackRecord = NoTrack;
    // A cell that is about to clear keeps its path, so the same step is tried again. Otherwise a
    // new path is planned.
    if (entry != EntryResult::WillClear) Path.Clear();
    if (entry == EntryResult::Destroyable) AttackBlocker(cell);
}

void TrackedDrive::AttackBlocker(CellNumber cell) {
    // An object hides a wall in the same cell: if it is an ally, nothing is attacked.
    if (const MapEntity* blocker = WorldMap[cell].FindAnyObject()) {
        if (!Owner->IsAlliedWith(blocker)) {
            PushMission(MissionId::Attack, blocker->ToTargetRef(), TargetRef::None);
        }
    } else if (WorldMap[cell].HasWall()) {
        PushMission(MissionId::Attack, CellRef(cell), TargetRef::None);
    }
}

int TrackedDrive::SpeedInto(CellNumber cell) const {
    int speed = LandTable[WorldMap[cell].Land()].Speed[Kind().Locomotion];
    // Entry has been granted by now, and a speed of 0 would leave the vehicle standing on its
    // track. Below half strength a quarter comes off: 255 becomes 192, and 128 becomes 96.
    if (speed == 0) speed = HalfSpeed;
    if (Strength < Kind().FullStrength / 2) speed -= speed / 4;
    return speed;
}

void TrackedDrive::StartTrack(CompassDirection step, Coordinate next) {
    // With no second step the path is taken to go straight on, which gives the record for a plain
    // move.
    const CompassDirection following = Path[1] == CompassDirection::None ? step : Path[1];
    const int record = TrackRecordFor(step, following);
    const TrackChoice& choice = TrackChoices[record];
    TurningInPlace = false;
    if (choice.Track == TrackId::None) {
        Path.Clear();
        return;
    }

    const bool isCurve = choice.Transform.Has(TrackTrait::TwoCells);
    const Coordinate goal = isCurve ? StepCoordinate(following, next) : next;
    if (isCurve) {
        if (!IsCurveOpen(next, goal)) return;
        TwoCellMove = true;
    }
    // A curve covers two steps of the path, so both are dropped before it is driven.
    Path.DropFirst(isCurve ? 2 : 1);
    if (!BeginTrack(record, goal)) {
        Path.Clear();
        SetSpeed(0);
    }
}

// Collects a crate in the curve's middle cell, and deals with whatever blocks its end.
bool TrackedDrive::IsCurveOpen(Coordinate middle, Coordinate goal) {
    const bool middleIsFree = CollectCrate(WorldMap[middle], this);
    // Collecting the crate can take the vehicle out of play, and then nothing more of it may be
    // touched.
    if (!IsInPlay()) return false;

    const EntryResult entry = middleIsFree ? EntryAt(goal, CompassDirection::None) : EntryResult::Impossible;
    if (entry == EntryResult::Free) return true;
    Nudge(goal.Cell(), entry);
    Path.Clear();
    if (entry == EntryResult::Destroyable) AttackBlocker(goal.Cell());
    return false;
}

void TrackedDrive::AdjustPath(CellPath& path) {
    if (!MakesThreePointTurns() || path.Steps[0] == CompassDirection::None) return;

    const int eighths = EighthsToTurn(BodyFacing.Current, FacingOf(path.Steps[0]));
    const int size = std::abs(eighths);
    const Manoeuvre& manoeuvre =
        IsDiagonal(NearestDirection(BodyFacing.Current)) ? FromDiagonal[size] : FromAxis[size];
    if (manoeuvre.Length == 0) return;

    const int side = eighths > 0 ? 1 : -1;
    std::optional<ManoeuvreSteps> steps = WalkManoeuvre(*this, manoeuvre, side);
    if (!steps && size == Reversal) steps = WalkManoeuvre(*this, manoeuvre, -side);
    if (!steps) return;

    // The manoeuvre's last step stands in for the path's first, and the others go in front.
    const int added = manoeuvre.Length - 1;
    // For north to east the loop is north, east, south: south replaces the first step, while north
    // and east wait. The path is optimized before they go in, so the loop itself can't be
    // straightened out again.
    path.Steps[0] = (*steps)[added];
    OptimizePath(CellEntries(*this), path, EntryResult::Free);

    // A unit keeps only the start of a path, so no more than that needs to make room.
    constexpr int MovedSteps = 40;
    // Moves the path back by the added steps, two in that example, and the copy below fills the
    // gap. The length is capped one short of the usual size to leave room for the closing None.
    std::shift_right(path.Steps.begin(), path.Steps.begin() + MovedSteps, added);
    std::copy_n(steps->begin(), added, path.Steps.begin());
    path.Length = std::min(path.Length + added, CellPath::UsualLength - 1);
    path.Steps[path.Length] = CompassDirection::None;
}
