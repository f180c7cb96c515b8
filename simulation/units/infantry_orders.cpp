// What infantry can be told to do, and how they take it.
#include "media/effects.h"
#include "simulation/houses/player_house.h"
#include "simulation/structures/structure.h"
#include "simulation/units/air_unit.h"
#include "simulation/units/infantry.h"

namespace {

// From this mission of a campaign on, the enemy's uplink can't be taken.
constexpr int FirstLateScenario = 13;

// Aircraft qualify if they are a Tran with nothing aboard. In a campaign the Eye can be taken in
// mission 12 but not in mission 13; in multiplayer the number doesn't matter.
bool CanBeCaptured(const MapEntity& object) {
    if (const AirUnit* aircraft = As<AirUnit>(&object)) {
        return aircraft->Is(AircraftId::Tran) && aircraft->Cargo.IsEmpty();
    }
    const Structure* building = As<Structure>(&object);
    if (!building || !building->Kind().Capturable) return false;
    return IsMultiplayer() || !building->Is(StructureId::Eye) || ScenarioNumber < FirstLateScenario;
}

// Whether an engineer who is only given the building as a target walks to it.
bool DrawsEngineers(const Structure* building) {
    if (!building || !building->Kind().Capturable) return false;
    // Stricter than CanBeCaptured: in a campaign the Eye draws nobody, and from mission 13 on no
    // building does. There an engineer must be given the capture order itself. The null test above
    // covers targets that aren't buildings.
    return IsMultiplayer() || (!building->Is(StructureId::Eye) && ScenarioNumber < FirstLateScenario);
}

// What is left of an order that no longer applies.
CursorAction Fallback(CursorAction action) {
    switch (action) {
        case CursorAction::Enter: return CursorAction::Move;
        case CursorAction::Capture:
        case CursorAction::Sabotage: return CursorAction::Attack;
        default: return CursorAction::None;
    }
}

}  // namespace

// Refines the base class's answer in a fixed order: sabotage, boarding, capture, then plain
// attack. Boarding is settled by asking the carrier over the radio, so even a query sends a
// message.
CursorAction Infantry::ActionOnObject(MapEntity& object) {
    CursorAction action = CombatObject::ActionOnObject(object);
    if (action == CursorAction::Attack && Is(InfantryId::Zevo) && As<Structure>(&object)) {
        return CursorAction::Sabotage;
    }
    if (action == CursorAction::SelfAct) action = CursorAction::None;

    CombatObject* carrier = AsCombatObject(&object);
    if (PlayerOwned && carrier && Owner->IsAlliedWith(carrier) &&
        SendRadioTo(Radio::MayIBoard, carrier) == Radio::Roger) {
        return CursorAction::Enter;
    }

    // An armed capturer keeps Attack for what it can't take; an unarmed one is left with no
    // action.
    if (kind_->Capturer && action == CursorAction::Attack) {
        if (object.OwningHouse() != OwningHouse() && CanBeCaptured(object)) return CursorAction::Capture;
        if (!IsArmed()) return CursorAction::None;
    }
    return action;
}

void Infantry::OrderOnObject(CursorAction action, MapEntity& object) {
    // The action is worked out afresh, since things may have changed since the order was chosen.
    // If a carrier has filled up and no longer answers Roger, Enter becomes Move and the unit just
    // walks there.
    MobileUnit::OrderOnObject(action == ActionOnObject(object) ? action : Fallback(action), object);
}

void Infantry::SetDestination(TargetRef destination) {
    if (IsValidTarget(destination)) {
        // Gives up the spot claimed for the step under way and claims the one underfoot, so the
        // old goal isn't left occupied.
        EndMove();

        // Told twice, a crawling soldier gets up and runs.
        if (destination == NavTarget && Owner->Human && Prone && !kind_->Panicky) {
            PlayAction(InfantryAction::GetUp);
        }
    }

    // Team members don't count as boarding here, so their path is cleared like that of a unit on
    // any other errand.
    const bool boarding = !Team && (Mission == MissionId::Enter || QueuedMission == MissionId::Enter);
    if (!boarding) {
        Path.Clear();
    } else if (CombatObject* carrier = TargetRefToCombatObject(destination)) {
        AskToBoard(*carrier);
    }
    // Comes last because the test for a repeated order compares the new destination with the
    // NavTarget held so far.
    MobileUnit::SetDestination(destination);
}

// A carrier already in contact with someone isn't called; the unit merely notes it in HomeRef.
// Otherwise two answers of Roger are needed. If the second is refused, the contact is closed and
// the unit goes there on a plain Move.
void Infantry::AskToBoard(CombatObject& carrier) {
    if (carrier.Contact) {
        HomeRef = carrier.ToTargetRef();
    } else if (SendRadioTo(Radio::ComeIn, &carrier) == Radio::Roger &&
               SendRadioTo(Radio::TryingToLoad) != Radio::Roger) {
        SendRadioTo(Radio::OverAndOut);
        QueueMission(MissionId::Move);
    }
}

void Infantry::SetTarget(TargetRef target) {
    Path.Clear();
    CombatObject::SetTarget(target);
    // An unarmed capturer can't fight what it targets, so for a suitable building the target
    // becomes its destination as well.
    if (kind_->Capturer && !IsArmed() && DrawsEngineers(TargetRefToBuilding(target))) SetDestination(target);
}

void Infantry::QueueMission(MissionId mission) {
    if (mission == MissionId::Sabotage) PlayEffectAt(SoundId::CommandoPlantsCharge, Coord);
    // Whatever mission is queued, the fighting stance ends with it.
    FightingStance = false;
    MobileUnit::QueueMission(mission);
}

// A target outranks a destination. With neither, the unit guards, except that a computer player's
// unit in multiplayer goes hunting.
void Infantry::BecomeIdle(bool) {
    if (IsValidTarget(Target)) {
        QueueMission(MissionId::Attack);
    } else if (IsValidTarget(NavTarget)) {
        QueueMission(MissionId::Move);
    } else {
        QueueMission(!IsMultiplayer() || Owner->Human ? MissionId::Guard : MissionId::Hunt);
    }
}

// Turns an attack on a building into a capture: the E6 sets out for it and tries again next frame
// under the new mission. Other targets and other kinds take the usual attack.
int Infantry::AttackStep() {
    if (!Is(InfantryId::E6) || !TargetRefToBuilding(Target)) return MobileUnit::AttackStep();
    SetDestination(Target);
    QueueMission(MissionId::Capture);
    return NextFrame;
}
