// The kinds of aircraft.
#pragma once

#include "world/kinds/combat_kind.h"

struct AircraftTraits {
    uint8_t TurnRate = 0;
    bool FixedWing = false;  // cannot hover or land in place
    bool Rotors = false;     // blades are drawn over the body
};

class AircraftKind final : public CombatKind, public AircraftTraits {
public:
    AircraftId Index;

    constexpr AircraftKind(AircraftId index, KindName name, Text fullName, const EntityTraits& entity,
                           const CombatTraits& combat, const AircraftTraits& aircraft)
        : CombatKind(name, fullName, entity, combat), AircraftTraits(aircraft), Index(index) {}

    ClassId ClassIdOf() const override { return ClassId::AircraftKind; }
    int MaxPips() const override;
    SelectBox SelectBoxSize() const override { return {.Width = 21, .Height = 20}; }
    CellOffsets CoveredCells() const override;
    int RepairStepCost() const override;
    int RepairStepStrength() const override { return 2; }
};

extern const EnumArray<AircraftId, AircraftKind> AircraftKinds;

// Null for a number that names no kind.
inline const AircraftKind* AircraftKindByIndex(AircraftId index) {
    return RowAt(AircraftKinds, index);
}

inline AircraftId AircraftKindFromName(std::string_view name) {
    return RowNamed(AircraftKinds, name);
}
