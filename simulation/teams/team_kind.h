// A scenario's recipe for a team: whose it is, which units it wants, and the script that it runs.
#pragma once

#include <array>
#include <string_view>

#include "world/kinds/named_kind.h"
#include "world/pool.h"
#include "world/target_ref.h"

class CombatKind;
class SavedRecord;

enum class TeamMission : int8_t {
    None = -1,
    AttackBase,
    AttackUnits,
    AttackCivilians,
    Rampage,
    DefendBase,
    Move,
    MoveToCell,
    Retreat,
    Guard,
    Loop,
    AttackTarget,
    Unload,
    Count
};

TeamMission TeamMissionFromName(std::string_view name);

// One line of a script. The argument is a time, a waypoint, a cell, a line or a reference.
struct TeamOrder {
    TeamMission Mission = TeamMission::None;
    int32_t Argument = 0;
};

class TeamKind final : public NamedKind {
public:
    static constexpr int Limit = 40;
    static constexpr int MaxMissions = 20;
    static constexpr int MaxMemberClasses = 5;

    static void ClearAll();

    // Its teams go with it, and triggers forget it.
    void Destroy();

    TargetRef ToTargetRef() const;
    void Fields(SavedRecord& record);

    // Both drop what finds no room.
    void AddMembers(const CombatKind& kind, int count);
    void AddMission(TeamOrder order);

    // No mission for a line outside the script.
    TeamOrder OrderAt(int line) const;

    // How many units a full team has.
    int WantedCount() const;

    bool Active = false;
    bool AvoidsThreats = false;
    bool IgnoresAttacks = false;
    bool AutocreateOnly = false;
    std::array<bool, 2> SpareFlags{};  // read and saved, and of no effect
    bool Prebuild = true;              // the computer builds units for it
    bool Reinforce = true;             // a computer's team goes on recruiting after it has set out
    bool Temporary = false;            // made for one reinforcement; it goes with its last team

    int32_t Priority = 7;  // a team can take units from teams of lower priority
    uint8_t ReservedA = 0;
    uint8_t MaxTeams = 0;
    uint8_t ReservedB = 0;
    HouseId House = HouseId::None;

    int32_t MissionCount = 0;
    std::array<TeamOrder, MaxMissions> Missions{};

    uint8_t MemberClassCount = 0;
    std::array<const CombatKind*, MaxMemberClasses> MemberKinds{};
    std::array<uint8_t, MaxMemberClasses> MemberCounts{};
};

extern IndexedObjectPool<TeamKind> TeamKindPool;

TeamKind* TeamKindFromName(std::string_view name);

// Reads [TeamTypes], or the older [Teams] when that gives nothing.
void ReadTeamKinds(std::string_view scenario);
void ParseTeamKindLine(TeamKind& kind, std::string_view value, std::string_view key);
