// A scenario's recipe for a team: whose it is, which units it wants, and the script that it runs.
#pragma once

#include <string_view>

#include "world/kinds/ids.h"
#include "world/pool.h"
#include "world/target_ref.h"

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

class TeamKind {
public:
    static constexpr int Limit = 40;

    void Destroy();
    TargetRef ToTargetRef() const;
    void Fields(SavedRecord& record);

    bool Active = false;
    bool AvoidsThreats = false;
    HouseId House = HouseId::None;
};

extern IndexedObjectPool<TeamKind> TeamKindPool;

void ReadTeamKinds(std::string_view scenario);
