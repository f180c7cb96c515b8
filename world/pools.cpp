/*
 * Defines the pools and fixes how many objects each can hold at once. Their slots come from
 * SetPoolCapacities, so it must run before the first Allocate. Running it again would replace the
 * slot arrays and leave every pointer into them dangling.
 */
#include "world/pools.h"

IndexedObjectPool<GroundVehicle> GroundVehiclePool;
IndexedObjectPool<ProductionJob> ProductionJobPool;
IndexedObjectPool<TerrainFeature> TerrainFeaturePool;
IndexedObjectPool<TileSetPiece> TileSetPiecePool;
IndexedObjectPool<SmudgeMark> SmudgeMarkPool;
IndexedObjectPool<OverlayPiece> OverlayPiecePool;
IndexedObjectPool<Infantry> InfantryPool;
IndexedObjectPool<Projectile> ProjectilePool;
IndexedObjectPool<Structure> StructurePool;
IndexedObjectPool<EffectAnim> EffectAnimPool;
IndexedObjectPool<AirUnit> AirUnitPool;
IndexedObjectPool<Trigger> TriggerPool;
IndexedObjectPool<TeamKind> TeamKindPool;
IndexedObjectPool<Team> TeamPool;
IndexedObjectPool<PlayerHouse> PlayerHousePool;

void SetPoolCapacities() {
    // A pool whose slots are named by a TargetRef can't usefully pass 4096, since the reference
    // keeps only 12 bits for the slot.
    GroundVehiclePool.SetCapacity(300);
    ProductionJobPool.SetCapacity(20);
    TerrainFeaturePool.SetCapacity(300);
    TileSetPiecePool.SetCapacity(1);
    SmudgeMarkPool.SetCapacity(1);
    OverlayPiecePool.SetCapacity(1);
    InfantryPool.SetCapacity(300);
    ProjectilePool.SetCapacity(40);
    StructurePool.SetCapacity(300);
    EffectAnimPool.SetCapacity(50);
    AirUnitPool.SetCapacity(30);
    TriggerPool.SetCapacity(40);
    TeamKindPool.SetCapacity(TeamKind::Limit);
    TeamPool.SetCapacity(60);
    PlayerHousePool.SetCapacity(12);
}
