// A group of one house's units. It recruits, gathers, and then runs its kind's script.
#pragma once

#include <array>
#include <vector>

#include "simulation/teams/team_kind.h"
#include "world/entities/map_entity.h"
#include "world/game_state.h"
#include "world/pool.h"

class MobileUnit;

class Team final : public GameEntity {
public:
    // Stands for the first of the kind's member entries that names the unit's kind.
    static constexpr int AnyEntry = -1;

    Team() = default;  // blank, for a saved game to fill
    Team(TeamKind& kind, PlayerHouse* house);

    static void ClearAll();

    void Destroy() override;
    void Think() override;
    ClassId ClassIdOf() const override { return ClassId::Team; }
    TargetRef ToTargetRef() const;
    void Fields(SavedRecord& record) override;

    // Of a team that was read, once all units are: whether it and they agree on who belongs to it.
    bool HasSoundMembers() const;

    // The newest first. The list is a copy, so members may leave while it is walked.
    std::vector<MobileUnit*> Members() const;

    bool RemoveMember(MobileUnit& unit);
    void RemoveAllMembers();

    void AssignTarget(TargetRef target);
    void ReactToAttack(CombatObject* attacker, DamageResult result);
    void Detach(TargetRef gone);

    // Has it set out without waiting to be full or gathered.
    void ForceLaunch();

    void CalcCentre();

    TeamKind* Kind = nullptr;
    PlayerHouse* House = nullptr;  // null when its kind names none in play; it then finds no members

    bool LaunchForced = false;
    bool Launched = false;  // it has set out at least once
    bool Full = false;
    bool Forming = true;  // too weak to set out
    bool Gathering = false;
    bool Lagging = false;  // members fell behind on a move
    bool NeedsRecount = true;
    bool OnMission = false;
    bool NextMission = true;
    bool Suspended = false;

    CellNumber CentreCell = 0;                 // of the joined members; 0 when it is to be worked out
    CellNumber LeadCell = 0;                   // of the joined member nearest the attack target
    TargetRef Target = TargetRef::None;        // of the present mission
    TargetRef AttackTarget = TargetRef::None;  // what it attacks or moves to right now
    int32_t MemberCount = 0;
    int32_t Strength = 0;  // the sum of its members' threat values
    GameFrameCountdown SuspendTimer{-1, 0};
    int32_t MissionIndex = -1;
    GameFrameCountdown MissionTimer{-1, 0};
    MobileUnit* FirstMember = nullptr;
    std::array<uint8_t, TeamKind::MaxMemberClasses> PresentCounts{};

private:
    // The stages of Think. The first two may destroy the team.
    void Recount();
    void AdvanceScript();
    void FallBack();
    CellNumber SafestCell() const;
    void Launch();
    void Recruit();
    void RunMission();
    void SeekTarget(TeamMission mission);

    // The orders to the members.
    bool TakePart(MobileUnit& unit);
    void AttackStep();
    void MoveStep();
    bool MoveMember(MobileUnit& unit);
    bool RegroupStep();
    bool GatherStep();
    void UnloadStep();
};

extern IndexedObjectPool<Team> TeamPool;

// How many teams of the kind exist. It is counted anew each time, so a loaded game needs nothing.
int TeamCountByKind(const TeamKind& kind);

// Null when the pool is full, and outside set-up when the kind has all the teams that it may.
Team* CreateTeamFromKind(TeamKind& kind);
void DestroyTeamsOfKind(const TeamKind& kind);

// The kind of which the house should make a team next, if any.
TeamKind* SuggestTeamKind(HouseId house, VehicleSet vehicles, InfantrySet soldiers, bool autocreate);

bool AddTeamMember(Team& team, MobileUnit& unit, int entry = Team::AnyEntry);

// Gives the number of units taken.
int RecruitForTeam(Team& team, int entry);

// Frees their members to defend the base, and keeps the teams idle for two minutes.
void SuspendTeamsBelowPriority(int priority);
