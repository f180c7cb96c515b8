// A ground vehicle's life: coming and going, its turn in each frame, its missions and its orders.
#include "simulation/units/ground_vehicle.h"

#include "graphics/shape_set.h"
#include "simulation/houses/player_house.h"
#include "simulation/structures/structure.h"
#include "world/fraction.h"
#include "world/needs.h"
#include "world/options.h"
#include "world/saved_record.h"

namespace {

constexpr int BodyAnimationRate = 2;

// The rate is worked out afresh for each animation, so a change of game speed shows from the next
// one on.
int CreatureAnimationRate() {
    return CurrentPlaySettings().SpeedToDelay(2);
}

}  // namespace

GroundVehicle::GroundVehicle(VehicleId kind, HouseId house) : TargetingLayer(kind, house) {
    AmmoLeft = Kind().AmmoCapacity;
    Cloakable = Kind().Cloakable;
    if (Kind().AnimatedBody) AnimCounter.SetRate(CurrentPlaySettings().SpeedToDelay(3));
}

void GroundVehicle::Destroy() {
    // A second call on a vehicle already freed ends here, before the house's records or the pool
    // are touched again.
    if (!Active) return;
    if (GameInProgress) {
        // The flag is planted while the vehicle still has its place on the map. The passengers are
        // destroyed along with their carrier.
        PlantCarriedFlag();
        while (CombatObject* passenger = Cargo.DetachFirst()) passenger->Destroy();
        LiftFromMap();
        LeaveTeam();
    }
    StrikeFromHouse();
    // The slot goes back to the pool last, and after that the vehicle must not be used.
    GroundVehiclePool.Free(*this);
}

TargetRef GroundVehicle::ToTargetRef() const {
    // The reference is built from the pool index, so it names a slot and is good only for as long
    // as this vehicle keeps it.
    return MakeTargetRef(TargetKind::GroundVehicle, GroundVehiclePool.IndexOf(this));
}

void GroundVehicle::Fields(SavedRecord& record) {
    // The base fields come first. Their order is part of the record, so moving this call would
    // change how a saved vehicle is laid out.
    TargetingLayer::Fields(record);
    record.Enum8OrNone(FlagHouse);
}

bool GroundVehicle::PutOnMap(Coordinate where, Facing facing) {
    if (!TargetingLayer::PutOnMap(where, FacingOf(NearestDirection(facing)))) return false;

    Owner->Vehicles.Owned.Add(Kind().Index);
    Owner->Vehicles.OnMap.Add(Kind().Index);
    // A cloakable vehicle placed outside the playable map begins hidden, so it is not seen coming
    // in.
    if (Cloakable && !InsideMap) CloakState = Cloaking::Cloaked;
    // This also wipes the rate set by the constructor. AnimateBody notices a rate of 0 and sets
    // one again.
    AnimCounter = {};
    if (IsVessel()) Delivering = true;
    if (Is(VehicleId::Boat)) AnimCounter.SetRate(BodyAnimationRate);
    return true;
}

bool GroundVehicle::LiftFromMap() {
    if (!OffMap) {
        // The move is ended while the vehicle is still on the map, because EndMove has to release
        // the cells marked for the step.
        EndMove();
        TrackRecord = NoTrack;
    }
    return TargetingLayer::LiftFromMap();
}

void GroundVehicle::ExitGame() {
    PlantCarriedFlag();
    TargetingLayer::ExitGame();
}

void GroundVehicle::LeaveGame() {
    ExitGame();
    Destroy();
}

bool GroundVehicle::BeginMove(Coordinate& goal) {
    // The base class runs first, as it can alter the goal or take the vehicle out of play. The
    // cells are marked for the final goal, and EndMove must unmark the same ones.
    if (!TargetingLayer::BeginMove(goal) || !IsInPlay()) return false;
    MarkMoveCells(goal, true);
    return true;
}

bool GroundVehicle::EndMove() {
    if (!StepGoal.IsNone()) {
        // The lift lasts until the end of the block, so the vehicle's own footprint is off the map
        // while the goal's cells are unmarked. The base class ends the move afterwards, when
        // StepGoal is no longer needed here.
        const FootprintLift lift(*this);
        MarkMoveCells(StepGoal, false);
    }
    return TargetingLayer::EndMove();
}

bool GroundVehicle::IsBadlyHurt() const {
    // Exactly half strength does not count as badly hurt.
    return StrengthFraction() < WholeFraction / 2;
}

bool GroundVehicle::IsOnXeronite() const {
    return !Coord.IsOffMap() && WorldMap[Coord].Land() == LandClass::Xeronite;
}

void GroundVehicle::Think() {
    StartMissionWhenFree();
    TargetingLayer::Think();
    // The base class may have taken the vehicle out of play during its turn, and then nothing
    // below may run.
    if (!IsInPlay()) return;
    if (IsStranded()) {
        // LeaveGame ends by freeing the vehicle, so the turn must stop right after it.
        LeaveGame();
        return;
    }

    if (Is(VehicleId::Mlrs)) RearmRockets();
    if (Is(VehicleId::Lst)) FlagFootprint(Footprint::Redraw);
    HealItself();
    // Outside unloading, an open door is kept open only while the contact says that it is still
    // boarding. Without that answer the door closes, which also lets a queued mission start, see
    // StartMissionWhenFree.
    if (Kind().Transporter && !IsDoorClosed() && Mission != MissionId::Unload &&
        SendRadioTo(Radio::AreYouBoarding) != Radio::Roger) {
        CloseDoor();
    }
    StartMissionWhenFree();

    // The firing mark is cleared on the vehicle's next turn, and the redraw removes its effect
    // from the picture.
    if (Firing) {
        Firing = false;
        FlagFootprint(Footprint::Redraw);
    }
    if (Kind().AnimatedBody) AnimateBody();
    if (Kind().Creature && IsCreatureMode()) AnimateCreature();
    if (CloakState == Cloaking::Cloaked && CarriesFlag()) Flicker();
}

void GroundVehicle::StartMissionWhenFree() {
    // An order waits until the vehicle has stopped between cells and its door is shut.
    if (!Driving && IsDoorClosed()) StartQueuedMission();
}

// A landing craft arrives out here on guard, and has only queued its landing when this is first asked.
bool GroundVehicle::IsStranded() const {
    return !Team && Mission == MissionId::Guard && QueuedMission == MissionId::None &&
           !WorldMap.InMapWindow(Coord.Cell());
}

void GroundVehicle::RearmRockets() {
    if (AmmoLeft >= Kind().AmmoCapacity) return;
    if (Driving) {
        // Adding the frame that has just passed makes the countdown stand still while driving: 10
        // frames left become 9, and this makes them 10 again. Rockets are thus reloaded only at
        // rest.
        RearmTimer.Start(RearmTimer.Remaining() + 1);
    } else if (RearmTimer.Expired()) {
        // The timer starts again only if there is still room. With a capacity of 6, going from 4
        // to 5 starts it and going from 5 to 6 does not.
        if (++AmmoLeft < Kind().AmmoCapacity) RearmTimer.Start(RearmFrames);
        FlagFootprint(Footprint::Redraw);
    }
}

void GroundVehicle::HealItself() {
    constexpr int HealingInterval = 16;
    if (GameFrame % HealingInterval != 0) return;
    // The first kind heals until it is back at half strength. The second heals up to full
    // strength, but only while it stands on a Xeronite field.
    const bool heals = (Is(VehicleId::Htnk) && IsBadlyHurt()) ||
                       (Is(VehicleId::Vice) && IsOnXeronite() && StrengthFraction() < WholeFraction);
    if (!heals) return;
    ++Strength;
    FlagFootprint(Footprint::Redraw);
}

void GroundVehicle::AnimateBody() {
    if (AnimCounter.Rate == 0) AnimCounter.SetRate(BodyAnimationRate);
    AnimCounter.Step();
    // The stage goes back to 0 on reaching the last frame: of 10 frames, 0 to 8 are shown.
    if (AnimCounter.Stage >= ShapeSetFrameCount(Kind().Image) - 1) AnimCounter.Stage = 0;
}

int GroundVehicle::CreatureAttackStages() const {
    return Is(VehicleId::Trex) || Is(VehicleId::Rapt) ? 8 : 12;
}

void GroundVehicle::AnimateCreature() {
    if (!Driving && !AttackAnimating) return;
    if (AnimCounter.Rate == 0) AnimCounter.Restart(0, CreatureAnimationRate());
    AnimCounter.Step();
    // Walking decides the length of the cycle even when an attack is under way.
    if (AnimCounter.Stage < (Driving ? CreatureWalkStages : CreatureAttackStages())) return;

    AnimCounter.Stage = 0;
    // A rate of 0 marks the counter as unused, so the next walk restarts it from stage 0 with a
    // fresh rate.
    if (AttackAnimating) AnimCounter.SetRate(0);
    AttackAnimating = false;
}

FireResult GroundVehicle::ReadyToFire(TargetRef target, WeaponSlot weapon) {
    constexpr int StrikeStage = 4;
    const FireResult result = TargetingLayer::ReadyToFire(target, weapon);
    if (result != FireResult::Ready || !Kind().AttackAnimation) return result;

    // Asking is what starts the strike. The first call starts the animation and answers Busy, and
    // AnimateCreature then moves the stages on. Stages 0 to 3 stay Busy and from stage 4 the shot
    // is allowed, so it falls in the middle of the movement. Callers must therefore keep asking.
    if (!AttackAnimating) {
        AnimCounter.Restart(0, CreatureAnimationRate());
        AttackAnimating = true;
    }
    return AnimCounter.Stage < StrikeStage ? FireResult::Busy : FireResult::Ready;
}

void GroundVehicle::BecomeIdle(bool initial) {
    if (Mission == MissionId::Move && !IsValidTarget(NavTarget)) SendRadioTo(Radio::OverAndOut);

    const bool isHarvester = Kind().Harvester && !IsArmed();
    // A harvester that is in contact or already harvesting keeps its mission, so that going idle
    // does not break off its work. One that is armed is treated as a fighting vehicle.
    if (isHarvester && (Contact || Mission == MissionId::Harvest)) return;

    if (isHarvester) {
        SetTarget(TargetRef::None);
        SetDestination(TargetRef::None);
    }
    QueueMission(IdleMission(initial));
}

MissionId GroundVehicle::IdleMission(bool initial) const {
    // The order matters: for an armed vehicle a target outranks a destination, and neither the
    // harvester nor the transporter rule below is reached.
    if (IsArmed()) {
        if (IsValidTarget(Target)) return MissionId::Attack;
        if (IsValidTarget(NavTarget)) return MissionId::Move;
        return IsMultiplayer() && !Owner->Human ? MissionId::TimedHunt : MissionId::Guard;
    }
    // A human player's harvester starts harvesting by itself only when new or when it already
    // stands on a field. The computer's always goes back to work.
    if (Kind().Harvester && (initial || !Owner->Human || IsOnXeronite())) return MissionId::Harvest;
    if (Kind().Transporter && Delivering && !Cargo.IsEmpty() && !Team) return MissionId::Unload;
    return MissionId::Guard;
}

int GroundVehicle::AttackStep() {
    if (!Is(VehicleId::Boat)) return TargetingLayer::AttackStep();
    // A boat is sent back to Hunt from attacking, moving and guarding alike, and there HuntStep
    // runs its patrol.
    QueueMission(MissionId::Hunt);
    return UsualPause;
}

int GroundVehicle::MoveStep() {
    Harvesting = false;
    if (Door.Is(DoorAnimator::State::Open)) CloseDoor();
    if (!Is(VehicleId::Boat)) return TargetingLayer::MoveStep();
    QueueMission(MissionId::Hunt);
    return UsualPause;
}

int GroundVehicle::GuardStep() {
    if (Is(VehicleId::Lst) && Cargo.IsEmpty()) {
        LandingCraftExit();
    } else if (Is(VehicleId::Lst)) {
        // The landing is queued here, on the craft's first guard step. Until then a craft beyond
        // the map's edge has nothing queued, which is just what IsStranded looks for.
        QueueMission(MissionId::Unload);
        HeadForLandingEdge();
    } else if (Is(VehicleId::Boat)) {
        QueueMission(MissionId::Hunt);
    } else if (Kind().Harvester && !Owner->Human) {
        QueueMission(MissionId::Harvest);
    } else {
        return TargetingLayer::GuardStep();
    }
    return UsualPause;
}

int GroundVehicle::HuntStep() {
    if (Is(VehicleId::Mcv)) return SettleStep();
    if (Is(VehicleId::Boat)) return PatrolStep();
    return TargetingLayer::HuntStep();
}

int GroundVehicle::UnloadStep() {
    if (Is(VehicleId::Apc)) return UnloadCarrierStep();
    if (Is(VehicleId::Lst)) return UnloadLandingCraftStep();
    if (Is(VehicleId::Mcv)) return DeployStep();
    return UsualPause;
}

Radio GroundVehicle::ReceiveRadio(CombatObject& from, Radio message, TargetRef& parameter) {
    switch (message) {
        case Radio::OverAndOut:
            // A vehicle on its way back has lost its host, so it stands guard instead of going on.
            if (Mission == MissionId::Return) QueueMission(MissionId::Guard);
            break;

        case Radio::MayIBoard: return HasRoom() && from.Owner == Owner ? Radio::Roger : Radio::Unable;

        case Radio::TryingToLoad:
            if (!Is(VehicleId::Apc) || !HasRoom()) break;
            TargetingLayer::ReceiveRadio(from, message, parameter);
            // The base class has recorded the caller by now. Directions wait until the carrier
            // stands still and has nobody tethered, but the answer is Roger either way, so the
            // passenger can ask again.
            if (!Driving && !Tethered) GuidePassengerIn(from, parameter);
            return Radio::Roger;

        case Radio::Aboard:
            if (!Kind().Transporter) break;
            if (!HasRoom()) CloseDoor();
            return Radio::AttachToTransport;

        case Radio::BackIntoRefinery:
            TargetingLayer::ReceiveRadio(from, message, parameter);
            BackIntoRefinery();
            return Radio::Roger;

        default: break;
    }
    return TargetingLayer::ReceiveRadio(from, message, parameter);
}

bool GroundVehicle::IsLocalPlayers() const {
    return !IsVessel() && TargetingLayer::IsLocalPlayers();
}

CursorAction GroundVehicle::ActionOnObject(MapEntity& object) {
    CursorAction action = TargetingLayer::ActionOnObject(object);

    // A vehicle that cannot attack may still drive over an enemy that can be crushed, and
    // otherwise the click just selects.
    if (action == CursorAction::Attack && !CanAttack()) {
        action = Kind().Crusher && object.Kind().Crushable ? CursorAction::Move : CursorAction::Select;
    }
    if (action == CursorAction::SelfAct) {
        // The vehicle can act on itself if it is able to deploy where it stands, or if it is a
        // transporter with someone to let out.
        const bool canAct =
            Is(VehicleId::Mcv) ? YardFitsAt(YardCoord().Cell()) : Kind().Transporter && !Cargo.IsEmpty();
        if (!canAct) action = CursorAction::None;
    }

    Structure* building = As<Structure>(&object);
    if (!PlayerOwned || !building) return action;
    // The building is really asked by radio, so the cursor shows Enter only if it would accept the
    // vehicle at this moment.
    if (Owner->IsAlliedWith(building) && SendRadioTo(Radio::MayIBoard, building) == Radio::Roger) {
        return CursorAction::Enter;
    }
    const bool isFreeBay = building->Is(StructureId::Fix) && !building->Contact && building->Cargo.IsEmpty();
    return action == CursorAction::Select && isFreeBay ? CursorAction::Move : action;
}

CursorAction GroundVehicle::ActionOnCell(CellNumber cell) {
    const CursorAction action = TargetingLayer::ActionOnCell(cell);
    // The cell is checked first, because a number off the map must not be used to look into
    // WorldMap.
    const bool isField = IsCellOnMap(cell) && WorldMap[cell].Land() == LandClass::Xeronite;
    return action == CursorAction::Move && Kind().Harvester && isField ? CursorAction::Harvest : action;
}

// The action was chosen for the whole selection, so this vehicle does the nearest thing that it can.
void GroundVehicle::OrderOnObject(CursorAction action, MapEntity& object) {
    // An action that this vehicle would have chosen itself passes unchanged. Otherwise Enter
    // becomes Move, while Capture and Sabotage become Attack. Anything else is dropped, though the
    // base class is still called, with None.
    if (action != ActionOnObject(object)) {
        switch (action) {
            case CursorAction::Enter: action = CursorAction::Move; break;
            case CursorAction::Capture:
            case CursorAction::Sabotage: action = CursorAction::Attack; break;
            default: action = CursorAction::None;
        }
    }
    TargetingLayer::OrderOnObject(action, object);
}

void GroundVehicle::Speak(Answer answer) const {
    const int slot = GroundVehiclePool.IndexOf(this);
    if (Kind().Creature) {
        PlayCreatureAnswer(answer, slot);
    } else {
        PlayCrewAnswer(answer, slot);
    }
}
