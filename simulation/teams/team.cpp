// The making of teams, and who belongs to them.
#include "simulation/teams/team.h"

#include <algorithm>
#include <utility>

#include "simulation/houses/player_house.h"
#include "simulation/units/air_unit.h"
#include "simulation/units/ground_vehicle.h"
#include "simulation/units/infantry.h"
#include "world/saved_record.h"

namespace {

// Tells whether the given sets hold at least one kind that the team asks for. Aircraft entries
// never count, so a kind made up of aircraft alone gives false.
bool OwnsAMemberKind(const TeamKind& kind, VehicleSet vehicles, InfantrySet soldiers) {
    return std::any_of(kind.MemberKinds.begin(), kind.MemberKinds.begin() + kind.MemberClassCount,
                       [&](const CombatKind* member) {
                           switch (member->ClassIdOf()) {
                               case ClassId::InfantryKind:
                                   return soldiers.Has(static_cast<const InfantryKind*>(member)->Index);
                               case ClassId::VehicleKind:
                                   return vehicles.Has(static_cast<const VehicleKind*>(member)->Index);
                               default: return false;
                           }
                       });
}

// Units on these missions were given their task by the scenario.
bool IsOtherwiseEngaged(const MobileUnit& unit) {
    switch (unit.CurrentMission()) {
        case MissionId::Sleep:
        case MissionId::Sticky:
        case MissionId::Harvest:
        case MissionId::AreaGuard:
        case MissionId::Hunt: return true;
        default: return false;
    }
}

// The first member entry of the unit's kind that has at least `present` members; else AnyEntry.
int EntryOf(const Team& team, const MobileUnit& unit, int present) {
    for (int entry = 0; entry < team.Kind->MemberClassCount; ++entry) {
        if (team.Kind->MemberKinds[entry] == &unit.Kind() && team.PresentCounts[entry] >= present)
            return entry;
    }
    return Team::AnyEntry;
}

// The range is tested before the arrays are read, so AnyEntry, which is -1, is refused and not
// used as an index.
bool HasRoom(const Team& team, int entry) {
    return entry >= 0 && entry < team.Kind->MemberClassCount &&
           team.PresentCounts[entry] < team.Kind->MemberCounts[entry];
}

template <class Unit> int RecruitFrom(const IndexedObjectPool<Unit>& pool, Team& team, int entry) {
    int taken = 0;
    for (Unit& unit : pool) {
        // Tested anew for each unit, because passengers added below may also fill this entry.
        if (!HasRoom(team, entry)) break;
        if (&unit.Kind() != team.Kind->MemberKinds[entry] || unit.Team == &team) continue;
        if (!AddTeamMember(team, unit, entry)) continue;
        ++taken;
        // Passengers join along with their carrier, in whichever entry names their kind, but are
        // not part of the number returned.
        for (MapEntity* rider = unit.Cargo.First(); rider; rider = rider->NextInCell) {
            if (MobileUnit* passenger = AsMobileUnit(rider)) AddTeamMember(team, *passenger);
        }
    }
    return taken;
}

template <class Unit> int CountClaims(const IndexedObjectPool<Unit>& pool, const Team& team) {
    int claims = 0;
    for (const Unit& unit : pool) claims += unit.Team == &team;
    return claims;
}

}  // namespace

int TeamCountByKind(const TeamKind& kind) {
    int count = 0;
    for (const Team& team : TeamPool) count += team.Kind == &kind;
    return count;
}

Team* CreateTeamFromKind(TeamKind& kind) {
    if (SetupNesting == 0 && TeamCountByKind(kind) >= kind.MaxTeams) return nullptr;
    return TeamPool.Allocate(kind, PlayerHouseById(kind.House));
}

void DestroyTeamsOfKind(const TeamKind& kind) {
    // Destroy takes teams out of the pool, so the walk goes over a copy. The last team of a
    // temporary kind also destroys that kind, after which just its address is compared.
    for (Team* team : TeamPool.Snapshot()) {
        if (team->Kind == &kind) team->Destroy();
    }
}

TeamKind* SuggestTeamKind(HouseId house, VehicleSet vehicles, InfantrySet soldiers, bool autocreate) {
    TeamKind* best = nullptr;
    int bestWeight = 0;
    for (TeamKind& kind : TeamKindPool) {
        if (kind.House != house || (kind.AutocreateOnly && !autocreate)) continue;
        if (TeamCountByKind(kind) >= kind.MaxTeams) continue;
        // A kind with no member in the given sets weighs half. Priority 10 then counts as 5 and
        // loses to a kind with priority 6 that has one.
        const int weight = OwnsAMemberKind(kind, vehicles, soldiers) ? kind.Priority : kind.Priority / 2;
        // The null test lets a weight of 0 win when nothing else is on offer. On a tie the earlier
        // kind in the pool stays.
        if (!best || weight > bestWeight) {
            best = &kind;
            bestWeight = weight;
        }
    }
    return best;
}

bool AddTeamMember(Team& team, MobileUnit& unit, int entry) {
    // A unit must have strength left, be on the map except during set-up, be free of contact and
    // belong to the team's house. A team whose house is null therefore turns away a unit that has
    // an owner.
    if (unit.Strength == 0 || (unit.OffMap && SetupNesting == 0) || unit.Contact ||
        unit.Owner != team.House) {
        return false;
    }
    // Asked before anything is counted, so adding a member twice succeeds and changes nothing.
    if (unit.Team == &team) return true;
    // A member is taken from another team only by a strictly higher priority; at equal priority it
    // stays, so two teams cannot pull it back and forth.
    if (IsOtherwiseEngaged(unit) || (unit.Team && unit.Team->Kind->Priority >= team.Kind->Priority))
        return false;
    if (entry == Team::AnyEntry) entry = EntryOf(team, unit, 0);
    if (!HasRoom(team, entry)) return false;

    // A unit has a single link to the next member, so it must be off the old chain before it goes
    // on this one.
    if (unit.Team) unit.Team->RemoveMember(unit);
    ++team.PresentCounts[entry];
    // The first member is the one round which the rest gather, so it alone starts as joined. This
    // must be read before the next line changes FirstMember.
    unit.Joined = team.FirstMember == nullptr;
    unit.NextTeamMember = std::exchange(team.FirstMember, &unit);
    unit.Team = &team;
    ++team.MemberCount;
    team.Strength += unit.ThreatValue();
    if (team.CentreCell == 0) team.CalcCentre();
    team.NeedsRecount = true;
    return true;
}

int RecruitForTeam(Team& team, int entry) {
    // This also makes sure that the entry is a valid index for the next line.
    if (!HasRoom(team, entry)) return 0;
    switch (team.Kind->MemberKinds[entry]->ClassIdOf()) {
        case ClassId::InfantryKind: return RecruitFrom(InfantryPool, team, entry);
        case ClassId::VehicleKind: return RecruitFrom(GroundVehiclePool, team, entry);
        default: return 0;
    }
}

void SuspendTeamsBelowPriority(int priority) {
    constexpr int SuspensionFrames = 1800;

    for (Team& team : TeamPool) {
        // Teams of exactly the given priority are left alone.
        if (team.Kind->Priority >= priority) continue;
        team.RemoveAllMembers();
        team.NeedsRecount = team.Suspended = true;
        team.SuspendTimer.Start(SuspensionFrames);
    }
}

Team::Team(TeamKind& kind, PlayerHouse* house) : Kind(&kind), House(house) {}

void Team::ClearAll() {
    TeamPool.FreeAll();
}

// A second call does nothing. The members go first, while the team still stands, and the count
// comes after the team is freed, or it would find this team and keep a temporary kind alive.
void Team::Destroy() {
    if (!Active) return;
    RemoveAllMembers();
    TeamPool.Free(*this);
    if (Kind->Temporary && TeamCountByKind(*Kind) == 0) Kind->Destroy();
}

TargetRef Team::ToTargetRef() const {
    return MakeTargetRef(TargetKind::Team, TeamPool.IndexOf(this));
}

std::vector<MobileUnit*> Team::Members() const {
    std::vector<MobileUnit*> members;
    members.reserve(static_cast<size_t>(MemberCount));
    for (MobileUnit* unit = FirstMember; unit; unit = unit->NextTeamMember) members.push_back(unit);
    return members;
}

bool Team::RemoveMember(MobileUnit& unit) {
    if (unit.Team != this) return true;
    // Asking for at least one present passes over an entry that is already at 0, where taking one
    // off would wrap the byte round to 255.
    if (const int entry = EntryOf(*this, unit, 1); entry != AnyEntry) --PresentCounts[entry];

    // Walks the links themselves, so the head needs no case of its own. There is no test for the
    // end: a unit whose Team is this one must be on the chain.
    MobileUnit** link = &FirstMember;
    while (*link != &unit) link = &(*link)->NextTeamMember;
    *link = std::exchange(unit.NextTeamMember, nullptr);
    unit.Team = nullptr;
    --MemberCount;
    Strength -= unit.ThreatValue();

    // The others need somebody to gather round.
    if (FirstMember && std::ranges::none_of(Members(), &MobileUnit::Joined)) {
        FirstMember->Joined = true;
        // The old centre belonged to members who are gone; 0 has it worked out again.
        CentreCell = 0;
    }
    NeedsRecount = true;
    return true;
}

// Ends because each call takes the head off the chain. That needs every chained unit to name this
// team, since RemoveMember leaves a stranger where it is.
void Team::RemoveAllMembers() {
    while (FirstMember) RemoveMember(*FirstMember);
}

void Team::ForceLaunch() {
    LaunchForced = true;
    Forming = false;
}

// Averages the cells of joined members on the map, rounding down: columns 10 and 13 with rows 4
// and 5 give column 11, row 4. The lead cell is that of the member nearest the attack target, the
// earlier in the chain on a tie. With nobody to count, both stay 0.
void Team::CalcCentre() {
    CentreCell = LeadCell = 0;
    int columns = 0;
    int rows = 0;
    int count = 0;
    int nearest = 0;
    for (const MobileUnit* unit = FirstMember; unit; unit = unit->NextTeamMember) {
        if (!unit->Joined || unit->OffMap || unit->Coord.IsOffMap()) continue;
        const CellNumber cell = unit->Coord.Cell();
        const int range = unit->RangeToTarget(AttackTarget);
        if (count == 0 || range < nearest) {
            nearest = range;
            LeadCell = cell;
        }
        columns += ColumnOf(cell);
        rows += RowOf(cell);
        ++count;
    }
    if (count > 0) CentreCell = CellAt(columns / count, rows / count);
}

void Team::Detach(TargetRef gone) {
    if (Target == gone) Target = TargetRef::None;
    if (AttackTarget == gone) AttackTarget = TargetRef::None;
}

void Team::Fields(SavedRecord& record) {
    // Each entry's count is one byte, so a team cannot hold more than 255 members for each entry.
    constexpr int MostMembers = TeamKind::MaxMemberClasses * UINT8_MAX;
    constexpr int MostStrength = 1 << 24;

    GameEntity::Fields(record);
    record.Ref32(Kind);
    record.Require(Kind != nullptr);
    record.House32OrNone(House);
    record.Bits32({&LaunchForced, &Launched, &Full, &Forming, &Gathering, &Lagging, &NeedsRecount, &OnMission,
                   &NextMission, &Suspended});
    record.Cell16(CentreCell);
    record.Cell16(LeadCell);
    record.Ref16(Target);
    record.Ref16(AttackTarget);
    record.I32(MemberCount);
    record.Require(MemberCount >= 0 && MemberCount <= MostMembers);
    record.I32(Strength);
    record.Require(Strength > -MostStrength && Strength < MostStrength);
    SuspendTimer.Fields(record);
    record.I32(MissionIndex);
    // -1 stands for a script that has not begun.
    record.Require(MissionIndex >= -1 && MissionIndex < TeamKind::MaxMissions);
    MissionTimer.Fields(record);
    record.Ref32(FirstMember);
    for (uint8_t& count : PresentCounts) record.U8(count);
}

// The chain and the units' own Team pointers must both come to MemberCount. The chain alone would
// miss a unit that names this team without being linked.
bool Team::HasSoundMembers() const {
    int chained = 0;
    for (const MobileUnit* unit = FirstMember; unit; unit = unit->NextTeamMember) {
        // The count also stops a chain that runs in a circle: with two members, the third step
        // gives 3 > 2 and fails.
        if (unit->Team != this || ++chained > MemberCount) return false;
    }
    const int claims = CountClaims(InfantryPool, *this) + CountClaims(GroundVehiclePool, *this) +
                       CountClaims(AirUnitPool, *this);
    return chained == MemberCount && claims == MemberCount;
}
