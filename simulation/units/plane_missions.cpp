// What planes do: strafe in passes, and bring cargo. They never stop, and never land.
#include "media/speech.h"
#include "simulation/houses/player_house.h"
#include "simulation/structures/structure.h"
#include "simulation/teams/team.h"
#include "simulation/units/air_unit.h"
#include "world/fraction.h"
#include "world/map/cell_map.h"

namespace {

// Flies planes through three missions, each a small state machine whose step returns the number of
// frames until it is called again. StrafeStep finds a target, runs in and hands over to DropBombs
// until the passes are used up. AirDropStep releases cargo at a contact's cell, while
// AirfieldDeliveryStep calls an airfield, glides down to it and sets the cargo down in passing.
// All three keep their state in the same Status, read as a different enum by each. Both deliveries
// depend on NavTarget and the radio Contact being present together.
enum class Strafing : uint8_t { Searching, RunningIn, Bombing };
// AirDropStep compares these by order. Dropped is final: the step does nothing further once it is
// reached.
enum class AirDrop : uint8_t { Approaching, Dropped };
// Calling and Gliding can alternate as contact is lost and regained; Leaving leads to the retreat.
enum class Delivery : uint8_t { Calling, Gliding, Leaving };

// In map units.
constexpr int BombingRange = 896;
constexpr int GlideLength = 1536;
constexpr int DropRange = 128;

// In frames.
constexpr int ShortPause = 5;
constexpr int CallPause = 10;
constexpr int CirclingPause = 45;

// Returns false if the cargo can't be placed. The caller has already detached it and must attach
// it again, or it would belong nowhere.
bool SetDownAt(CombatObject& cargo, CellNumber cell) {
    const SetupScope setup;
    return cargo.PutOnMap(CentreOfCell(cell));
}

}  // namespace

// A turn is flown to its end before the next is begun, or the plane would circle its goal for ever.
void AirUnit::SteerPlane(TargetRef goal) {
    if (!BodyFacing.IsTurning()) BodyFacing.SetWanted(CoordFacing(MidpointCoord(), TargetRefToCoord(goal)));
    // The nose takes the body's wanted facing and not the new bearing, so both finish the same
    // turn.
    NoseFacing.SetWanted(BodyFacing.Desired);
}

int AirUnit::StrafeStep() {
    switch (Status<Strafing>()) {
        case Strafing::Searching:
            if (IsValidTarget(Target)) {
                SetStatus(Strafing::RunningIn);
                return NextFrame;
            }
            // A target found here is acted on at the next step, after the usual pause.
            SetTarget(ScanForTarget({}));
            if (!IsValidTarget(Target)) BecomeIdle(false);
            break;

        case Strafing::RunningIn:
            if (!IsValidTarget(Target)) {
                SetStatus(Strafing::Searching);
                break;
            }
            SteerPlane(Target);
            // At 896 units or more the plane is still running in; at 895 the bombing starts on the
            // next frame.
            AttackRun = RangeToTarget(Target) >= BombingRange;
            if (AttackRun) break;
            SetStatus(Strafing::Bombing);
            return NextFrame;

        case Strafing::Bombing: return DropBombs();
    }
    return UsualPause;
}

// A pass ends with one more bomb, whether or not the bays are filled again.
int AirUnit::DropBombs() {
    // PassesLeft counts down when the bays are empty. Starting from 3, they are filled twice, and
    // the third time the plane retreats.
    if (AmmoLeft == 0) {
        if (--PassesLeft == 0) {
            StartMission(MissionId::Retreat);
        } else {
            AmmoLeft = kind_->AmmoCapacity;
            SetStatus(Strafing::Searching);
        }
    }
    if (!IsValidTarget(Target)) {
        SetStatus(Strafing::Searching);
        return UsualPause;
    }
    FireAndScatter();
    return ShortPause;
}

int AirUnit::AirDropStep() {
    if (Status<AirDrop>() > AirDrop::Dropped) return ShortPause;
    // Waits for both a destination and a contact, since the cargo goes to the contact's cell.
    if (Status<AirDrop>() == AirDrop::Dropped || !IsValidTarget(NavTarget) || !Contact) return UsualPause;

    if (!Cargo.IsEmpty()) {
        SteerPlane(NavTarget);
        if (RangeToTarget(NavTarget) >= DropRange) return NextFrame;

        CombatObject* cargo = Cargo.DetachFirst();
        // Cargo that doesn't fit goes back aboard, and as the state moves on to Dropped
        // regardless, this step doesn't try again.
        if (!SetDownAt(*cargo, Contact->Coord.Cell())) Cargo.Attach(cargo);
        SendRadioTo(Radio::OverAndOut);
        SetTarget(TargetRef::None);
    }
    SetStatus(AirDrop::Dropped);
    return NextFrame;
}

// The state is checked against the facts: with clearance and destination the plane glides, without
// them it calls. A mismatch merely corrects the state and looks again 10 frames later.
int AirUnit::AirfieldDeliveryStep() {
    if (Status<Delivery>() >= Delivery::Leaving) {
        QueueMission(MissionId::Retreat);
        return NextFrame;
    }
    const bool cleared = IsValidTarget(NavTarget) && Contact;
    if (Status<Delivery>() == Delivery::Calling && !cleared) return CallAirfield();
    if (Status<Delivery>() == Delivery::Gliding && cleared) return GlideToAirfield();
    SetStatus(cleared ? Delivery::Gliding : Delivery::Calling);
    return CallPause;
}

int AirUnit::CallAirfield() {
    Structure* airfield = FindOwnBuilding(StructureId::Afld, false);
    if (airfield && SendRadioTo(Radio::ComeIn, airfield) == Radio::Roger) {
        SetSpeed(FullSpeed);
        SetDestination(airfield->ToTargetRef());
        // Follows SetDestination because the team is given NavTarget, which must already be the
        // airfield.
        if (Team) Team->AssignTarget(NavTarget);
        SetStatus(Delivery::Gliding);
        return CallPause;
    }

    // With no airfield left on the map there is nothing to wait for. If one exists but refuses,
    // the plane turns to a random heading and calls again after 45 frames.
    if (!Owner->Buildings.OnMap.Has(StructureId::Afld)) QueueMission(MissionId::Retreat);
    BodyFacing.SetWanted(RandomFacing());
    NoseFacing.SetWanted(BodyFacing.Desired);
    return CirclingPause;
}

int AirUnit::GlideToAirfield() {
    if (!Cargo.IsEmpty()) {
        SteerPlane(NavTarget);
        const int distance = CoordinateDistance(MidpointCoord(), TargetRefToCoord(NavTarget));
        // Height falls in step with the distance over the last 1536 units: 768 units out the plane
        // is at half its flying height, farther than 1536 at full height.
        Altitude = ApplyFraction(FlyingHeight, FractionOf(std::min(distance, GlideLength), GlideLength));
        if (distance >= DropRange) return NextFrame;
        DeliverAtAirfield();
    }
    // Reached after one attempt at unloading, so cargo that found no room leaves with the plane.
    SetStatus(Delivery::Leaving);
    return NextFrame;
}

void AirUnit::DeliverAtAirfield() {
    CombatObject* cargo = Cargo.DetachFirst();
    const CellNumber exit = Contact->ArrivalCell(cargo);
    // No exit cell: the cargo stays aboard, and the radio contact and target are left as they are.
    if (exit == 0) return Cargo.Attach(cargo);

    if (SetDownAt(*cargo, exit)) {
        if (Is(AircraftId::C17) && Owner->IsLocal()) RequestSpeech(SpeechId::Reinforcements);
        // Both flags are set before SpreadOut, whose CheckCellEntry uses them to keep the unit
        // within the map window from now on.
        cargo->InsideMap = true;
        cargo->Delivering = false;
        // Moves the unit off the exit cell so the next delivery finds it free.
        cargo->SpreadOut({}, true);
    } else {
        Cargo.Attach(cargo);
    }
    SendRadioTo(Radio::OverAndOut);
    SetTarget(TargetRef::None);
}
