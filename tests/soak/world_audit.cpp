/*
 * Compares what the world has noted down with what a walk over its cells and objects finds. An
 * Audit goes through cells, houses, jobs and objects in turn; the earlier walks gather sets of
 * what they met, and the later ones look things up in them. A broken rule adds a line to the
 * findings and the walk goes on, so one run can report several faults.
 */
#include "tests/soak/world_audit.h"

#include <algorithm>
#include <set>

#include "core/text.h"
#include "simulation/saves/saved_world.h"
#include "world/pools.h"

namespace {

template <class Visit, class... Pools> void ForEachIn(Visit visit, const Pools&... pools) {
    const auto walk = [&visit](const auto& pool) {
        for (auto& object : pool) visit(object);
    };
    (walk(pools), ...);
}

template <class Visit> void ForEachUnit(Visit visit) {
    ForEachIn(visit, GroundVehiclePool, InfantryPool, AirUnitPool);
}

template <class Visit> void ForEachCombatant(Visit visit) {
    ForEachIn(visit, GroundVehiclePool, InfantryPool, AirUnitPool, StructurePool);
}

// A reference that yields no object counts as not freed. A freed object must still be readable
// here, as its Active mark is the test.
bool IsFreed(TargetRef ref) {
    const MapEntity* object = TargetRefToObject(ref);
    return object && !object->Active;
}

class Audit {
public:
    std::vector<std::string> Run() {
        // The walks below would not end in a chain that loops.
        if (!IsWorldSound()) return {"the world could not be saved"};
        // The order matters: Cell fills chained_ and House fills heldJobs_; Job then reads
        // heldJobs_ and adds products to stowed_, and Links adds passengers.
        for (CellNumber cell = 0; cell < MapCellCount; ++cell) Cell(WorldMap[cell]);
        for (const PlayerHouse& house : PlayerHousePool) House(house);
        for (const ProductionJob& job : ProductionJobPool) Job(job);
        ForEachCombatant([this](const CombatObject& object) { Links(object); });
        ForEachUnit([this](const MobileUnit& unit) { UnitLinks(unit); });
        // Needs a walk of its own: a passenger may be visited before its carrier, and would look
        // leaked if stowed_ were not yet complete.
        ForEachCombatant([this](const CombatObject& object) { Whereabouts(object); });
        return findings_;
    }

private:
    void Expect(bool holds, const MapEntity& object, const char* fault) {
        if (holds) return;
        findings_.push_back(Formatted("%s %04X at cell %d, mission %d: %s",
                                      std::string(object.Kind().Name).c_str(), ToInt(object.ToTargetRef()),
                                      object.Coord.Cell(), ToInt(object.CurrentMission()), fault));
    }

    void Expect(bool holds, const char* thing, int number, const char* fault) {
        if (!holds) findings_.push_back(Formatted("%s %d: %s", thing, number, fault));
    }

    void Cell(MapCell& cell) {
        for (const MapEntity* object = cell.FirstOccupier(); object; object = object->NextInCell) {
            Expect(object->Active && !object->OffMap, *object, "gone, but still in a cell's chain");
            chained_.insert(object);
        }
        for (const MapEntity* object : cell.Overlappers) {
            if (object) Expect(object->Active && !object->OffMap, *object, "gone, but still overlaps a cell");
        }
        // Checked both ways: a mark without a building is wrong, and so is a building without its
        // mark.
        Expect(cell.Occupancy.Has(Occupant::Structure) == (cell.FindBuilding() != nullptr), "cell",
               cell.Number(), "its mark for a structure is wrong");
    }

    void House(const PlayerHouse& house) {
        int units = 0, buildings = 0, drain = 0, output = 0, storage = 0;
        // Units off the map count too, so one that is carried or in production must already be in
        // its house's books.
        ForEachUnit([&](const MobileUnit& unit) { units += unit.Owner == &house; });
        for (const Structure& building : StructurePool) {
            if (building.Owner != &house) continue;
            ++buildings;
            // Output is asked of each building of the house, but drain and storage count only
            // while it operates.
            output += building.PowerOutput();
            drain += building.Operating ? building.Kind().PowerDrain : 0;
            storage += building.Operating ? building.Kind().Storage : 0;
        }
        const auto expect = [&](bool holds, const char* fault) {
            Expect(holds, "house", ToInt(house.Id()), fault);
        };
        expect(house.UnitCount == units, "wrong count of units");
        expect(house.BuildingCount == buildings, "wrong count of buildings");
        expect(house.PowerOutput == output, "wrong power");
        expect(house.PowerDrain == drain, "wrong drain");
        expect(house.Capacity == storage, "wrong storage");
        expect(house.Credits >= 0 && house.StoredXeronite >= 0, "in debt");
        for (const int slot :
             {house.AircraftJob, house.InfantryJob, house.VehicleJob, house.BuildingJob, house.SpecialJob}) {
            // A house holds its jobs by slot number and a structure by pointer; as pointers they
            // can be compared.
            heldJobs_.insert(ProductionJobPool.SlotPointer(slot));
        }
    }

    void Job(const ProductionJob& job) {
        bool held = heldJobs_.contains(&job);
        for (const Structure& factory : StructurePool) held |= factory.Job == &job;
        Expect(held, "job", ProductionJobPool.IndexOf(&job), "nobody holds it");
        // A job may have no object, and then needs only a holder.
        if (const CombatObject* product = job.ObjectInProduction()) {
            Expect(product->Active && product->OffMap, *product, "freed or on the map, but in production");
            stowed_.insert(product);
        }
    }

    void Links(const CombatObject& object) {
        Expect(!IsFreed(object.Target), object, "its target is freed");
        Expect(!object.Contact || object.Contact->Active, object, "its contact is freed");
        Expect(!object.Trigger || object.Trigger->Active, object, "its trigger is freed");
        int passengers = 0;
        // Passengers are linked through NextInCell, the same field as a cell's chain, so an object
        // can be in only one of the two.
        for (const MapEntity* next = object.Cargo.First(); next; next = next->NextInCell, ++passengers) {
            Expect(next->Active, object, "a passenger is freed");
            stowed_.insert(next);
        }
        Expect(passengers == object.Cargo.Count(), object, "wrong count of passengers");
    }

    void UnitLinks(const MobileUnit& unit) {
        Expect(!IsFreed(unit.NavTarget), unit, "its destination is freed");
        Expect(!unit.Team || unit.Team->Active, unit, "its team is freed");
    }

    void Whereabouts(const CombatObject& object) {
        if (object.OffMap) {
            Expect(stowed_.contains(&object), object, "leaked: not on the map, carried or in production");
            return;
        }
        Expect(std::find(LogicList.begin(), LogicList.end(), &object) != LogicList.end(), object,
               "never thinks");
        // Aircraft need no cell, nor does an object that occupies none. For the rest one chain is
        // enough; the other occupied cells are not checked.
        const bool needsCell = object.ClassIdOf() != ClassId::AirUnit && !object.OccupiedCells().empty();
        Expect(!needsCell || chained_.contains(&object), object, "on the map, but in no cell's chain");
    }

    std::vector<std::string> findings_;
    std::set<const MapEntity*> chained_;
    std::set<const MapEntity*> stowed_;
    std::set<const ProductionJob*> heldJobs_;
};

}  // namespace

std::vector<std::string> AuditWorld() {
    // A new Audit each time, since its sets and findings would otherwise carry over from the last
    // world.
    return Audit().Run();
}
