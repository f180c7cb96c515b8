/*
 * Answers for a vehicle kind what depends on more than one trait, with the boat as the exception
 * in size and footprint.
 */
#include "world/kinds/vehicle_kind.h"

int VehicleKind::MaxPips() const {
    constexpr int LoadPips = 7;
    return Harvester ? LoadPips : PassengerLimit();
}

SelectBox VehicleKind::SelectBoxSize() const {
    if (Index == VehicleId::Boat) return {.Width = 46, .Height = 18};
    // Three quarters, rounded up: 50 gives 50 - 12 = 38.
    const int side = MaxSize - MaxSize / 4;
    return {.Width = side, .Height = side};
}

CellOffsets VehicleKind::OccupiedCells(bool placing) const {
    static constexpr int16_t BoatCells[] = {0, -1, 1};
    return Index == VehicleId::Boat ? BoatCells : CombatKind::OccupiedCells(placing);
}

int VehicleKind::RepairStepCost() const {
    return RepairShareOf(Cost() / (FullStrength / RepairStepStrength()));
}
