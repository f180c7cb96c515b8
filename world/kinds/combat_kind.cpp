/*
 * Computes production times and repair prices from a kind's cost, and turns a class and an index
 * into the matching row of one of four kind tables.
 */
#include "world/kinds/combat_kind.h"

#include "world/game_state.h"
#include "world/kinds/aircraft_kind.h"
#include "world/kinds/infantry_kind.h"
#include "world/kinds/structure_kind.h"
#include "world/kinds/vehicle_kind.h"
#include "world/options.h"

int CombatKind::BuildTime(bool forLocalPlayer) const {
    const int time = RawCost();

    // In a campaign the computer rebuilds at a more even pace, and more slowly in an easy game.
    const bool handicapped = !IsMultiplayer() && !forLocalPlayer && !SpecialOptions.Has(Special::Hard);
    // Averaging with a fixed amount narrows the spread: costs of 300 and 3000 become 1150 and
    // 2500, or 2150 and 3500 when Easy is set.
    if (ClassIdOf() == ClassId::StructureKind && handicapped) {
        return (time + (SpecialOptions.Has(Special::Easy) ? 4000 : 2000)) / 2;
    }
    // Without GoodGuy among the owners a vehicle takes three quarters of the time. The quarter
    // removed is rounded down, so 601 gives 451.
    if (ClassIdOf() == ClassId::VehicleKind && !Owners.Has(HouseId::GoodGuy)) return time - time / 4;
    return time;
}

// 102 / 256 is just under two fifths, and 128 rounds to the nearest: 33 credits give 13. The cap
// limits the result to 65,535.
int CombatKind::RepairShareOf(int credits) {
    return std::min(credits * 102 + 128, 0xFFFFFF) >> 8;
}

const CombatKind* KindFromIdAndIndex(ClassId classId, int index) {
    switch (classId) {
        case ClassId::Infantry:
        case ClassId::InfantryKind: return InfantryKindByIndex(IdFromIndex<InfantryId>(index));
        case ClassId::GroundVehicle:
        case ClassId::VehicleKind: return VehicleKindByIndex(IdFromIndex<VehicleId>(index));
        case ClassId::AirUnit:
        case ClassId::AircraftKind: return AircraftKindByIndex(IdFromIndex<AircraftId>(index));
        case ClassId::Structure:
        case ClassId::StructureKind: return StructureKindByIndex(IdFromIndex<StructureId>(index));
        default: return nullptr;
    }
}
