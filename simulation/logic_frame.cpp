#include "core/random.h"
#include "simulation/game_frame.h"
#include "world/pools.h"

namespace {

constexpr int FewestMinutesBetweenCrates = 7;
constexpr int MostMinutesBetweenCrates = 15;

void DropCrateWhenDue() {
    if (!IsMultiplayer() || !CrateTimerOn || !CrateTimer.Expired()) return;
    WorldMap.DropCrate();
    CrateTimer.Start(RandomInSpan(FewestMinutesBetweenCrates, MostMinutesBetweenCrates) * FramesPerMinute);
}

// A team that is done leaves the pool, and the one behind it must still get its turn.
void ThinkTeams() {
    for (Team* team : TeamPool.Snapshot()) {
        if (team->Active) team->Think();
    }
}

void ThinkObjects(SortedLayer& logic) {
    for (int i = 0; i < logic.Count();) {
        MapEntity* object = logic[i];
        object->Think();

        // When it has left the list, the next one has moved into its place.
        if (i < logic.Count() && logic[i] == object) ++i;
    }
}

bool CountsAsOwned(const CombatObject& object) {
    return object.InsideMap && (IsMultiplayer() || !object.Owner->Human || object.SeenByPlayer);
}

template <class Id> void NoteOwned(Holdings<Id>& holdings, Id kind, const CombatObject& object) {
    if (!CountsAsOwned(object)) return;
    holdings.OwnedNext.Add(kind);
    if (!object.OffMap) holdings.OnMapNext.Add(kind);
}

void RecountOwnedKinds() {
    for (GroundVehicle& unit : GroundVehiclePool) NoteOwned(unit.Owner->Vehicles, unit.Kind().Index, unit);
    for (Infantry& unit : InfantryPool) NoteOwned(unit.Owner->Soldiers, unit.Kind().Index, unit);
    for (AirUnit& unit : AirUnitPool) NoteOwned(unit.Owner->Aircraft, unit.Kind().Index, unit);
    for (Structure& building : StructurePool)
        NoteOwned(building.Owner->Buildings, building.Kind().Type, building);
}

void ThinkHouses() {
    for (const HouseId id : AllOf<HouseId>) {
        if (PlayerHouse* house = PlayerHouseById(id)) house->Think();
    }
}

}  // namespace

void RunLogicFrame(SortedLayer& logic) {
    // Every machine must draw its random numbers in this order.
    DropCrateWhenDue();
    ThinkTeams();
    ThinkObjects(logic);
    RecountOwnedKinds();
    WorldMap.GrowResource();
    for (ProductionJob& job : ProductionJobPool) job.Advance();
    ThinkHouses();
}
