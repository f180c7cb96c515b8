// Driving along a track, turning, crushing and the harvester's load.
#include "world/entities/tracked_drive.h"

#include <algorithm>
#include <utility>

#include "media/effects.h"
#include "simulation/houses/player_house.h"
#include "world/entities/ground_pieces.h"
#include "world/fraction.h"
#include "world/map/cell_map.h"
#include "world/options.h"
#include "world/saved_record.h"

namespace {

// What one step of a track takes of a frame's distance.
constexpr int StepCost = 10;

// Easy overrules the other settings. Without Hard or UnitsScatter, infantry starts to dodge in
// scenario 9.
bool InfantryDodgesCrushers() {
    constexpr int LastGentleScenario = 8;
    if (SpecialOptions.Has(Special::Easy)) return false;
    return SpecialOptions.HasAny({Special::Hard, Special::UnitsScatter}) ||
           ScenarioNumber > LastGentleScenario;
}

}  // namespace

TrackedDrive::TrackedDrive(VehicleId kind, HouseId house) : MobileUnit(house), kind_(&VehicleKinds[kind]) {
    FullReload = !kind_->DoubleShot;
    Strength = kind_->FullStrength;
}

void TrackedDrive::Fields(SavedRecord& record) {
    MobileUnit::Fields(record);
    record.Kind32(kind_, VehicleKindByIndex);
    record.U8(Load);
    record.Bits32({&Harvesting, &LeavingMap, &TurretFollowsBody, &TurningInPlace});
    record.U8(MoveCredit);
    record.U8(TrackRecord);
    record.U8(TrackStep);

    // The order of these tests matters. Off the track TrackRecord is 255, which is no index, so
    // the rest is skipped; on it, the record is checked before CurrentTrack() looks it up.
    // TrackStep may equal the step count, since a track is finished by the call after its last
    // step.
    record.Require(Load <= FullLoad);
    if (!IsOnTrack()) return;
    record.Require(TrackRecord < TrackChoiceCount && !CurrentTrack().Steps.empty() &&
                   TrackStep <= CurrentTrack().StepCount());
}

// A vehicle on a track drives on, and goes past the first branch only if that track ended in this
// frame and there is further to go. A body turning on the spot uses up the frame. Otherwise a new
// move is chosen and its first steps are driven at once. IsInPlay() is asked after each stage that
// can remove the vehicle.
void TrackedDrive::Think() {
    CombatObject::Think();
    if (!IsInPlay()) return;

    if (IsOnTrack()) {
        DriveAlongTrack();
        if (!IsInPlay() || IsOnTrack() || !WantsToMove()) return;
    } else if (RotatesOnTheSpot() && BodyFacing.IsTurning()) {
        if (BodyFacing.Rotate(Kind().TurnRate)) FlagFootprint(Footprint::Redraw);
        if (!TurretTurning) EnteredCell(true);
        return;
    } else if (Mission == MissionId::Guard && !IsValidTarget(NavTarget)) {
        return;
    } else if (!WantsToMove()) {
        EndMove();
        return;
    }

    StartNextMove();
    if (IsInPlay()) DriveAlongTrack();
}

void TrackedDrive::EnteredCell(bool final) {
    // The order is dropped before the base class hears of the arrival, so it already finds the
    // vehicle without a destination.
    if (final && TargetRefToCell(NavTarget) == Coord.Cell()) {
        TurretFollowsBody = false;
        NavTarget = TargetRef::None;
        Path.Clear();
    }
    MobileUnit::EnteredCell(final);
}

// Call this only on a track: NoTrack would index past the table.
const DriveTrack& TrackedDrive::CurrentTrack() const {
    const TrackChoice& choice = TrackChoices[TrackRecord];
    return DriveTracks[TurningInPlace ? choice.TurnTrack : choice.Track];
}

// Track points are offsets from the end of the move, so StepGoal must belong to the present track.
// The record's transform fits one stored track to several directions.
Coordinate TrackedDrive::TrackTransform(TrackPoint point) const {
    point = TrackChoices[TrackRecord].Transformed(point);
    return StepGoal.Moved(point.X, point.Y);
}

void TrackedDrive::MarkMoveCells(Coordinate goal, bool on) {
    if (goal.IsNone()) return;
    const auto mark = [on](Coordinate where) {
        if (!where.IsOffMap()) WorldMap[where].Occupancy.Set(Occupant::Vehicle, on);
    };
    mark(goal);
    if (!IsOnTrack()) return;
    const DriveTrack& track = CurrentTrack();
    // The middle cell is worked out from the record and step, so both must be the same move's when
    // its cells are given up. Once the middle is reached, only the goal is marked or cleared.
    if (TrackStep < track.MidCellStep) mark(TrackTransform(track.Steps[track.MidCellStep]));
}

bool TrackedDrive::BeginDrive(SpecialTrack track, Coordinate goal) {
    // The cells of a move under way can only be given up while its own track is known.
    EndMove();
    return BeginTrack(ToInt(track), goal);
}

bool TrackedDrive::BeginTrack(int record, Coordinate goal) {
    // Record and step are set before BeginMove, because MarkMoveCells reads them. If the move is
    // refused, the record is reset so that IsOnTrack() is false again.
    TrackRecord = static_cast<uint8_t>(record);
    TrackStep = 0;
    if (BeginMove(goal)) return true;
    TrackRecord = NoTrack;
    return false;
}

void TrackedDrive::DriveAlongTrack() {
    if (!Driving || !IsOnTrack()) {
        TrackRecord = NoTrack;
        MoveCredit = 0;
        return;
    }

    // A step costs 10 and is taken only while more than 10 is left. A credit of 4 and a speed of
    // 19 make 23, which pays for two steps and leaves 3 for the next frame. At most 10 is ever
    // carried over, so it fits the byte, and a move that ends forfeits the rest.
    const int topSpeed = CarriesFlag() ? Kind().TopSpeed / 2 : Kind().TopSpeed;
    int budget = MoveCredit + ApplyFraction(topSpeed, SpeedFraction);
    if (budget > StepCost) {
        bool turnPending =
            !Path.IsEmpty() && Path[0] != NearestDirection(TrackChoices[TrackRecord].EndFacing);
        FlagFootprint(Footprint::Lift);
        while (budget > StepCost) budget = TakeTrackStep(turnPending) ? budget - StepCost : 0;
        FlagFootprint(Footprint::PutDown);
    }
    MoveCredit = static_cast<uint8_t>(budget);
}

// False when the move is over.
bool TrackedDrive::TakeTrackStep(bool& turnPending) {
    const DriveTrack& track = CurrentTrack();
    if (TrackStep == track.StepCount()) {
        FinishTrack();
        return false;
    }

    const TrackPoint point = track.Steps[TrackStep];
    Coord = TrackTransform(point);
    BodyFacing.SetBoth(TrackChoices[TrackRecord].Transformed(point).Heading);

    if (TrackStep == track.MidCellStep) {
        EnteredCell(false);
    } else if (TrackStep == track.BranchStep && turnPending && !Is(VehicleId::Boat)) {
        // After a branch TrackStep is one short of the join step, and the increment below makes it
        // up. With a JoinStep of 5 it is set to 4, then raised to 5. The old track's reference is
        // not used again.
        turnPending = !BranchIntoNextCurve();
    }
    if (!IsInPlay() || !Driving || !IsOnTrack()) return false;
    ++TrackStep;
    return true;
}

void TrackedDrive::FinishTrack() {
    // Coord is set first because EnteredCell compares its cell with the destination. EndMove comes
    // before the record is reset, as the cells to give up depend on it. EnteredCell is last, since
    // it may take the vehicle out of play.
    Coord = StepGoal;
    EndMove();
    TrackRecord = NoTrack;
    TrackStep = 0;
    EnteredCell(true);
}

// False when the vehicle stays on its present curve.
bool TrackedDrive::BranchIntoNextCurve() {
    if (Path.IsEmpty()) return false;
    const CompassDirection step = Path[0];
    const int record = TrackRecordFor(NearestDirection(TrackChoices[TrackRecord].EndFacing), step);
    const int joinStep = DriveTracks[TrackChoices[record].Track].JoinStep;
    // A join step of 0 marks a track that can't be entered midway.
    if (joinStep == 0) return false;

    Coordinate next = StepCoordinate(step, StepGoal);
    const EntryResult entry = EntryAt(next, step);
    if (entry == EntryResult::CloakedEnemy) WorldMap[next].FlickerOccupants();
    if (entry == EntryResult::StandingFriend && (Is(VehicleId::Harv) || !Owner->Human)) {
        WorldMap[next].ScatterEveryone();
    }
    if (entry != EntryResult::Free) return false;

    // The speed is kept across the change of moves and set again once the new one has begun.
    const int speed = SpeedFraction;
    EndMove();
    TurningInPlace = false;
    TrackRecord = static_cast<uint8_t>(record);
    TrackStep = static_cast<uint8_t>(joinStep - 1);
    EnteredCell(true);
    // True although the vehicle is gone: the caller's own IsInPlay() test ends the step.
    if (!IsInPlay()) return true;

    if (BeginMove(next)) {
        SetSpeed(speed);
        // Arriving may have called the rest of the path off.
        if (!Path.IsEmpty()) Path.DropFirst();
    } else {
        Path.Clear();
        TrackRecord = NoTrack;
    }
    return true;
}

bool TrackedDrive::MakesThreePointTurns() const {
    return Kind().Locomotion == Locomotion::Wheeled && SpecialOptions.Has(Special::ThreePointTurns);
}

bool TrackedDrive::RotatesOnTheSpot() const {
    switch (Kind().Locomotion) {
        case Locomotion::Tracked:
        case Locomotion::Hovering:
        case Locomotion::Floating: return true;
        case Locomotion::Wheeled: return !MakesThreePointTurns();
        default: return false;
    }
}

void TrackedDrive::TurnBody(Facing facing) {
    if (facing == BodyFacing.Current) return;

    // Here only the wanted facing is set, and Think turns the body toward it frame by frame. In
    // creature mode it turns at once.
    if (!MakesThreePointTurns() || IsOnTrack()) {
        BodyFacing.SetWanted(facing);
        if (Kind().Creature && IsCreatureMode()) BodyFacing.SetActual(facing);
        return;
    }

    // One manoeuvre turns by two eighths at most, so a reversal of four is cut to two and the rest
    // is left to a later call. The goal is the vehicle's own position, and TurningInPlace is set
    // first because CurrentTrack() picks the table by it.
    const int eighths = std::clamp(EighthsToTurn(BodyFacing.Current, facing), -2, 2);
    if (eighths == 0) {
        // No track turns by so little, and the next move waits for the exact facing.
        BodyFacing.SetBoth(facing);
        FlagFootprint(Footprint::Redraw);
        return;
    }
    const CompassDirection heading = NearestDirection(BodyFacing.Current);
    TurningInPlace = true;
    BeginTrack(TrackRecordFor(heading, Turned(heading, eighths)), Coord);
    Path.Clear();
    SetSpeed(FullSpeed);
}

void TrackedDrive::CloseOnTarget() {
    constexpr int RammingDistance = 384;
    const CombatObject* victim = TargetRefToCombatObject(Target);
    // A computer's crusher with no destination drives at a crushable target nearer than 384
    // instead of keeping its distance to fire.
    const bool rams = !Owner->Human && !IsValidTarget(NavTarget) && Kind().Crusher &&
                      Kind().PrimaryWeapon != WeaponId::FlameCannon && victim && victim->Kind().Crushable &&
                      RangeToTarget(Target) < RammingDistance;
    if (rams) {
        SetDestination(Target);
    } else {
        MobileUnit::CloseOnTarget();
    }
}

void TrackedDrive::RunOverCell(CellNumber number, RunOver phase) {
    MapCell* cell = WorldMap.Find(number);
    if (!Kind().Crusher || !cell) return;
    if (phase == RunOver::Warn) {
        if (cell->Occupancy.HasAny(Occupant::AnySpot) && InfantryDodgesCrushers()) {
            cell->ScatterOccupants(true);
        }
        return;
    }

    constexpr int CrushingDistance = 128;
    bool crushed = false;
    for (MapEntity* next = cell->FirstOccupier(); next && next->Active;) {
        // The next occupier is fetched before this one is destroyed, after which its link can't be
        // relied on.
        MapEntity& victim = *std::exchange(next, next->NextInCell);
        if (!victim.Kind().Crushable || Owner->IsAlliedWith(&victim)) continue;
        if (CoordinateDistance(victim.MidpointCoord(), MidpointCoord()) >= CrushingDistance) continue;

        PlayEffectAt(SoundId::Crush, Coord);
        victim.RecordDeath(this);
        victim.FlagFootprint(Footprint::Lift);
        victim.LiftFromMap();
        victim.Destroy();
        StampOverlay(OverlayId::Squish, Coord.Cell());
        crushed = true;
    }
    if (crushed && Active) Uncloak();
}

int TrackedDrive::LoadRatio() const {
    return Is(VehicleId::Harv) ? FractionOf(Load, FullLoad) : 0;
}

int TrackedDrive::DumpLoadStep() {
    // The computer is meant to earn this much more.
    constexpr int HumanWorth = 25;
    constexpr int ComputerWorth = 708;
    // An empty load earns nothing, and the test keeps the unsigned count from wrapping to 255. A
    // full load of 28 brings a human 700 in all and the computer 19824.
    if (Load == 0) return 0;
    --Load;
    return Owner->Human ? HumanWorth : ComputerWorth;
}
