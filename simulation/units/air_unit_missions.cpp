// The aircraft's missions as helicopters fly them. Where planes differ, see plane_missions.cpp.
#include "simulation/houses/player_house.h"
#include "simulation/structures/structure.h"
#include "simulation/units/air_unit.h"
#include "world/fraction.h"
#include "world/map/cell_map.h"

namespace {

// Saved games hold these numbers.
enum class Attacking : uint8_t { Starting, ChoosingSpot, Climbing, Flying, FirstShot, SecondShot, Done };
enum class Moving : uint8_t { ChoosingCell, Climbing, Flying, Descending };
// A helicopter passes through these in order. A plane's retreat works from its Altitude alone and
// leaves the status untouched.
enum class Retreating : uint8_t { Climbing, Turning, Leaving };
// The numbers do not follow the order of a run. A loaded helicopter on the ground with somewhere
// to go passes through ChoosingZone, Climbing, ChoosingZone again, Flying, Descending and
// SettingDown.
enum class Unloading : uint8_t { ChoosingZone, Flying, Descending, SettingDown, Climbing };
enum class Entering : uint8_t { Starting, Climbing, Calling, Flying, Descending };

// How near its goal a helicopter swings its nose round, in map units.
constexpr int SwingForLanding = 128;
constexpr int SwingForUnloading = 256;
// The test is for distance at or above this value, so at 512 the nose still points ahead and at
// 511 it begins to turn to the target.
constexpr int SwingForFiring = 512;

// In frames.
constexpr int PlaneClimbPause = 3;
constexpr int EnterFlightPause = 3;
constexpr int UnloadFlightPause = 5;
constexpr int AttackPause = 7;
constexpr int UnloadPause = 10;
constexpr int GuardPause = 45;
constexpr int PlaneRetreatPause = 150;
constexpr int GroundedPause = 300;

constexpr int MoneyForRepairs = 100;

// In this mission of a campaign the first side's aircraft, when the computer has them, stay parked.
constexpr int GroundedScenario = 7;

}  // namespace

// Once it is up, the building that it stood on is free for others.
bool AirUnit::LiftOff() {
    if (!TakeOffStep()) return false;
    // Contact is ended only if it is with the building right below. A link to some other host,
    // made before the climb, has to outlast it, because CallHost carries on with a contact that
    // already exists.
    MapCell* below = WorldMap.Find(Coord.Cell());
    if (Contact && below && Contact == below->FindBuilding()) SendRadioTo(Radio::OverAndOut);
    return true;
}

void AirUnit::PointNoseAhead() {
    NoseFacing.SetWanted(CoordFacing(MuzzleCoord(WeaponSlot::Primary), TargetRefToCoord(NavTarget)));
}

// A helicopter that still has a target comes down facing it, and any other takes the usual landing
// facing. The aim worked out first goes unused when Target is not valid.
void AirUnit::PointNoseForLanding() {
    const Facing aim = CoordFacing(MidpointCoord(), TargetRefToCoord(Target));
    NoseFacing.SetWanted(IsValidTarget(Target) ? aim : LandingFacing());
}

void AirUnit::FireAndScatter() {
    // The cell is noted before the shot, so that the occupants scatter around the place aimed at
    // even if firing changes Target.
    const CellNumber aim = TargetRefToCell(Target);
    Fire(Target, WeaponSlot::Primary);
    if (MapCell* cell = WorldMap.Find(aim)) cell->ScatterOccupants(true, Coord);
}

int AirUnit::HuntStep() {
    if (kind_->FixedWing) return StrafeStep();
    // An empty helicopter goes idle instead of attacking. With ammunition left, hunting is nothing
    // more than a step towards the Attack mission.
    if (AmmoLeft == 0) {
        BecomeIdle(false);
        return UsualPause;
    }
    QueueMission(MissionId::Attack);
    return NextFrame;
}

int AirUnit::AttackStep() {
    // The two kinds hand over in opposite directions: a plane turns Attack into Hunt, and HuntStep
    // turns a helicopter's Hunt into Attack. Changing one side alone could send an aircraft back
    // and forth between the two missions.
    if (kind_->FixedWing) {
        QueueMission(MissionId::Hunt);
        return NextFrame;
    }

    const Attacking state = Status<Attacking>();
    // This must come before the switch, whose default case would take Done for a shot.
    if (state >= Attacking::Done) {
        SetDestination(TargetRef::None);
        BecomeIdle(false);
        return AttackPause;
    }
    // A lost target only marks the attack as done, and the next call clears the destination and
    // goes idle. The pause depends on the state held before the change: the states that run on
    // each frame go on at once, the others wait 7 frames.
    if (!IsValidTarget(Target)) {
        SetStatus(Attacking::Done);
        return state >= Attacking::Climbing && state <= Attacking::FirstShot ? NextFrame : AttackPause;
    }

    switch (state) {
        case Attacking::Starting: SetStatus(Attacking::ChoosingSpot); return AttackPause;

        case Attacking::ChoosingSpot:
            SetDestination(FindFiringSpot(Target));
            // FindFiringSpot may come back with nothing, so the destination is tested after it has
            // been set, and without one the attack ends.
            SetStatus(IsValidTarget(NavTarget) ? Attacking::Climbing : Attacking::Done);
            return AttackPause;

        case Attacking::Climbing:
            if (LiftOff()) {
                SetStatus(Attacking::Flying);
                BodyFacing.SetBoth(CoordFacing(MidpointCoord(), TargetRefToCoord(NavTarget)));
            }
            return NextFrame;

        case Attacking::Flying: FlyToFiringSpot(); return NextFrame;
        // FirstShot and SecondShot both come here. The pause is chosen by the state as it was
        // before HoverAndFire moved it on, so the second shot is tried on the next frame and a
        // 7-frame wait follows it.
        default: HoverAndFire(); return state == Attacking::FirstShot ? NextFrame : AttackPause;
    }
}

void AirUnit::FlyToFiringSpot() {
    // The target is still valid here, as AttackStep has checked it, so losing the spot means
    // choosing another and not ending the attack.
    if (!IsValidTarget(NavTarget)) return SetStatus(Attacking::ChoosingSpot);

    const int distance = Approach();
    if (distance >= SwingForFiring) return PointNoseAhead();
    NoseFacing.SetWanted(CoordFacing(MidpointCoord(), TargetRefToCoord(Target)));
    // Status and destination change together. Were the destination cleared while still in Flying,
    // the next call would go back to choosing a spot and no shot would be tried.
    if (distance == 0) {
        SetStatus(Attacking::FirstShot);
        SetDestination(TargetRef::None);
    }
}

// After two shots it moves on to another spot.
void AirUnit::HoverAndFire() {
    const Facing aim = CoordFacing(MidpointCoord(), TargetRefToCoord(Target));
    BodyFacing.SetWanted(aim);
    NoseFacing.SetWanted(aim);

    const FireResult readiness = ReadyToFire(Target, WeaponSlot::Primary);
    // The status stays as it is, so the same shot is tried again on a later call.
    if (readiness == FireResult::Cloaked) return Uncloak();
    const bool fires = readiness == FireResult::Ready;
    if (fires) FireAndScatter();

    if (Status<Attacking>() == Attacking::FirstShot) {
        // The first shot gets one try. If the weapon was not ready but ammunition is left, the
        // helicopter still goes on to SecondShot. Having fired its last round it goes there too,
        // and the empty AmmoLeft then ends the attack.
        SetStatus(fires || AmmoLeft != 0 ? Attacking::SecondShot : Attacking::Done);
    } else if (readiness != FireResult::Reloading) {
        // While the weapon reloads, the state holds and the second shot is awaited. With any other
        // result the helicopter moves on, whether or not it fired.
        SetStatus(AmmoLeft != 0 ? Attacking::ChoosingSpot : Attacking::Done);
    }
}

int AirUnit::MoveStep() {
    // This test comes first because a fixed-wing aircraft that gets past it is sent into retreat.
    if (Is(AircraftId::C17)) return AirDropStep();
    if (kind_->FixedWing) {
        StartMission(MissionId::Retreat);
        return NextFrame;
    }

    switch (Status<Moving>()) {
        case Moving::ChoosingCell:
            if (!IsValidTarget(NavTarget)) {
                BecomeIdle(false);
            } else if (CanLandAt(NavTarget) && IsLandingCellFree(false, TargetRefToCell(NavTarget))) {
                SetStatus(Moving::Climbing);
            } else {
                // The status stays at ChoosingCell, so the cell found is put to the same tests on
                // the next call. If none was found, NavTarget is empty by then and the helicopter
                // goes idle.
                SetDestination(FindLandingCell(NavTarget));
            }
            return UsualPause;

        case Moving::Climbing:
            if (!IsValidTarget(NavTarget)) {
                SetStatus(Moving::ChoosingCell);
                return UsualPause;
            }
            if (LiftOff()) SetStatus(Moving::Flying);
            break;

        case Moving::Flying: FlyToLandingCell(); break;

        case Moving::Descending:
            // A helicopter told to rise again in the middle of its descent looks for a fresh cell
            // and starts over from the climb.
            if (TakingOff) {
                SetDestination(FindLandingCell(NavTarget));
                SetStatus(Moving::Climbing);
            } else if (LandStep() && QueuedMission == MissionId::None) {
                BecomeIdle(false);
            }
            break;
    }
    return NextFrame;
}

void AirUnit::FlyToLandingCell() {
    // The goal is tested on each call, since it can become unfit during the flight. If no other
    // cell turns up, the helicopter comes down where it is.
    if (!CanLandAt(NavTarget)) {
        SetDestination(FindLandingCell(NavTarget));
        if (!IsValidTarget(NavTarget)) SetStatus(Moving::Descending);
        return;
    }
    const int distance = Approach();
    if (distance >= SwingForLanding) return PointNoseAhead();
    PointNoseForLanding();
    if (distance == 0) SetStatus(Moving::Descending);
}

int AirUnit::RetreatStep() {
    if (kind_->FixedWing) {
        // A plane two steps below FlyingHeight climbs on two calls, each followed by 3 frames, and
        // from the third call on it just waits 150 frames at a time.
        if (Altitude == FlyingHeight) return PlaneRetreatPause;
        ++Altitude;
        return PlaneClimbPause;
    }

    if (Status<Retreating>() == Retreating::Climbing) {
        if (TakeOffStep()) SetStatus(Retreating::Turning);
        return NextFrame;
    }
    if (Status<Retreating>() == Retreating::Turning) {
        // The number of the owner's map edge counts quarter turns: edge 0 gives facing 0, edge 1
        // gives FacingEast and edge 2 twice that. This holds only while the edges are numbered in
        // the same order as the facings.
        const auto homeward = static_cast<Facing>(ToInt(Owner->Edge) * FacingEast);
        SetSpeed(FullSpeed);
        BodyFacing.SetWanted(homeward);
        NoseFacing.SetWanted(homeward);
        // Turning lasts for a single call. Speed and facings are set once, and Leaving merely
        // waits while they take effect.
        SetStatus(Retreating::Leaving);
    }
    return UsualPause;
}

int AirUnit::UnloadStep() {
    if (kind_->FixedWing) return AirfieldDeliveryStep();

    switch (Status<Unloading>()) {
        case Unloading::ChoosingZone: ChooseDropZone(); break;
        case Unloading::Flying: return FlyToDropZone();

        case Unloading::Descending:
            if (TakingOff) {
                SetStatus(Unloading::Climbing);
            } else if (LandStep()) {
                SetStatus(Unloading::SettingDown);
            }
            return NextFrame;

        // Each passenger is tethered until it has stepped clear.
        case Unloading::SettingDown:
            if (Tethered) break;
            SetDownPassenger();
            // A passenger that found no way out is back in Cargo by now, so the helicopter stays
            // and tries again 10 frames later.
            if (Cargo.IsEmpty()) BecomeIdle(false);
            break;

        case Unloading::Climbing:
            // An empty helicopter is finished once it is up. One that still has passengers looks
            // for a zone again.
            if (Cargo.IsEmpty()) {
                if (TakeOffStep()) BecomeIdle(false);
            } else if (LiftOff()) {
                SetStatus(Unloading::ChoosingZone);
            }
            return NextFrame;
    }
    return UnloadPause;
}

void AirUnit::ChooseDropZone() {
    // On the ground with no destination, or already standing on it, the helicopter unloads on the
    // spot. Otherwise a fit destination comes first, then the reinforcement waypoint, then a cell
    // near the old destination or near the helicopter. The last two leave the status alone, so the
    // next call tests the cell found.
    if (Altitude == 0 && (!IsValidTarget(NavTarget) || TargetRefToCoord(NavTarget) == Coord)) {
        SetStatus(Unloading::SettingDown);
    } else if (CanLandAt(NavTarget)) {
        SetStatus(Altitude == FlyingHeight ? Unloading::Flying : Unloading::Climbing);
    } else if (const CellNumber zone = WaypointTable[ReinforcementWaypoint]; IsCellOnMap(zone)) {
        SetDestination(FindLandingCell(CellRef(zone)));
    } else {
        SetDestination(FindLandingCell(IsValidTarget(NavTarget) ? NavTarget : CellRef(Coord.Cell())));
    }
}

int AirUnit::FlyToDropZone() {
    if (!CanLandAt(NavTarget)) {
        SetStatus(Unloading::ChoosingZone);
        return UnloadPause;
    }
    const int distance = Approach();
    if (distance >= SwingForUnloading) {
        NoseFacing.SetWanted(BodyFacing.Desired);
        return UnloadFlightPause;
    }
    NoseFacing.SetWanted(LandingFacing());
    if (distance == 0) SetStatus(Unloading::Descending);
    return NextFrame;
}

// The passenger comes out in the helicopter's own cell, which must look empty for that moment.
void AirUnit::SetDownPassenger() {
    // Once detached, the passenger belongs to nobody, so each result must settle its fate: Done
    // leaves it on the map, TryLater puts it back in Cargo, and Failed destroys it.
    CombatObject* passenger = Cargo.DetachFirst();
    if (!passenger) return;
    WorldMap.UnmarkObjectCells(*this, Coord.Cell());
    const ReleaseResult result = ReleaseObject(*passenger);
    if (result == ReleaseResult::TryLater) Cargo.Attach(passenger);
    if (result == ReleaseResult::Failed) passenger->Destroy();
    // This must balance the unmarking above whatever the result, or the helicopter's cell would go
    // on looking empty.
    WorldMap.MarkObjectCells(*this, Coord.Cell());
}

int AirUnit::EnterStep() {
    switch (Status<Entering>()) {
        case Entering::Starting:
            // A helicopter at full height that has begun to land must climb first as well, so
            // height alone does not decide.
            SetStatus(Altitude < FlyingHeight || Landing ? Entering::Climbing : Entering::Calling);
            break;
        case Entering::Climbing:
            if (LiftOff()) SetStatus(Entering::Calling);
            break;
        case Entering::Calling: CallHost(); break;
        case Entering::Flying: return FlyToHost();
        case Entering::Descending: SettleOnHost(); break;
    }
    return NextFrame;
}

void AirUnit::CallHost() {
    if (!Contact) {
        CombatObject* host = TargetRefToCombatObject(NavTarget);
        if (!host || SendRadioTo(Radio::MayIBoard, host) != Radio::Roger) return GiveUpEntering();
        SendRadioTo(Radio::ComeIn, host);
        SendRadioTo(Radio::TryingToLoad);
    }
    // The host may answer by radio with an order that starts another mission at once, see
    // FlyAsDirected. The status must then be left alone, because its number would be read as a
    // state of that mission: Entering::Flying is 3, which in Moving means Descending.
    if (Mission == MissionId::Enter) SetStatus(Entering::Flying);
}

int AirUnit::FlyToHost() {
    // The request is repeated on each call, and the answer can end the contact or change the
    // mission. Both are therefore tested after it and before any flying.
    SendRadioTo(Radio::TryingToLoad);
    if (!Contact) {
        GiveUpEntering();
        return NextFrame;
    }

    // The host's directions may have been a plain move.
    if (Mission != MissionId::Enter) return NextFrame;

    const int distance = Approach();
    if (distance >= SwingForLanding) {
        PointNoseAhead();
        return EnterFlightPause;
    }
    PointNoseForLanding();
    if (distance == 0) SetStatus(Entering::Descending);
    return NextFrame;
}

void AirUnit::SettleOnHost() {
    if (TakingOff) return GiveUpEntering();
    if (!LandStep()) return;

    // The host is noted before the message goes out, since the exchange may change Contact and the
    // host is still needed to take the aircraft into its Cargo.
    CombatObject* host = Contact;
    switch (SendRadioTo(Radio::Aboard)) {
        case Radio::Roger: QueueMission(MissionId::Guard); break;
        case Radio::AttachToTransport: host->Cargo.Attach(this); break;
        default: BecomeIdle(false); break;
    }
}

// Being idle may mean entering another pad, and that must begin at the beginning.
void AirUnit::GiveUpEntering() {
    SetStatus(Entering::Starting);
    SetDestination(TargetRef::None);
    BecomeIdle(false);
}

int AirUnit::GuardStep() {
    if (Altitude == FlyingHeight) return GuardAloft();
    if (Owner->Human) return UsualPause;
    if (!IsMultiplayer() && ScenarioNumber == GroundedScenario && OwningHouse() == HouseId::GoodGuy) {
        return GroundedPause;
    }

    // Service comes before fighting: a helicopter in need of repair or ammunition leaves even with
    // a valid target, which HeadFor then clears.
    if (SeekService()) return NextFrame;
    if (IsValidTarget(Target)) {
        QueueMission(MissionId::Attack);
        return NextFrame;
    }
    if (!IsArmed()) return GuardPause;
    if (Altitude != 0 || Contact) return MobileUnit::GuardStep();
    SpreadOut({}, true);
    return GuardPause;
}

int AirUnit::GuardAloft() {
    if (Team) {
        if (IsValidTarget(NavTarget)) QueueMission(MissionId::Move);
        return UsualPause;
    }
    if (IsArmed()) {
        BecomeIdle(false);
    } else {
        // An unarmed helicopter is given its own cell as destination, so that MoveStep brings it
        // down there or finds a landing cell nearby.
        SetDestination(CellRef(Coord.Cell()));
        QueueMission(MissionId::Move);
    }
    return NextFrame;
}

bool AirUnit::SeekService() {
    // Exactly 100 in money and exactly half strength are enough, while 99 in money is not.
    const bool wantsRepair =
        Owner->AvailableMoney() >= MoneyForRepairs && StrengthFraction() <= WholeFraction / 2;
    // An aircraft parked at some other building may leave it for repairs, but one in contact with
    // a repair bay is not sent to look for another.
    const bool freeToGo = !Contact || (Altitude == 0 && !Contact->Is(StructureId::Fix));
    if (wantsRepair && freeToGo && HeadFor(FindOwnBuilding(StructureId::Fix, true))) return true;
    return IsArmed() && AmmoLeft == 0 && !Contact && HeadFor(FindOwnBuilding(StructureId::Hpad, false));
}

bool AirUnit::HeadFor(const Structure* host) {
    if (!host) return false;
    SetDestination(host->ToTargetRef());
    // A target left in place would also turn the nose away from the landing facing, see
    // PointNoseForLanding.
    SetTarget(TargetRef::None);
    QueueMission(MissionId::Enter);
    return true;
}

int AirUnit::AreaGuardStep() {
    if (Altitude == FlyingHeight) {
        BecomeIdle(false);
        return NextFrame;
    }
    if (Owner->Human) return UsualPause;
    // A grounded helicopter without a host spreads out even if it has a target. The attack further
    // down is for those in contact or partly in the air.
    if (Altitude == 0 && !Contact) {
        SpreadOut({}, true);
        return GuardPause;
    }
    if (!IsValidTarget(Target)) return MobileUnit::AreaGuardStep();
    QueueMission(MissionId::Attack);
    return NextFrame;
}
