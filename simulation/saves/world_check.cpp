/*
 * Judges a loaded or about-to-be-saved world by how its objects refer to one another. IsWorldSound
 * runs the checks in turn and stops at the first that fails; nothing here changes the world. Links
 * to inactive objects count as no link throughout. Chains and nested cargo are walked under the
 * MostMapObjects limit, so a loop is refused instead of being followed forever.
 */
#include <algorithm>
#include <vector>

#include "simulation/saves/saved_world.h"
#include "world/pools.h"
#include "world/selection.h"

namespace {

// A link to a freed object is saved as none, so the chain ends there.
template <class Object> Object* IfLive(Object* object) {
    return object && object->Active ? object : nullptr;
}

// A chain that loops never reaches an end, so it is caught by its length: 2048 live objects pass,
// and finding one more fails.
template <class Object, class Link> bool ChainEnds(const Object* object, Link Object::*next) {
    for (size_t length = 0; IfLive(object); ++length, object = object->*next) {
        if (length == MostMapObjects) return false;
    }
    return true;
}

template <class Test, class... Pools> bool AllPass(Test test, const Pools&... pools) {
    const auto passes = [&test](const auto& pool) {
        for (auto& object : pool) {
            if (!test(object)) return false;
        }
        return true;
    };
    return (passes(pools) && ...);
}

// Takes its own copy, because sorting reorders it. Equal refs end up side by side: 7, 3, 7 becomes
// 3, 7, 7.
bool HasRepeats(std::vector<TargetRef> refs) {
    std::sort(refs.begin(), refs.end());
    return std::adjacent_find(refs.begin(), refs.end()) != refs.end();
}

// A house is looked up by its id, so house 3 has to sit in slot 3 of the pool.
bool AreHousesInTheirSlots() {
    const auto inItsSlot = [](PlayerHouse& house) {
        return PlayerHousePool.IndexOf(&house) == ToInt(house.Id());
    };
    return AllPass(inItsSlot, PlayerHousePool);
}

bool HasLiveJobs(const PlayerHouse& house) {
    const auto slots = {house.AircraftJob, house.InfantryJob, house.VehicleJob, house.BuildingJob,
                        house.SpecialJob};
    return std::all_of(slots.begin(), slots.end(), [](int slot) {
        // NoJob is ruled out first, so it is never used as a slot number.
        return slot == PlayerHouse::NoJob || IfLive(ProductionJobPool.SlotPointer(slot));
    });
}

// A piece lives only while it is stamped. One that stayed would keep its pool's only slot for good.
bool ArePiecesGone() {
    return TileSetPiecePool.Count() + OverlayPiecePool.Count() + SmudgeMarkPool.Count() == 0;
}

bool AreObjectsInPlace() {
    const auto onTheMap = [](const MapEntity& object) { return object.OffMap || !object.Coord.IsOffMap(); };

    // An attached effect asks its host where it is.
    const auto hasSolidHost = [](const EffectAnim& effect) {
        // An effect may not hang on another effect. Two that hung on each other would ask for
        // their place without end.
        return !As<EffectAnim>(IfLive(effect.Attached));
    };
    return AllPass(onTheMap, GroundVehiclePool, InfantryPool, StructurePool, TerrainFeaturePool) &&
           AllPass(hasSolidHost, EffectAnimPool);
}

bool DoCellChainsEnd() {
    return AllPass([](const MapEntity& object) { return ChainEnds(&object, &MapEntity::NextInCell); },
                   GroundVehiclePool, InfantryPool, AirUnitPool, StructurePool, TerrainFeaturePool,
                   ProjectilePool, EffectAnimPool);
}

// Lists the passengers, theirs included. Each must be a unit that is off the map.
bool ListPassengers(const CombatObject& carrier, std::vector<TargetRef>& passengers) {
    for (MapEntity* next = carrier.Cargo.First(); IfLive(next); next = next->NextInCell) {
        const MobileUnit* unit = AsMobileUnit(next);
        // The size limit also bounds the recursion, since each level adds a unit before going
        // deeper. A carrier that holds itself fails here once the list is full.
        if (!unit || !unit->OffMap || passengers.size() == MostMapObjects) return false;
        passengers.push_back(unit->ToTargetRef());
        if (!ListPassengers(*unit, passengers)) return false;
    }
    return true;
}

bool IsCargoSound() {
    std::vector<TargetRef> carried;
    const auto carriesSoundly = [&carried](const CombatObject& carrier) {
        std::vector<TargetRef> passengers;
        if (!ListPassengers(carrier, passengers)) return false;
        // Only carriers on the map add to the common list, since theirs already includes nested
        // passengers. If A on the map carries B, and B carries C, A lists both; adding B's own
        // list would make C look carried twice.
        if (!carrier.OffMap) carried.insert(carried.end(), passengers.begin(), passengers.end());
        return true;
    };
    return AllPass(carriesSoundly, GroundVehiclePool, InfantryPool, AirUnitPool, StructurePool) &&
           !HasRepeats(carried);
}

bool AreTeamsSound() {
    // The member chains are shown to end before any team is asked about its members.
    return AllPass([](const MobileUnit& unit) { return ChainEnds(&unit, &MobileUnit::NextTeamMember); },
                   GroundVehiclePool, InfantryPool, AirUnitPool) &&
           AllPass([](const Team& team) { return team.HasSoundMembers(); }, TeamPool);
}

// Whether every live entry passes the test, and none is listed twice.
template <class Test> bool IsListSound(const GrowableVector<MapEntity*>& list, Test test) {
    std::vector<TargetRef> refs;
    for (const MapEntity* object : list) {
        // An inactive entry can neither fail the test nor count as a repeat.
        if (!object->Active) continue;
        if (!test(*object)) return false;
        refs.push_back(object->ToTargetRef());
    }
    return !HasRepeats(refs);
}

bool AreListsSound() {
    const auto isShown = [](const MapEntity& object) { return !object.OffMap; };
    const auto thinks = [](const MapEntity& object) { return !object.OffMap && object.Kind().Thinks; };
    const auto isSelected = [](const MapEntity& object) { return object.Selected; };
    return std::all_of(RenderLayers.begin(), RenderLayers.end(),
                       [&isShown](const SortedLayer& layer) { return IsListSound(layer, isShown); }) &&
           IsListSound(LogicList, thinks) && IsListSound(SelectionList, isSelected);
}

}  // namespace

bool IsWorldSound() {
    return AreHousesInTheirSlots() && AllPass(HasLiveJobs, PlayerHousePool) && ArePiecesGone() &&
           AreObjectsInPlace() && DoCellChainsEnd() && IsCargoSound() && AreTeamsSound() && AreListsSound();
}
