/*
 * Turns references back into objects, positions and cells. The kind in the top bits picks the pool
 * and the low bits pick the slot. Positions go through PlaceOf, which handles cells itself and
 * asks TargetRefToObject for the rest.
 */
#include "world/target_ref.h"

#include "world/pools.h"

namespace {

template <class Object>
Object* Decode(TargetRef ref, TargetKind kind, const IndexedObjectPool<Object>& pool) {
    // Slot numbers repeat from pool to pool, so the kind must match first: 0x2005 is ground
    // vehicle 5, and asked for as infantry it gives null.
    return KindOf(ref) == kind ? pool.At(IndexOf(ref)) : nullptr;
}

// The caller passes the method to ask for the object's place, so that aim points and arrival
// points share the rest.
Coordinate PlaceOf(TargetRef ref, Coordinate (MapEntity::*placeOfObject)() const) {
    if (KindOf(ref) == TargetKind::Cell) return CentreOfCell(static_cast<CellNumber>(IndexOf(ref)));
    const MapEntity* object = TargetRefToObject(ref);
    // A freed object still answers from what its slot holds.
    return object ? (object->*placeOfObject)() : Coordinate{};
}

}  // namespace

MapEntity* TargetRefToObject(TargetRef ref) {
    const int slot = IndexOf(ref);
    switch (KindOf(ref)) {
        case TargetKind::GroundVehicle: return GroundVehiclePool.At(slot);
        case TargetKind::Infantry: return InfantryPool.At(slot);
        case TargetKind::Structure: return StructurePool.At(slot);
        case TargetKind::TerrainFeature: return TerrainFeaturePool.At(slot);
        case TargetKind::AirUnit: return AirUnitPool.At(slot);
        case TargetKind::Projectile: return ProjectilePool.At(slot);
        case TargetKind::EffectAnim: return EffectAnimPool.At(slot);
        // Cells, triggers, teams and team kinds end here too, as they are not reached through a
        // MapEntity.
        default: return nullptr;
    }
}

CombatObject* TargetRefToCombatObject(TargetRef ref) {
    return AsCombatObject(TargetRefToObject(ref));
}

GroundVehicle* TargetRefToVehicle(TargetRef ref) {
    return Decode(ref, TargetKind::GroundVehicle, GroundVehiclePool);
}

Infantry* TargetRefToInfantry(TargetRef ref) {
    return Decode(ref, TargetKind::Infantry, InfantryPool);
}

Structure* TargetRefToBuilding(TargetRef ref) {
    return Decode(ref, TargetKind::Structure, StructurePool);
}

AirUnit* TargetRefToAircraft(TargetRef ref) {
    return Decode(ref, TargetKind::AirUnit, AirUnitPool);
}

Trigger* TargetRefToTrigger(TargetRef ref) {
    return Decode(ref, TargetKind::Trigger, TriggerPool);
}

Team* TargetRefToTeam(TargetRef ref) {
    return Decode(ref, TargetKind::Team, TeamPool);
}

TeamKind* TargetRefToTeamKind(TargetRef ref) {
    return Decode(ref, TargetKind::TeamKind, TeamKindPool);
}

Coordinate TargetRefToCoord(TargetRef ref) {
    return PlaceOf(ref, &MapEntity::AimPointCoord);
}

Coordinate TargetRefToArrivalCoord(TargetRef ref) {
    return PlaceOf(ref, &MapEntity::ArrivalCoord);
}

CellNumber TargetRefToCell(TargetRef ref) {
    // An object gives the cell of its aim point, which need not be the cell where a unit sent to
    // it arrives.
    return TargetRefToCoord(ref).Cell();
}
