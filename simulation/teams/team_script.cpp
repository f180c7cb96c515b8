// A team's turn in each frame: forming, setting out, falling back, and following its script.
#include <climits>

#include "simulation/houses/player_house.h"
#include "simulation/paths/path_search.h"
#include "simulation/structures/structure.h"
#include "simulation/teams/team.h"
#include "simulation/units/infantry.h"

namespace {

// A script counts time in tenths of a minute.
constexpr uint32_t FramesPerScriptUnit = 90;

// A missing house counts as not human.
bool IsHuman(const PlayerHouse* house) {
    return house && house->Human;
}

// The numbers come from the scenario and may lie off the map. None then makes MoveStep find no
// target and pass on to the next line.
TargetRef CellOrNone(int cell) {
    return IsCellOnMap(cell) ? CellRef(static_cast<CellNumber>(cell)) : TargetRef::None;
}

TargetRef WaypointOrNone(int waypoint) {
    return waypoint >= 0 && waypoint < std::ssize(WaypointTable) ? CellOrNone(WaypointTable[waypoint])
                                                                 : TargetRef::None;
}

// A cell needs no further test; an object has to exist, be active and be on the map.
TargetRef ReferenceOrNone(int number) {
    const auto ref = static_cast<TargetRef>(number);
    const MapEntity* object = TargetRefToObject(ref);
    return KindOf(ref) == TargetKind::Cell || (object && object->Active && !object->OffMap) ? ref
                                                                                            : TargetRef::None;
}

// The hunting missions get None here and find their own target in SeekTarget.
TargetRef TargetOf(TeamOrder order) {
    switch (order.Mission) {
        case TeamMission::Move: return WaypointOrNone(order.Argument);
        case TeamMission::MoveToCell: return CellOrNone(order.Argument);
        case TeamMission::AttackTarget: return ReferenceOrNone(order.Argument);
        case TeamMission::Unload:
            // An airstrip that orders a delivery names itself in place of a waypoint.
            return KindOf(static_cast<TargetRef>(order.Argument)) == TargetKind::Structure
                       ? ReferenceOrNone(order.Argument)
                       : WaypointOrNone(order.Argument);
        default: return TargetRef::None;
    }
}

// Rampage and AttackTarget name no quarry, so they scan with an empty set.
Flags<Scan> QuarryOf(TeamMission mission) {
    switch (mission) {
        case TeamMission::AttackBase: return Scan::Structures;
        case TeamMission::AttackUnits: return {Scan::Infantry, Scan::Vehicles};
        case TeamMission::AttackCivilians: return Scan::Civilians;
        default: return {};
    }
}

// The others last until they are done.
bool IsTimed(TeamMission mission) {
    return mission != TeamMission::Move && mission != TeamMission::MoveToCell &&
           mission != TeamMission::Loop && mission != TeamMission::AttackTarget;
}

}  // namespace

// The order matters: the recount settles Full and Forming, on which falling back, launching and
// recruiting depend. Recount and AdvanceScript can destroy the team, so Active is tested after
// each.
void Team::Think() {
    if (Suspended && !SuspendTimer.Expired()) return;
    Suspended = false;

    if (NeedsRecount) Recount();
    if (!Active) return;
    // Losses have brought a team on its mission back to forming. While it has members, falling
    // back takes up the whole turn.
    if (OnMission && Forming) {
        FallBack();
        if (FirstMember) return;
    }
    if (!OnMission && (Full || LaunchForced)) Launch();
    if (Gathering || OnMission || CentreCell == 0) CalcCentre();
    // A team at home recruits freely; one that has set out does so while it is short of units, its
    // kind allows it and its house is not human.
    if (!OnMission || (!Full && Kind->Reinforce && !IsHuman(House))) Recruit();
    // Comes after Recruit, which may just have given an empty team a new first member.
    if (!FirstMember && Launched) return Destroy();

    if (OnMission && !Gathering && NextMission) AdvanceScript();
    if (!Active) return;
    if (!OnMission) {
        // A team that has fallen back goes on toward the cell that FallBack chose.
        MoveStep();
    } else if (FirstMember && !Gathering && !Forming) {
        RunMission();
    } else {
        // The script and its missions stand still until the members that take part are near the
        // centre.
        Gathering = !GatherStep();
    }
}

void Team::Recount() {
    const bool wasForming = Forming;
    if (MemberCount == 0) {
        // It goes on counting in every frame, until somebody comes.
        Forming = true;
        Full = false;
        CentreCell = 0;
        if (IsHuman(House) || Launched) return Destroy();
    } else {
        const int wanted = Kind->WantedCount();
        Full = MemberCount == wanted;
        // With 9 wanted, a reinforcing team is forming at 3 members and no longer at 4. With 2
        // wanted the limit is 0, so one member is enough. A team that does not reinforce is
        // forming until its first launch and not again after it.
        Forming = !IsHuman(House) && (Kind->Reinforce ? MemberCount <= wanted / 3 : !Launched);
        NeedsRecount = false;
    }
    if (Forming != wasForming) Gathering = true;
}

// The script starts again from its first line at the next launch. The centre is worked out first
// because SafestCell measures from it, and that search also needs a first member.
void Team::FallBack() {
    OnMission = false;
    MissionIndex = -1;
    CalcCentre();
    if (!FirstMember) return;
    AttackTarget = CellRef(SafestCell());
    MoveStep();
}

// Beside the unarmed building that is nearest and least threatened; a repair bay is worth twice the way.
CellNumber Team::SafestCell() const {
    constexpr int FirstRing = 2;
    constexpr int EndRing = 4;

    // Without a fitting building the team stays where it is.
    CellNumber safest = CentreCell;
    int lowest = INT_MAX;
    for (const Structure& building : StructurePool) {
        if (building.Owner != House || building.OffMap || building.Kind().PrimaryWeapon != WeaponId::None)
            continue;
        const CellNumber cell = building.Coord.Cell();
        // The added one lets distance count where there is no threat. Threat 0 at 10 cells gives
        // 10 and threat 4 at 3 cells gives 15, so the farther building wins.
        int risk = (WorldMap.HouseZoneValue(House->Id(), cell) + 1) * CellDistance(CentreCell, cell);
        if (building.Is(StructureId::Fix)) risk /= 2;
        if (risk >= lowest) continue;
        const CellNumber free = FindFreeCellFacing(*FirstMember, CentreCell, cell, FirstRing, EndRing);
        // A building without a free cell beside it must not lower the mark, or it would shut out
        // worse ones that do have room.
        if (free == NoCell) continue;
        lowest = risk;
        safest = free;
    }
    return safest;
}

void Team::Launch() {
    OnMission = Launched = true;
    Forming = false;
    const InfantryAction gesture = Infantry::EitherCheer();
    for (MobileUnit* unit : Members()) {
        if (Infantry* soldier = As<Infantry>(unit); soldier && !soldier->OffMap) soldier->PlayAction(gesture);
        // These members count as present at once and need not come to the centre first.
        if (Gathering || LaunchForced) unit->Joined = true;
    }
    MissionIndex = -1;
    NextMission = true;
    LaunchForced = false;
}

void Team::Recruit() {
    for (int entry = 0; entry < Kind->MemberClassCount; ++entry) RecruitForTeam(*this, entry);
}

// Running past the last line destroys the team, so callers have to test Active afterwards.
void Team::AdvanceScript() {
    NextMission = false;
    if (MissionIndex + 1 >= Kind->MissionCount) return Destroy();
    const TeamOrder order = Kind->OrderAt(++MissionIndex);
    // An argument of 10 gives 900 frames. The timer also starts for orders whose argument is no
    // time; IsTimed keeps it from ending those. The unsigned product wraps for huge arguments,
    // where a signed one would be undefined.
    MissionTimer.Start(static_cast<int32_t>(static_cast<uint32_t>(order.Argument) * FramesPerScriptUnit));
    // Cleared so that AssignTarget takes the new target for both fields, and no diversion outlasts
    // its line.
    AttackTarget = TargetRef::None;
    AssignTarget(TargetOf(order));
}

void Team::RunMission() {
    if (!IsValidTarget(AttackTarget)) AttackTarget = Target;
    const TeamOrder order = Kind->OrderAt(MissionIndex);
    switch (order.Mission) {
        case TeamMission::AttackBase:
        case TeamMission::AttackUnits:
        case TeamMission::AttackCivilians:
        case TeamMission::Rampage:
        case TeamMission::AttackTarget:
            SeekTarget(order.Mission);
            AttackStep();
            break;
        case TeamMission::DefendBase:
        case TeamMission::Move:
        case TeamMission::MoveToCell:
        case TeamMission::Retreat: MoveStep(); break;
        case TeamMission::Guard: GatherStep(); break;
        case TeamMission::Unload: UnloadStep(); break;
        case TeamMission::Loop:
            // A jump out of the script ends it.
            MissionIndex = (order.Argument >= 0 && order.Argument < Kind->MissionCount ? order.Argument
                                                                                       : Kind->MissionCount) -
                           1;
            NextMission = true;
            break;
        default: NextMission = true;
    }
    // Guard has no other end than this, while Unload can also end by being done.
    if (IsTimed(order.Mission) && MissionTimer.Expired()) NextMission = true;
}

// Needs a first member to scan from, which Think makes sure of before it runs a mission.
void Team::SeekTarget(TeamMission mission) {
    if (!IsValidTarget(Target)) AssignTarget(FirstMember->ScanForTarget(QuarryOf(mission)));
    if (!IsValidTarget(Target)) NextMission = true;
}

// Changes AttackTarget and leaves Target alone, so the team returns to its script's goal once the
// attacker is no longer a valid target. Blows from its own members are ignored, and so are those
// on a team whose first member is an aircraft.
void Team::ReactToAttack(CombatObject* attacker, DamageResult result) {
    if (result == DamageResult::None || Kind->IgnoresAttacks || !OnMission || !attacker || !attacker->Active)
        return;
    if (const MobileUnit* unit = AsMobileUnit(attacker); unit && unit->Team == this) return;
    if (!FirstMember || FirstMember->ClassIdOf() == ClassId::AirUnit) return;

    // It does not turn its back on an enemy who can hit it.
    const CombatObject* enemy = TargetRefToCombatObject(AttackTarget);
    if (enemy && enemy->Active && enemy->Kind().PrimaryWeapon != WeaponId::None &&
        enemy->CanReachCoord(CentreOfCell(CentreCell), WeaponSlot::Primary)) {
        return;
    }
    AttackTarget = attacker->ToTargetRef();
}
