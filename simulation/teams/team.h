// A group of one house's units. It recruits, gathers, and then runs its kind's script.
#pragma once

#include "simulation/teams/team_kind.h"
#include "world/entities/map_entity.h"
#include "world/pool.h"

class MobileUnit;

class Team final : public GameEntity {
public:
    Team() = default;  // blank, for a saved game to fill
    Team(TeamKind& kind, PlayerHouse* house);

    static void ClearAll();

    void Destroy() override;
    void Think() override;
    ClassId ClassIdOf() const override { return ClassId::Team; }
    TargetRef ToTargetRef() const;
    void Fields(SavedRecord& record) override;

    bool RemoveMember(MobileUnit& unit);
    void ReactToAttack(CombatObject* attacker, DamageResult result);
    void Detach(TargetRef gone);

    TeamKind* Kind = nullptr;
    PlayerHouse* House = nullptr;
    int32_t Strength = 0;  // the sum of its members' threat values
};

extern IndexedObjectPool<Team> TeamPool;

void SuspendTeamsBelowPriority(int priority);
