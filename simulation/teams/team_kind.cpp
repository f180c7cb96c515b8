/*
 * Turns the text lines of a scenario into team kinds in TeamKindPool, and carries the same kinds
 * to and from a saved game. ReadTeamKinds walks the keys of a section, takes a pool slot for a key
 * and hands it to a parser, which consumes the fields strictly from left to right, so a field read
 * too many or too few shifts all that follow. The two forms of the line share the code for the
 * head and for a member. Members and orders go into fixed arrays through AddMembers and
 * AddMission, which keep the counts within bounds; Fields checks those bounds again for a saved
 * game.
 */
#include "simulation/teams/team_kind.h"

#include <numeric>

#include "core/comma_list.h"
#include "core/names.h"
#include "core/profile.h"
#include "simulation/teams/team.h"
#include "simulation/teams/trigger.h"
#include "world/kinds/aircraft_kind.h"
#include "world/kinds/house_kind.h"
#include "world/kinds/infantry_kind.h"
#include "world/kinds/vehicle_kind.h"
#include "world/saved_record.h"

namespace {

// The order is that of TeamMission, so "Attack Tarcom" is the name of AttackTarget.
constexpr EnumArray<TeamMission, std::string_view> TeamMissionNames = {
    {"Attack Base", "Attack Units", "Attack Civil.", "Rampage", "Defend Base", "Move", "Move to Cell",
     "Retreat", "Guard", "Loop", "Attack Tarcom", "Unload"}};

// The colon splits a pair such as "X:3" into two successive fields, a name and its number.
constexpr std::string_view Separators = ",:";

// The longest value of a line that is read, in characters; the older section's lines were shorter.
constexpr size_t LongestTeamLine = 498;
constexpr size_t LongestLegacyTeamLine = 254;

// Aircraft come first, then vehicles, so a name found in two tables gives the earlier one. The
// infantry lookup's result is returned untested, and the caller has to check for null.
const CombatKind* UnitKindFromName(std::string_view name) {
    if (const CombatKind* kind = AircraftKindByIndex(AircraftKindFromName(name))) return kind;
    if (const CombatKind* kind = VehicleKindByIndex(VehicleKindFromName(name))) return kind;
    return InfantryKindByIndex(InfantryKindFromName(name));
}

// The lowest bit alone decides: 1 and 3 are true, 2 is false.
bool NextFlag(CommaList& fields) {
    return (fields.NextNumber() & 1) != 0;
}

// The fields with which both forms of the line begin.
void ParseHead(TeamKind& kind, CommaList& fields) {
    kind.House = HouseKindFromName(fields.Next());
    kind.AvoidsThreats = NextFlag(fields);
    kind.SpareFlags[0] = NextFlag(fields);
    kind.IgnoresAttacks = NextFlag(fields);
    kind.AutocreateOnly = NextFlag(fields);
    kind.SpareFlags[1] = NextFlag(fields);
    kind.Priority = fields.NextNumber();
    kind.MaxTeams = static_cast<uint8_t>(fields.NextNumber());
    kind.ReservedA = static_cast<uint8_t>(fields.NextNumber());
}

// The count is read before the kind is tested, so an unknown name still uses up both of its fields
// and the next member starts in the right place.
void ParseMember(TeamKind& kind, CommaList& fields) {
    const CombatKind* member = UnitKindFromName(fields.Next());
    const int count = fields.NextNumber();
    if (member) kind.AddMembers(*member, count);
}

// This form has no member count and no orders: pairs run to the end of the line, and Missions,
// Reinforce and Prebuild stay as they were.
void ParseLegacyTeamLine(TeamKind& kind, std::string_view value, std::string_view key) {
    kind.Name = KindName(key);
    CommaList fields(value, Separators);
    ParseHead(kind, fields);
    // One field is passed over, so that the next one read is a member's name.
    fields.Next();
    while (!fields.AtEnd()) ParseMember(kind, fields);
}

// Either parser fits the parse parameter, since both have the same signature. A key for which the
// pool has no slot is skipped.
void ReadSection(std::string_view section, size_t longestValue, decltype(ParseTeamKindLine) parse,
                 std::string_view scenario) {
    for (const std::string& key : ProfileKeys(section, scenario)) {
        TeamKind* kind = TeamKindPool.Allocate();
        if (kind) parse(*kind, ProfileGetString(section, key, "", scenario, longestValue), key);
    }
}

// In a saved game a member kind looks like a reference to one of its objects, with the kind's number.
TargetRef EncodeKindRef(const CombatKind& kind) {
    switch (kind.ClassIdOf()) {
        case ClassId::InfantryKind:
            return MakeTargetRef(TargetKind::Infantry, ToInt(static_cast<const InfantryKind&>(kind).Index));
        case ClassId::VehicleKind:
            return MakeTargetRef(TargetKind::GroundVehicle,
                                 ToInt(static_cast<const VehicleKind&>(kind).Index));
        case ClassId::AircraftKind:
            return MakeTargetRef(TargetKind::AirUnit, ToInt(static_cast<const AircraftKind&>(kind).Index));
        default: return TargetRef::None;
    }
}

// The low eight bits of the index count, so 258 would be read as 2. A reference to something else
// gives null, which MemberFields refuses for an entry within the count.
const CombatKind* DecodeKindRef(TargetRef ref) {
    const int index = IndexOf(ref) & 0xFF;
    switch (KindOf(ref)) {
        case TargetKind::Infantry: return KindFromIdAndIndex(ClassId::InfantryKind, index);
        case TargetKind::GroundVehicle: return KindFromIdAndIndex(ClassId::VehicleKind, index);
        case TargetKind::AirUnit: return KindFromIdAndIndex(ClassId::AircraftKind, index);
        default: return nullptr;
    }
}

// The record has the same length whatever the count, because unused entries are written too. With
// a count of 2, reading decodes entries 0 and 1, and takes in entries 2 to 4 without storing them.
// The count has to come first, as the loop depends on it.
void MemberFields(Record& record, TeamKind& kind) {
    record.U8(kind.MemberClassCount);
    record.Require(kind.MemberClassCount <= TeamKind::MaxMemberClasses);
    for (int entry = 0; entry < TeamKind::MaxMemberClasses; ++entry) {
        const CombatKind*& member = kind.MemberKinds[entry];
        TargetRef ref = member ? EncodeKindRef(*member) : TargetRef::None;
        record.U32(ref);
        if (!record.IsReading() || entry >= kind.MemberClassCount) continue;
        member = DecodeKindRef(ref);
        record.Require(member != nullptr);
    }
    for (uint8_t& count : kind.MemberCounts) record.U8(count);
}

}  // namespace

TeamMission TeamMissionFromName(std::string_view name) {
    return FromName(TeamMissionNames, name);
}

TeamKind* TeamKindFromName(std::string_view name) {
    for (TeamKind& kind : TeamKindPool) {
        if (EqualsIgnoringCase(kind.Name, name)) return &kind;
    }
    return nullptr;
}

// Has to run before ReadTriggerSection, whose lines look up their team kinds by name at once.
void ReadTeamKinds(std::string_view scenario) {
    ReadSection("TeamTypes", LongestTeamLine, ParseTeamKindLine, scenario);
    // The test is on the whole pool, so kinds that were there before the call also keep the older
    // section from being read.
    if (TeamKindPool.Count() == 0) ReadSection("Teams", LongestLegacyTeamLine, ParseLegacyTeamLine, scenario);
}

void ParseTeamKindLine(TeamKind& kind, std::string_view value, std::string_view key) {
    kind.Name = KindName(key);
    CommaList fields(value, Separators);
    ParseHead(kind, fields);
    kind.ReservedB = static_cast<uint8_t>(fields.NextNumber());
    // Stops at the end of the line even if the announced number is too high. Entries beyond the
    // array's room are still parsed, which keeps the later fields in step, and AddMembers drops
    // them.
    for (int left = fields.NextNumber(); left > 0 && !fields.AtEnd(); --left) ParseMember(kind, fields);
    for (int left = fields.NextNumber(); left > 0 && !fields.AtEnd(); --left) {
        const TeamMission mission = TeamMissionFromName(fields.Next());
        kind.AddMission({mission, fields.NextNumber()});
    }
    // A shorter line may leave out the last two flags; they then keep their value, which is true
    // by default.
    if (!fields.AtEnd()) kind.Reinforce = NextFlag(fields);
    if (!fields.AtEnd()) kind.Prebuild = NextFlag(fields);
}

void TeamKind::ClearAll() {
    TeamKindPool.FreeAll();
}

// Does nothing for a kind that is not active. After Free, the loop over the triggers uses this as
// an address to compare and reads no field of the kind.
void TeamKind::Destroy() {
    if (!Active) return;
    TeamKindPool.Free(*this);
    DestroyTeamsOfKind(*this);
    for (Trigger& trigger : TriggerPool) {
        if (trigger.TeamKind == this) trigger.TeamKind = nullptr;
    }
}

TargetRef TeamKind::ToTargetRef() const {
    return MakeTargetRef(TargetKind::TeamKind, TeamKindPool.IndexOf(this));
}

// The same kind given twice takes two entries, and both add to WantedCount.
void TeamKind::AddMembers(const CombatKind& kind, int count) {
    if (MemberClassCount == MaxMemberClasses) return;
    MemberKinds[MemberClassCount] = &kind;
    MemberCounts[MemberClassCount++] = static_cast<uint8_t>(count);
}

void TeamKind::AddMission(TeamOrder order) {
    if (MissionCount < MaxMissions) Missions[MissionCount++] = order;
}

// Callers may ask beyond either end: MoveMember looks at MissionIndex + 1, which on the last line
// is outside the script.
TeamOrder TeamKind::OrderAt(int line) const {
    return line >= 0 && line < MissionCount ? Missions[line] : TeamOrder{};
}

int TeamKind::WantedCount() const {
    return std::accumulate(MemberCounts.begin(), MemberCounts.begin() + MemberClassCount, 0);
}

// One sequence of calls serves both writing and reading, so its order is the layout of the record.
void TeamKind::Fields(SavedRecord& record) {
    record.VirtualTable();
    std::string name(Name.View());
    record.Text(name, KindName::MaxLength + 1);
    if (record.IsReading()) Name = KindName(std::string_view(name));
    record.Unused(4);  // a team has no name in the language file

    record.Bits32({&Active, &AvoidsThreats, &SpareFlags[0], &IgnoresAttacks, &AutocreateOnly, &SpareFlags[1],
                   &Prebuild, &Reinforce, &Temporary});
    record.Require(Active);
    record.I32(Priority);
    record.U8(ReservedA);
    record.U8(MaxTeams);
    record.U8(ReservedB);
    record.Enum8OrNone(House);

    record.I32(MissionCount);
    record.Require(MissionCount >= 0 && MissionCount <= MaxMissions);
    for (int line = 0; line < MaxMissions; ++line) {
        if (line < MissionCount) {
            record.Enum8OrNone(Missions[line].Mission);
            record.I32(Missions[line].Argument);
        } else {
            // An unused order still takes its five bytes. With 3 orders, 17 empty ones follow, 85
            // bytes in all.
            record.Unused(1 + 4);
        }
    }
    MemberFields(record, *this);
}
