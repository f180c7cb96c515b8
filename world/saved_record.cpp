/*
 * Stores pointers as numbers and turns them back into pointers, with the same calls serving both
 * directions. On reading, a number becomes the address of a pool slot, whether or not its object
 * has been read yet. Pointer and Job32 note the Active flag behind each such address, and
 * ReferencesAreLive tests those flags at the end. Houses are looked up at once instead, and so are
 * not noted.
 */
#include "world/saved_record.h"

#include <algorithm>

#include "world/pools.h"

namespace {

// A reference may be read ahead of its object, so it is resolved to the bare slot.
template <class Object>
Object* SlotIn(const IndexedObjectPool<Object>& pool, TargetKind kind, TargetRef ref) {
    return KindOf(ref) == kind ? pool.SlotPointer(IndexOf(ref)) : nullptr;
}

// The kind in the reference lets at most one pool answer, so the order of the tests doesn't
// matter. Each return converts to the base class that the field holds.
MobileUnit* MobileUnitSlot(TargetRef ref) {
    if (auto* vehicle = SlotIn(GroundVehiclePool, TargetKind::GroundVehicle, ref)) return vehicle;
    if (auto* soldier = SlotIn(InfantryPool, TargetKind::Infantry, ref)) return soldier;
    return SlotIn(AirUnitPool, TargetKind::AirUnit, ref);
}

CombatObject* CombatObjectSlot(TargetRef ref) {
    if (auto* unit = MobileUnitSlot(ref)) return unit;
    return SlotIn(StructurePool, TargetKind::Structure, ref);
}

MapEntity* MapEntitySlot(TargetRef ref) {
    if (auto* object = CombatObjectSlot(ref)) return object;
    if (auto* feature = SlotIn(TerrainFeaturePool, TargetKind::TerrainFeature, ref)) return feature;
    if (auto* shot = SlotIn(ProjectilePool, TargetKind::Projectile, ref)) return shot;
    return SlotIn(EffectAnimPool, TargetKind::EffectAnim, ref);
}

}  // namespace

template <class Object, class Resolve> void SavedRecord::Pointer(Object*& field, Resolve resolve) {
    // When reading, the old value of the field is never followed.
    TargetRef ref = !IsReading() && field && field->Active ? field->ToTargetRef() : TargetRef::None;
    U32(ref);
    if (!IsReading()) return;
    field = resolve(ref);
    // None may give null; any other reference must have found a slot, so a wrong kind or a slot
    // past the capacity is refused.
    Require(field || !IsValidTarget(ref));
    // The address stays good when the object is read later, because Occupy builds it in the same
    // slot.
    if (field) awaited_.push_back(&field->Active);
}

void SavedRecord::Ref32(MapEntity*& field) {
    Pointer(field, MapEntitySlot);
}

void SavedRecord::Ref32(CombatObject*& field) {
    Pointer(field, CombatObjectSlot);
}

void SavedRecord::Ref32(MobileUnit*& field) {
    Pointer(field, MobileUnitSlot);
}

void SavedRecord::Ref32(Trigger*& field) {
    Pointer(field, [](TargetRef ref) { return SlotIn(TriggerPool, TargetKind::Trigger, ref); });
}

void SavedRecord::Ref32(Team*& field) {
    Pointer(field, [](TargetRef ref) { return SlotIn(TeamPool, TargetKind::Team, ref); });
}

void SavedRecord::Ref32(TeamKind*& field) {
    Pointer(field, [](TargetRef ref) { return SlotIn(TeamKindPool, TargetKind::TeamKind, ref); });
}

void SavedRecord::Cell16(CellNumber& field) {
    I16(field);
    Require(IsCellOnMap(field));
}

void SavedRecord::Cell16OrNone(CellNumber& field) {
    I16(field);
    Require(field == NoCell || IsCellOnMap(field));
}

void SavedRecord::House32(PlayerHouse*& field) {
    House32OrNone(field);
    Require(field != nullptr);
}

void SavedRecord::House32OrNone(PlayerHouse*& field) {
    HouseId id = !IsReading() && field ? field->Id() : HouseId::None;
    I32(id);
    if (!IsReading()) return;
    field = PlayerHouseById(id);
    // A null house is stored as HouseId::None, the only id that may find no house.
    Require(field || id == HouseId::None);
}

void SavedRecord::Job32(ProductionJob*& field) {
    // Slot 0 is stored as 1, which leaves 0 to mean no job.
    uint32_t number = !IsReading() && field && field->Active ? ProductionJobPool.IndexOf(field) + 1 : 0;
    U32(number);
    if (!IsReading()) return;
    // For 0 the subtraction wraps round and the cast gives -1, which SlotPointer turns into null.
    field = ProductionJobPool.SlotPointer(static_cast<int>(number - 1));
    Require(field || number == 0);
    if (field) awaited_.push_back(&field->Active);
}

bool SavedRecord::ReferencesAreLive() const {
    // SlotPointer accepts an empty slot, so a reference to an object that was never read shows up
    // only here.
    return std::all_of(awaited_.begin(), awaited_.end(), [](const bool* active) { return *active; });
}
