// The kinds of ground vehicle, the boats and the creatures among them.
#pragma once

#include "world/kinds/combat_kind.h"

struct VehicleTraits {
    ::Locomotion Locomotion = ::Locomotion::Tracked;
    uint8_t TurnRate = 0;      // of the body; a turret turns one faster
    uint8_t MuzzleOffset = 0;  // pixels ahead of the centre
    EffectId DeathAnim = EffectId::None;

    bool CrateGift = false;
    bool Crusher = false;
    bool Harvester = false;
    bool Cloakable = false;
    bool Creature = false;         // has pictures only in the creature mode
    bool AttackAnimation = false;  // plays its attack frames before a shot
    bool AimedLauncher = false;    // the whole vehicle turns onto the target
    bool FixedBody = false;        // is not drawn by facing
    bool SpinningDish = false;
    bool AnimatedBody = false;
    bool LargeImage = false;  // overlaps 48 pixels rather than 24
};

class VehicleKind final : public CombatKind, public VehicleTraits {
public:
    VehicleId Index;
    mutable int MaxSize = 0;  // the picture's longer side, in pixels

    constexpr VehicleKind(VehicleId index, KindName name, Text fullName, const EntityTraits& entity,
                          const CombatTraits& combat, const VehicleTraits& vehicle)
        : CombatKind(name, fullName, entity, combat), VehicleTraits(vehicle), Index(index) {}

    ClassId ClassIdOf() const override { return ClassId::VehicleKind; }
    int MaxPips() const override;
    SelectBox SelectBoxSize() const override;
    CellOffsets OccupiedCells(bool placing = false) const override;
    int RepairStepCost() const override;
    int RepairStepStrength() const override { return 4; }
};

extern const EnumArray<VehicleId, VehicleKind> VehicleKinds;

// Null for a number that names no kind.
inline const VehicleKind* VehicleKindByIndex(VehicleId index) {
    return RowAt(VehicleKinds, index);
}

inline VehicleId VehicleKindFromName(std::string_view name) {
    return RowNamed(VehicleKinds, name);
}
