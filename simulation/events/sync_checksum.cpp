/*
 * Sums up where infantry, vehicles and structures stand and face into SyncChecksum, and keeps the
 * results of the last 32 frames in a ring: frame 33 overwrites slot 1.
 */
#include "simulation/events/sync_checksum.h"

#include "core/random.h"
#include "simulation/structures/structure.h"
#include "simulation/units/ground_vehicle.h"
#include "simulation/units/infantry.h"
#include "world/checksum.h"

uint32_t SyncChecksum = 0;
std::array<uint32_t, SyncHistoryLength> SyncChecksumHistory{};

namespace {

uint32_t PoseOf(const CombatObject& object) {
    return object.Coord.Bits + object.BodyFacing.Current;
}

}  // namespace

void ComputeSyncChecksum() {
    SyncChecksum = 0;
    for (const Infantry& soldier : InfantryPool) AddToChecksum(SyncChecksum, PoseOf(soldier));
    for (const GroundVehicle& vehicle : GroundVehiclePool) {
        AddToChecksum(SyncChecksum, PoseOf(vehicle) + vehicle.TurretFacing.Current);
    }
    for (const Structure& structure : StructurePool) AddToChecksum(SyncChecksum, PoseOf(structure));
    // The draw lets the sums differ even when only the random generators have drifted apart.
    AddToChecksum(SyncChecksum, RandomNumber());
    SyncChecksumOfFrame(GameFrame) = SyncChecksum;
}
