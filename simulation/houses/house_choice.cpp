// What a computer house builds next: buildings by the base plan, and the units that its teams lack.
#include <algorithm>
#include <vector>

#include "core/random.h"
#include "simulation/houses/base_plan.h"
#include "simulation/houses/player_house.h"
#include "simulation/scenario/scenario.h"
#include "simulation/teams/team.h"
#include "simulation/units/ground_vehicle.h"
#include "simulation/units/infantry.h"
#include "world/kinds/structure_kind.h"
#include "world/options.h"

namespace {

constexpr int MultiplayerWeight = 16;
constexpr int MostSoldiersAhead = 5;

// Compared as unsigned, so that a negative limit means none: -1 becomes 4294967295, which a count
// of 10 does not reach.
bool IsAtLimit(int32_t count, int32_t limit) {
    return static_cast<uint32_t>(count) >= static_cast<uint32_t>(limit);
}

bool IsWithinBuildLevel(uint8_t level) {
    return level <= static_cast<uint32_t>(ScenarioBuildLevel);
}

bool MayBuild(const PlayerHouse& house, const VehicleKind& kind) {
    return house.CanBuildVehicle(house.Id(), kind.Index);
}

bool MayBuild(const PlayerHouse& house, const InfantryKind& kind) {
    return house.CanBuildInfantry(house.Id(), kind.Index);
}

bool IsFreeForTeams(const MobileUnit& unit) {
    using enum MissionId;
    const MissionId mission = unit.Mission;
    return !unit.Team && mission != AreaGuard && mission != Hunt && mission != Sticky && mission != Sleep;
}

// How much a house wants each kind of one class of unit.
template <class Id, class Kind> class Wishes {
public:
    // Weights start at zero, or in multiplayer at 16 for the kinds that the house may build at
    // this level. The order of use matters: first weigh the teams, then subtract the units at
    // hand, then pick. Subtracting earlier would be undone by rules that take a maximum. House and
    // table are kept by reference and must outlive the object.
    Wishes(const PlayerHouse& house, const EnumArray<Id, Kind>& kinds) : house_(house), kinds_(kinds) {
        if (!IsMultiplayer()) return;
        for (const Kind& kind : kinds) {
            if (MayBuild(house, kind) && IsWithinBuildLevel(kind.MultiBuildLevel)) {
                weights_[kind.Index] = MultiplayerWeight;
            }
        }
    }

    // `rule` takes a weight and the number that the team wants, and gives the new weight.
    template <class Rule> void WeighMembers(const TeamKind& team, Rule rule) {
        for (int entry = 0; entry < team.MemberClassCount; ++entry) {
            const CombatKind* member = team.MemberKinds[entry];
            // A team can mix soldiers and vehicles. The class has to be checked before the cast
            // below, which does not check it.
            if (!member || member->ClassIdOf() != kinds_.begin()->ClassIdOf()) continue;
            int& weight = weights_[static_cast<const Kind*>(member)->Index];
            weight = rule(weight, team.MemberCounts[entry]);
        }
    }

    template <class Rule> void WeighPrebuiltTeams(Rule rule) {
        for (const TeamKind& team : TeamKindPool) {
            // A team marked AutocreateOnly counts only once the house has Autocreate set.
            const bool due = team.Prebuild && (!team.AutocreateOnly || house_.Autocreate);
            if (team.House == house_.Id() && due) WeighMembers(team, rule);
        }
    }

    template <class Unit> void SubtractFreeUnits(const IndexedObjectPool<Unit>& pool) {
        for (const Unit& unit : pool) {
            // A weight may drop below zero here, and Pick passes over it. With 3 wanted and 2
            // free, 1 is left to build.
            if (unit.Owner == &house_ && IsFreeForTeams(unit)) --weights_[unit.Kind().Index];
        }
    }

    // The draw is among the most wanted kind and every wanted kind after it in the table.
    const Kind* Pick() const {
        std::vector<const Kind*> candidates;
        int best = 0;
        for (const Kind& kind : kinds_) {
            const int weight = weights_[kind.Index];
            if (weight <= 0 || !MayBuild(house_, kind) || kind.Cost() > house_.AvailableMoney()) continue;
            // Clears the list only for a higher weight, not for a lower or equal one. Weights 3,
            // 5, 2 drop the first kind, and the draw is between the 5 and the 2.
            if (weight > best) candidates.clear();
            best = std::max(best, weight);
            candidates.push_back(&kind);
        }
        if (candidates.empty()) return nullptr;
        return candidates[RandomInSpan(0, static_cast<int>(candidates.size()) - 1)];
    }

private:
    const PlayerHouse& house_;
    const EnumArray<Id, Kind>& kinds_;
    EnumArray<Id, int> weights_{};
};

bool NeedsHarvester(const PlayerHouse& house) {
    return !SpecialOptions.Has(Special::Easy) && !house.Human &&
           house.Buildings.OnMap.Has(StructureId::Proc) && !house.Vehicles.Owned.Has(VehicleId::Harv);
}

const VehicleKind* ChooseVehicle(const PlayerHouse& house) {
    const VehicleKind& harvester = VehicleKinds[VehicleId::Harv];
    // Goes ahead of all wishes, and without a look at the money that Pick asks for.
    if (NeedsHarvester(house) && IsWithinBuildLevel(harvester.BuildLevel)) return &harvester;

    Wishes wishes(house, VehicleKinds);
    for (const Team& team : TeamPool) {
        // Sets the weight to 1 whatever it was, even the 16 of multiplayer. Prebuilt teams can
        // then raise it: a team that wants 3 makes it 3.
        if (team.House == &house && !team.Full) wishes.WeighMembers(*team.Kind, [](int, int) { return 1; });
    }
    wishes.WeighPrebuiltTeams([](int weight, int wanted) { return std::max(weight, wanted); });
    wishes.SubtractFreeUnits(GroundVehiclePool);
    return wishes.Pick();
}

const InfantryKind* ChooseSoldier(const PlayerHouse& house) {
    Wishes wishes(house, InfantryKinds);
    for (const Team& team : TeamPool) {
        // Unlike for vehicles, a full team still counts here if its kind is to be reinforced.
        if (team.House != &house || (team.Full && !team.Kind->Reinforce)) continue;
        // Adds up over the teams, with one to spare for each: two teams that want 2 soldiers of a
        // kind give 3 + 3 = 6.
        wishes.WeighMembers(*team.Kind, [](int weight, int wanted) { return weight + wanted + 1; });
    }
    // The cap reaches only kinds that a prebuilt team names. Such a kind with weight 6 falls to 5,
    // while one that no prebuilt team names keeps its 6.
    wishes.WeighPrebuiltTeams(
        [](int weight, int wanted) { return std::min(std::max(weight, wanted), MostSoldiersAhead); });
    wishes.SubtractFreeUnits(InfantryPool);
    return wishes.Pick();
}

const StructureKind* ChooseBuilding() {
    // The plan is shared, so the answer does not depend on which house asks, nor on its money.
    const BasePlanNode* node = ComputerBasePlan.NextToBuild();
    return node ? StructureKindByIndex(node->Kind) : nullptr;
}

}  // namespace

const CombatKind* PlayerHouse::ChooseProduction(ClassId type) const {
    switch (type) {
        case ClassId::Infantry:
        // Soldiers and vehicles are held against the same count and limit.
        case ClassId::InfantryKind: return IsAtLimit(UnitCount, MaxUnit) ? nullptr : ChooseSoldier(*this);
        case ClassId::GroundVehicle:
        case ClassId::VehicleKind: return IsAtLimit(UnitCount, MaxUnit) ? nullptr : ChooseVehicle(*this);
        case ClassId::Structure:
        case ClassId::StructureKind:
            return IsAtLimit(BuildingCount, MaxBuilding) ? nullptr : ChooseBuilding();
        default: return nullptr;
    }
}
