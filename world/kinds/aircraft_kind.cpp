/*
 * Derives an aircraft's pips and repair price from its table row, and lists the eight neighbouring
 * cells its picture overlaps.
 */
#include "world/kinds/aircraft_kind.h"

int AircraftKind::MaxPips() const {
    constexpr int AmmoPips = 5;
    if (Transporter) return PassengerLimit();
    return PrimaryWeapon != WeaponId::None ? AmmoPips : 0;
}

CellOffsets AircraftKind::CoveredCells() const {
    static constexpr int16_t Neighbours[] = {-63, -64, -65, -1, 1, 63, 64, 65};
    return Neighbours;
}

// For TRAN, 90 / 2 makes 45 steps, 1500 / 45 is 33 credits a step, and 13 of those are charged.
// FullStrength must be at least one step.
int AircraftKind::RepairStepCost() const {
    return RepairShareOf(Cost() / (FullStrength / RepairStepStrength()));
}
