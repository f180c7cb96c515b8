// Buildings that units visit: the radio exchanges that bring a visitor in, and the work of the refinery,
// the helipad, the repair bay and the construction yard.
#include <algorithm>

#include "simulation/houses/player_house.h"
#include "simulation/structures/structure.h"
#include "simulation/units/air_unit.h"
#include "simulation/units/ground_vehicle.h"
#include "world/fraction.h"

namespace {

// Visits run on radio messages: a visitor's call arrives in ReceiveRadio, GuideToDock answers with
// moves until the visitor is at its dock, and AnswerAboard queues the mission that serves it.
// HarvestStep and RepairStep then work as small state machines, called again after the delay they
// return. They share Contact, the visitor in touch by radio, and AnimDone, which paces the work to
// the building's animation. A refinery keeps its harvester in Cargo and puts it back on the map
// through ReleaseObject.
constexpr Coordinate HelipadSpot = Coordinate::At(256, 192);
constexpr Coordinate RunwaySpot = Coordinate::At(192, 320);

// Where a harvester comes out, from where it went in.
constexpr Coordinate RefineryExitOffset = Coordinate::At(96, 85);
constexpr Facing RefineryExitFacing = 144;

// From the repair bay's middle.
constexpr int LeftBayDistance = 384;
constexpr int EnteringBayDistance = 64;
constexpr int ParkedDistance = 15;

constexpr int Glance = 3;
constexpr int UnpoweredReloadTime = 45;
constexpr int ReloadTimeSavedByPower = 15;

}  // namespace

Coordinate Structure::ArrivalCoord() const {
    if (Is(StructureId::Hpad)) return Coord + HelipadSpot;
    if (Is(StructureId::Afld)) return Coord + RunwaySpot;
    return MidpointCoord();
}

CellNumber Structure::FrontCell() const {
    return StepCoordinate(CompassDirection::SouthWest, MidpointCoord()).Cell();
}

int Structure::DistanceTo(const CombatObject& visitor) const {
    return CoordinateDistance(visitor.AimPointCoord(), MidpointCoord());
}

// ComeIn names the visitor and has to go first: Tether names nobody, so it reaches whoever is the
// contact by then.
void Structure::TetherTo(CombatObject& visitor) {
    SendRadioTo(Radio::ComeIn, &visitor);
    SendRadioTo(Radio::Tether);
}

// In the cases that end in a fixed Roger, the base class still handles the message but its own
// answer is dropped. Messages not listed get the base answer unchanged.
Radio Structure::ReceiveRadio(CombatObject& from, Radio message, TargetRef& parameter) {
    const auto passOn = [&] { return CombatObject::ReceiveRadio(from, message, parameter); };
    switch (message) {
        case Radio::OverAndOut:
            SetAnimState(StructureAnim::Idle);
            passOn();
            return Radio::Roger;
        case Radio::StartingConstruction:
            QueueMission(MissionId::Repair);
            passOn();
            return Radio::Roger;
        case Radio::ConstructionFinished:
            // A sale under way must not be replaced by guard duty.
            if (Mission != MissionId::Selling) QueueMission(MissionId::Guard);
            passOn();
            return Radio::Roger;
        case Radio::TryingToLoad:
            passOn();
            GuideToDock(from);
            return Radio::Roger;
        case Radio::MayIBoard: passOn(); return AcceptsVisitor(from) ? Radio::Roger : Radio::Unable;
        case Radio::ReadyForShipment: {
            const bool vacant = Is(StructureId::Proc) && Cargo.IsEmpty() && !Contact && !OffMap;
            return vacant && from.Owner == Owner ? Radio::Roger : Radio::Unable;
        }
        case Radio::Clear: return AnswerClear(from, parameter);
        case Radio::Aboard: return AnswerAboard(from, parameter);
        default: return passOn();
    }
}

Radio Structure::AnswerClear(CombatObject& from, TargetRef& parameter) {
    // A visitor still close to the bay, say 383 from its middle, gets Roger and the base class
    // never hears the message. From 384 on the base class handles it and the answer is RunAway.
    if (Is(StructureId::Fix) && DistanceTo(from) < LeftBayDistance) return Radio::Roger;
    CombatObject::ReceiveRadio(from, Radio::Clear, parameter);
    const bool needsRoom = Is(StructureId::Weap) || Is(StructureId::Afld) || Is(StructureId::Fix);
    return needsRoom ? Radio::RunAway : Radio::Roger;
}

// Runs on every TryingToLoad, so a visitor is brought in by stages: nothing is ordered unless it
// answers that it needs to move, and the last steps wait until MoveTo is answered with NowWhat.
void Structure::GuideToDock(CombatObject& visitor) {
    const bool refinery = Is(StructureId::Proc);
    if (refinery && AnimState != StructureAnim::Docking) SetAnimState(StructureAnim::Docking);
    if (SendRadioTo(Radio::NeedToMove, &visitor) != Radio::Roger) return;

    TargetRef dock = Is(StructureId::Hpad) ? ToTargetRef() : CellRef(FrontCell());
    if (Is(StructureId::Fix)) {
        SendRadioTo(Radio::Tether);
        dock = CellRef(MidpointCoord().Cell());
    }
    if (SendRadio(Radio::MoveTo, dock, &visitor) != Radio::NowWhat) return;

    SendRadioTo(Radio::Tether);
    // A harvester that does not agree to back in is told to spread out instead of being left at
    // the entrance.
    if (refinery && SendRadioTo(Radio::BackIntoRefinery) != Radio::Roger) visitor.SpreadOut({}, true);
}

bool Structure::AcceptsVisitor(const CombatObject& visitor) const {
    // During setup an existing contact or a refinery with cargo is no bar, but a building still in
    // its build-up refuses all the same.
    const bool insisting = SetupNesting != 0;
    if (!IsBuilt() || (Contact && !insisting)) return false;

    const auto* aircraft = As<AirUnit>(&visitor);
    switch (kind_->Type) {
        case StructureId::Proc: return visitor.Is(VehicleId::Harv) && (insisting || Cargo.IsEmpty());
        case StructureId::Hpad: return aircraft && !aircraft->Kind().FixedWing;
        case StructureId::Afld: return visitor.Is(AircraftId::C17);
        case StructureId::Fix: return aircraft || As<GroundVehicle>(&visitor);
        default: return false;
    }
}

Radio Structure::AnswerAboard(CombatObject& from, TargetRef& parameter) {
    if (Mission == MissionId::Selling) return Radio::Unable;
    if (Is(StructureId::Proc)) {
        {
            // A new animation state normally waits for the next Think. The scope makes this one
            // apply at once, and the braces end it before the redraw and the mission.
            const SetupScope atOnce;
            SetAnimState(StructureAnim::Active);
        }
        Redraw();
        QueueMission(MissionId::Harvest);
        return Radio::AttachToTransport;
    }
    if (!Is(StructureId::Hpad) && !Is(StructureId::Fix)) {
        return CombatObject::ReceiveRadio(from, Radio::Aboard, parameter);
    }
    // A queued mission waits for AnimDone, so setting it lets the repair mission begin without
    // waiting for the bay's animation.
    if (Is(StructureId::Fix)) AnimDone = true;
    QueueMission(MissionId::Repair);
    from.QueueMission(MissionId::Sleep);
    return Radio::Roger;
}

int Structure::HarvestStep() {
    enum class State : uint8_t { Begin, Docking, Unloading, Leaving };

    switch (Status<State>()) {
        case State::Begin:
            SetAnimState(StructureAnim::Active);
            SetStatus(State::Docking);
            break;
        case State::Docking:
            if (!std::exchange(AnimDone, false)) break;
            SetAnimState(StructureAnim::Unloading);
            SetStatus(State::Unloading);
            break;
        case State::Unloading:
            // One unit is taken for each finished pass of the animation. With three units aboard,
            // the first two passes leave some and the state stays; the third empties the load,
            // UnloadHarvester returns false, and the harvester may leave.
            if (!std::exchange(AnimDone, false) || UnloadHarvester()) break;
            SetAnimState(StructureAnim::Leaving);
            SetStatus(State::Leaving);
            break;
        case State::Leaving:
            // AnimDone is left set here, unlike in the states before, because the queued guard
            // mission waits for it.
            if (!AnimDone) break;
            ReleaseHarvester();
            QueueMission(MissionId::Guard);
            break;
    }
    return NextFrame;
}

// Takes one unit of the load. True when there is more.
bool Structure::UnloadHarvester() {
    // The harvester will drive out through this cell, so it is cleared at every step of the
    // unloading.
    if (MapCell* exit = WorldMap.Find(FrontCell())) exit->ScatterEveryone();
    auto* harvester = As<GroundVehicle>(Cargo.First());
    const int worth = harvester ? harvester->DumpLoadStep() : 0;
    // With no harvester aboard the worth is 0 too, so the refinery goes on to Leaving and does not
    // wait for a load that cannot come.
    if (worth == 0) return false;
    Owner->AddHarvest(worth);
    return harvester->LoadRatio() != 0;
}

void Structure::ReleaseHarvester() {
    CombatObject* harvester = Cargo.DetachFirst();
    // Once detached, the harvester is in no cargo. If it cannot be put on the map either, it is
    // destroyed rather than left nowhere.
    if (harvester && ReleaseObject(*harvester) != ReleaseResult::Done) harvester->Destroy();
}

bool Structure::DriveOutOfRefinery(CombatObject& unit) {
    auto* harvester = As<GroundVehicle>(&unit);
    if (!harvester) {
        unit.SpreadOut(Coordinate{1}, false);
        return false;
    }

    const SetupScope setup;
    if (!harvester->PutOnMap(harvester->Coord + RefineryExitOffset, RefineryExitFacing)) return false;
    harvester->BodyFacing.SetBoth(RefineryExitFacing);
    TetherTo(*harvester);
    harvester->QueueMission(MissionId::Harvest);
    // The track ends at the centre of the front cell, the one that UnloadHarvester has been
    // clearing.
    harvester->BeginDrive(SpecialTrack::OutOfRefinery, CentreOfCell(FrontCell()));
    harvester->SetSpeed(HalfSpeed);
    return true;
}

int Structure::RepairStep() {
    switch (kind_->Type) {
        case StructureId::Hpad: return HelipadStep();
        case StructureId::Fix: return RepairBayStep();
        case StructureId::Fact: return BusyYardStep();
        default: return UsualPause;
    }
}

int Structure::HelipadStep() {
    enum class State : uint8_t { Begin, Rearming };

    // A pad that is rearming while its animation still runs fails this test and is caught by the
    // next, which only looks again after Glance frames.
    if (Status<State>() == State::Rearming && AnimDone) return RearmOneRound();
    if (Status<State>() != State::Begin) return Glance;

    // Only an aircraft at rest that answers Unable, being not yet ready to fight, is served. Any
    // other answer sends the pad back to guard.
    if (!IsContactAtRest() || SendRadioTo(Radio::ReadyToFight) != Radio::Unable) {
        QueueMission(MissionId::Guard);
        return Glance;
    }
    SetAnimState(StructureAnim::Active);
    Contact->QueueMission(MissionId::Sleep);
    SetStatus(State::Rearming);
    return NextFrame;
}

int Structure::RearmOneRound() {
    if (Contact && SendRadioTo(Radio::NeedToMove) != Radio::Unable) {
        if (SendRadioTo(Radio::ReadyToFight) != Radio::Roger &&
            SendRadioTo(Radio::ReloadStep) == Radio::Roger) {
            AnimDone = false;
            // With full power the wait is 45 - 15 = 30 frames, and with none it is 45. A ratio
            // above one is capped, so surplus power gains nothing more.
            const int saved = ApplyFraction(ReloadTimeSavedByPower, Owner->PowerRatio());
            return UnpoweredReloadTime - std::min(saved, ReloadTimeSavedByPower);
        }
        Contact->QueueMission(MissionId::Guard);
    }
    QueueMission(MissionId::Guard);
    return NextFrame;
}

bool Structure::HasVisitorToRepair() {
    // Contact is tested first because the later tests dereference it. The distance must be below
    // the limit: 63 counts, 64 does not.
    return Contact && Contact->Mission == MissionId::Enter && DistanceTo(*Contact) < EnteringBayDistance &&
           IsContactAtRest();
}

int Structure::RepairBayStep() {
    enum class State : uint8_t { Parking, Waiting, Working };

    const auto state = Status<State>();
    const auto stopWork = [this] {
        SetAnimState(StructureAnim::Idle);
        SetStatus(State::Waiting);
    };
    // Losing the visitor while working takes two calls to settle: the first stops the animation
    // and falls back to Waiting, the next queues guard. The copy in state still says Working after
    // stopWork, so both cannot happen in one call.
    if (!Contact) {
        if (state == State::Working) stopWork();
        if (state == State::Parking) SetAnimState(StructureAnim::Idle);
        if (state != State::Working) QueueMission(MissionId::Guard);
        return NextFrame;
    }

    switch (state) {
        case State::Parking:
            AnimDone = false;
            // The limit itself counts as parked: 15 from the middle passes, 16 does not.
            if (!IsContactAtRest() || DistanceTo(*Contact) > ParkedDistance) break;
            SetStatus(State::Waiting);
            return Glance;
        case State::Waiting:
            if (!IsContactAtRest()) break;
            // A computer house's visitor is sent away both when it is at full strength and when it
            // refuses the repair step. A human's is left where it is.
            if (Contact->StrengthFraction() < WholeFraction &&
                SendRadioTo(Radio::RepairStep) == Radio::Roger) {
                SetStatus(State::Working);
                SetAnimState(StructureAnim::Active);
                AnimDone = false;
            } else if (!Owner->Human) {
                SendRadioTo(Radio::RunAway);
            }
            break;
        case State::Working:
            // Each finished pass of the animation gives one repair step. A refusal leads back to
            // Waiting, where the next call may start again or send the visitor off.
            if (!AnimDone || !IsContactAtRest()) break;
            AnimDone = false;
            if (SendRadioTo(Radio::RepairStep) != Radio::Roger) stopWork();
            break;
    }
    return ShortPause;
}

// The yard's crane moves for as long as the building that it has put up keeps contact.
int Structure::BusyYardStep() {
    enum class State : uint8_t { Begin, Busy };

    if (Status<State>() == State::Begin) {
        SetAnimState(StructureAnim::Active);
        SetStatus(State::Busy);
    } else if (!Contact) {
        // The mission began with StartingConstruction. It ends here when contact is lost, or
        // through ConstructionFinished, which queues guard as well.
        QueueMission(MissionId::Guard);
    }
    return NextFrame;
}
