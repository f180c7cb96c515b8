/*
 * Copies the state that linked machines must have in common into a list of byte records, one for
 * each object and a few for the world as a whole. The WriteShared overloads choose what goes in:
 * whole records, records with local marks set to fixed values, or fields picked by hand. Digest
 * folds the records into one number, and DifferenceFrom finds where two lists part. Both depend on
 * the fixed order in which the constructor adds things.
 */
#include "tests/soak/shared_state.h"

#include <algorithm>

#include "core/random.h"
#include "core/text.h"
#include "world/pools.h"
#include "world/saved_record.h"

namespace {

// Enumerations, flags and numbers all become 32-bit integers, written in the order of the
// arguments.
template <class... Values> void Put(SavedRecord& record, Values... values) {
    for (int32_t value : {static_cast<int32_t>(values)...}) record.I32(value);
}

// The fallback for types without a closer overload. The constrained template below is preferred
// for map entities, and the plain functions over both.
template <class Object> void WriteShared(SavedRecord& record, Object& object) {
    object.Fields(record);
}

void WriteWithoutLocalMarks(SavedRecord& record, MapEntity& object) {
    // The object is the live one, so its marks are changed only for the length of the write.
    // Fields is called through the base class and must be virtual for the fields of derived
    // classes to be included.
    const ScopedValue redraw(object.RedrawPending, false);
    const ScopedValue selected(object.Selected, false);
    object.Fields(record);
}

void WriteWithoutLocalMarks(SavedRecord& record, CombatObject& object) {
    // Pointing at a carrier asks it for room. Nothing reads what it heard last.
    const ScopedValue heard(object.LastMessage, Radio::Static);
    const ScopedValue blink(object.Blink, BlinkCounter{});
    const ScopedValue owned(object.PlayerOwned, false);
    const ScopedValue seen(object.SeenByPlayer, false);
    const ScopedValue seenByOther(object.SeenByOther, false);
    // The cast picks the overload above; without it this function would call itself without end.
    WriteWithoutLocalMarks(record, static_cast<MapEntity&>(object));
}

template <std::derived_from<MapEntity> Object> void WriteShared(SavedRecord& record, Object& object) {
    // Overloading picks the nearest base, so combat objects also have their radio, blink and sight
    // marks set aside.
    WriteWithoutLocalMarks(record, object);
}

void WriteShared(SavedRecord& record, AirUnit& aircraft) {
    const ScopedValue sight(aircraft.SightTimer, GameFrameCountdown{0, 0});
    WriteWithoutLocalMarks(record, aircraft);
}

// A marker is hidden from all but one player, so its record is not shared whole.
void WriteShared(SavedRecord& record, EffectAnim& effect) {
    Put(record, effect.Kind().Index, effect.Coord.Bits,
        effect.Attached ? effect.Attached->ToTargetRef() : TargetRef::None);
}

// These fields are listed by hand, so one added to the house goes unnoticed until it is added here
// too.
void WriteShared(SavedRecord& record, PlayerHouse& house) {
    Put(record, house.Credits, house.StoredXeronite, house.Capacity, house.SpentTotal, house.HarvestedTotal);
    Put(record, house.PowerOutput, house.PowerDrain, house.UnitCount, house.BuildingCount, house.MaxUnit);
    Put(record, house.UnitsLost, house.BuildingsLost, house.LastAttacker, house.NukeTarget,
        house.FlagLocation);
    Put(record, house.Human, house.Defeated, house.ProductionEnabled, house.Autocreate,
        house.SelfDestructing);
    Put(record, house.AircraftJob, house.InfantryJob, house.VehicleJob, house.BuildingJob);
    for (const SpecialWeaponCharge* charge : {&house.IonCannon, &house.Airstrike, &house.NuclearMissile}) {
        Put(record, charge->Present, charge->Ready, charge->Suspended, charge->Stage());
    }
    for (const HouseId other : AllOf<HouseId>) {
        Put(record, house.IsAllyOfId(other), house.UnitKills[other], house.BuildingKills[other]);
    }
    for (const int32_t threat : house.RegionThreat) Put(record, threat);
}

// Whether the side bar has drawn it is local.
void WriteShared(SavedRecord& record, ProductionJob& job) {
    // Taking the flag changes the job, so it is done on a copy and the real one keeps its flag for
    // the side bar.
    ProductionJob copy = job;
    copy.TakeUpdateFlag();
    copy.Fields(record);
}

void WriteGround(SavedRecord& record) {
    for (CellNumber number = 0; number < MapCellCount; ++number) {
        MapCell& cell = WorldMap[number];
        const MapEntity* first = cell.FirstOccupier();
        uint32_t word = 0;
        for (const int value :
             {ToInt(cell.Land()), ToInt(cell.Overlay), int{cell.OverlayData}, ToInt(cell.Smudge),
              int{cell.SmudgeData}, ToInt(cell.Owner), ToInt(cell.InfantryHouse), int{cell.Occupancy.Bits()},
              first ? ToInt(first->ToTargetRef()) : 0}) {
            // Folds nine values into one word, wrapping at 32 bits. The multiplication makes the
            // order count: 1 then 2 gives 259, 2 then 1 gives 515. At four bytes a word, a
            // difference from byte 400 lies in cell 100.
            word = word * 257 + static_cast<uint32_t>(value);
        }
        record.U32(word);
    }
}

}  // namespace

template <class Write> void SharedState::Add(const char* thingClass, int number, Write write) {
    ByteWriter writer;
    SavedRecord record(writer);
    write(record);
    // The bytes are copied out of the writer, so the record stays as it was when the world moves
    // on.
    things_.push_back({thingClass, number, ByteBuffer(writer.Data().begin(), writer.Data().end())});
}

template <class Pool> void SharedState::AddPool(const char* thingClass, const Pool& pool) {
    for (auto& object : pool) {
        Add(thingClass, pool.IndexOf(&object),
            [&object](SavedRecord& record) { WriteShared(record, object); });
    }
}

SharedState::SharedState() {
    Add("random generators", 0, [](SavedRecord& record) {
        Put(record, RandomGenerators.Congruential);
        for (uint8_t& byte : RandomGenerators.Shift) record.U8(byte);
    });
    Add("order of thinking", 0, [](SavedRecord& record) {
        // The order is recorded as well as the objects, since the same objects handled in another
        // order can lead to another game.
        for (const MapEntity* object : LogicList) Put(record, object->ToTargetRef());
    });
    Add("ground", 0, WriteGround);
    AddPool("house", PlayerHousePool);
    AddPool("structure", StructurePool);
    AddPool("vehicle", GroundVehiclePool);
    AddPool("soldier", InfantryPool);
    AddPool("aircraft", AirUnitPool);
    AddPool("terrain", TerrainFeaturePool);
    AddPool("projectile", ProjectilePool);
    AddPool("effect", EffectAnimPool);
    AddPool("job", ProductionJobPool);
    AddPool("team", TeamPool);
    AddPool("trigger", TriggerPool);
}

// FNV-1a.
uint32_t SharedState::Digest() const {
    uint32_t digest = 2166136261;
    for (const Thing& thing : things_) {
        // Only the record bytes enter, not the class names or numbers.
        for (const uint8_t byte : thing.Record) digest = (digest ^ byte) * 16777619;
    }
    return digest;
}

std::string SharedState::DifferenceFrom(const SharedState& other) const {
    std::string text = things_.size() == other.things_.size() ? "" : "the number of things\n";
    // Things are paired by position. One object more in a pool shifts those after it, so the first
    // line of the report tells more than the later ones.
    for (size_t i = 0; i < std::min(things_.size(), other.things_.size()); ++i) {
        const ByteBuffer& ours = things_[i].Record;
        const ByteBuffer& theirs = other.things_[i].Record;
        if (ours == theirs) continue;
        // With both ends given, the search stops at the shorter record; if that is the start of
        // the longer one, the offset is its length.
        const auto at = std::mismatch(ours.begin(), ours.end(), theirs.begin(), theirs.end()).first;
        text += Formatted("%s %d, from byte %d\n", things_[i].Class, things_[i].Number,
                          static_cast<int>(at - ours.begin()));
    }
    return text;
}
