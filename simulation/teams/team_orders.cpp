// The orders that a team gives its members.
#include "simulation/teams/team.h"
#include "world/entities/mobile_unit.h"
#include "world/map/cell_map.h"

namespace {

// How many cells a member may be from where it should be.
constexpr int Slack = 2;

bool IsNear(const MobileUnit& unit, CellNumber cell) {
    return CellDistance(unit.Coord.Cell(), cell) <= Slack;
}

// The destination may be up to two cells off. A unit under way therefore keeps its path when the
// centre shifts a little, and is not sent anew in each turn.
bool IsBoundFor(const MobileUnit& unit, CellNumber cell) {
    return unit.Mission == MissionId::Move && IsValidTarget(unit.NavTarget) &&
           CellDistance(TargetRefToCell(unit.NavTarget), cell) <= Slack;
}

void SendToward(MobileUnit& unit, CellNumber cell) {
    if (IsBoundFor(unit, cell)) return;
    unit.QueueMission(MissionId::Move);
    unit.SetDestination(CellRef(cell));
}

void Halt(MobileUnit& unit) {
    unit.QueueMission(MissionId::Guard);
    unit.SetDestination(TargetRef::None);
}

}  // namespace

// Frees the members that are busy with the old target, and leaves the others to what they are
// doing. It compares with Target, which therefore changes last.
void Team::AssignTarget(TargetRef target) {
    for (MobileUnit* unit : Members()) {
        // Both answers are needed before any order goes out, because the orders below clear the
        // very fields that are compared.
        const bool attacking = IsValidTarget(Target) && unit->Target == Target;
        const bool moving = IsValidTarget(Target) && unit->NavTarget == Target;
        if (attacking || moving) unit->QueueMission(MissionId::Guard);
        if (moving) unit->SetDestination(TargetRef::None);
        if (attacking) unit->SetTarget(TargetRef::None);
    }
    // If AttackTarget is still valid and differs from the old Target, as after ReactToAttack, the
    // diversion stays in force.
    if (AttackTarget == Target || !IsValidTarget(AttackTarget)) AttackTarget = target;
    Target = target;
}

// Brings a recruit in. True for a member that is with the team and can be given its orders.
bool Team::TakePart(MobileUnit& unit) {
    if (unit.OffMap) return false;
    // Joined is set here and not taken back when the member strays later.
    if (IsNear(unit, CentreCell)) unit.Joined = true;
    // A recruit that already has a destination is not ordered again, even if the centre has moved
    // since.
    if (!unit.Joined && !IsValidTarget(unit.NavTarget)) {
        unit.QueueMission(MissionId::Move);
        unit.SetTarget(TargetRef::None);
        unit.SetDestination(CellRef(CentreCell));
    }
    return unit.Joined;
}

// When AttackTarget is gone, the team returns to Target; with neither valid, the script goes on.
void Team::AttackStep() {
    if (!IsValidTarget(AttackTarget)) AttackTarget = Target;
    if (!IsValidTarget(AttackTarget)) {
        NextMission = true;
        return;
    }
    for (MobileUnit* unit : Members()) {
        if (!TakePart(*unit)) continue;
        // Members that are entering or capturing are left to finish, and those already attacking
        // are not started afresh.
        if (unit->Mission != MissionId::Attack && unit->Mission != MissionId::Enter &&
            unit->Mission != MissionId::Capture) {
            unit->QueueMission(MissionId::Attack);
            unit->SetTarget(TargetRef::None);
            unit->SetDestination(TargetRef::None);
        }
        if (unit->Target != AttackTarget) unit->SetTarget(AttackTarget);
    }
}

// Serves teams that have not set out as well, which is why OnMission is tested before the script
// moves on. Without a valid target, done stays true and the line is passed over. Recruits that
// have not joined do not hold it up.
void Team::MoveStep() {
    if (!IsValidTarget(AttackTarget)) AttackTarget = Target;
    bool done = true;
    if (IsValidTarget(AttackTarget)) {
        if (RegroupStep()) return;
        for (MobileUnit* unit : Members()) {
            if (TakePart(*unit) && !MoveMember(*unit)) done = false;
        }
    }
    if (done && OnMission) NextMission = true;
}

// True when the member has arrived.
bool Team::MoveMember(MobileUnit& unit) {
    const bool flies = unit.ClassIdOf() == ClassId::AirUnit;
    // A ground unit too far from the centre gets no order here. It sets Lagging, and the next
    // MoveStep regroups at LeadCell before anybody goes on.
    if (!flies && !IsNear(unit, CentreCell)) {
        Lagging = true;
        return false;
    }

    // A flier with ammunition left does not count as arrived unless another Move follows. On the
    // last line OrderAt gives no mission, so the flag holds there too.
    const bool mustLand =
        flies && unit.AmmoLeft > 0 && Kind->OrderAt(MissionIndex + 1).Mission != TeamMission::Move;
    // The division rounds down, so a distance just short of three cells still counts as two.
    const bool arrived = unit.RangeToTarget(AttackTarget) / CellUnits <= Slack && !mustLand;
    if (!arrived) {
        if (unit.Mission != MissionId::Move) unit.QueueMission(MissionId::Move);
        if (unit.NavTarget != AttackTarget) unit.SetDestination(AttackTarget);
    }
    if (unit.Mission == MissionId::Move && !IsValidTarget(unit.NavTarget)) unit.BecomeIdle(false);
    return arrived;
}

// The leaders wait for the stragglers. True while there are any.
bool Team::RegroupStep() {
    if (!Lagging) return false;
    // Cleared first and set again by the first straggler found, so it stays clear once the members
    // on the map are near LeadCell.
    Lagging = false;
    for (MobileUnit* unit : Members()) {
        if (unit->OffMap) continue;
        if (IsNear(*unit, LeadCell)) {
            Halt(*unit);
        } else {
            Lagging = true;
            SendToward(*unit, LeadCell);
        }
    }
    return Lagging;
}

// True when all are gathered.
bool Team::GatherStep() {
    bool gathered = true;
    for (MobileUnit* unit : Members()) {
        if (!TakePart(*unit)) continue;
        const bool guardsArea = unit->Mission == MissionId::AreaGuard;
        // A member on area guard that has a target is left to fight where it stands, and counts as
        // gathered.
        if (IsNear(*unit, CentreCell) || (guardsArea && IsValidTarget(unit->Target))) {
            if (!guardsArea) Halt(*unit);
        } else {
            gathered = false;
            SendToward(*unit, CentreCell);
        }
    }
    return gathered;
}

// The line is done when no member taking part has cargo left. A transport already unloading is
// passed over so that its order is not repeated; a delivering one leaves the team first, and still
// gets the two orders at the end of the loop.
void Team::UnloadStep() {
    bool done = true;
    for (MobileUnit* unit : Members()) {
        if (!TakePart(*unit) || unit->Cargo.IsEmpty()) continue;
        done = false;

        // A transport that only delivers is on its own from here.
        if (unit->Delivering) {
            RemoveMember(*unit);
            unit->StartQueuedMission();
        } else if (unit->Mission == MissionId::Unload) {
            continue;
        }
        unit->QueueMission(MissionId::Unload);
        unit->SetDestination(AttackTarget);
    }
    if (done) NextMission = true;
}
