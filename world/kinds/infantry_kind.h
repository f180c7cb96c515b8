// The kinds of soldier and civilian, with the frames that show each of their actions.
#pragma once

#include "world/kinds/combat_kind.h"

// clang-format off
enum class InfantryAction : int8_t {
    None = -1,
    Ready, Guard, Prone, Walk, FireStanding, LieDown, Crawl, GetUp, FireProne,
    Idle1, Idle2,
    FightingStance, Gesture1, Gesture2, Gesture3, Gesture4, Gesture5, MeleeDeath1,
    Gesture6, Gesture7, MeleeDeath2, Gesture8,
    ShotDeath, BlastDeath, SpareDeath, PiercedDeath, BurnDeath,
    Cheer1, Cheer2, Cheer3, Cheer4,
    Spare1, Spare2, Spare3,
    Count
};
// clang-format on

struct ActionControl {
    int FirstFrame;
    uint8_t FrameCount;  // the action ends when its stage reaches this
    uint8_t FramesPerDirection;

    constexpr int FrameAt(int stage, int directionGroup) const {
        return FirstFrame + (FrameCount == 0 ? 0 : stage % FrameCount) + FramesPerDirection * directionGroup;
    }
};

using ActionControlTable = EnumArray<InfantryAction, ActionControl>;

struct InfantryTraits {
    const ActionControlTable& ActionControls;

    // The stages of the two firing actions at which the shot leaves.
    uint8_t FireFrame = 0;
    uint8_t ProneFireFrame = 0;

    bool Soldier = false;  // crawls when prone
    bool Capturer = false;
    bool Civilian = false;
    bool Female = false;
    bool Panicky = false;
};

class InfantryKind final : public CombatKind, public InfantryTraits {
public:
    InfantryId Index;

    constexpr InfantryKind(InfantryId index, KindName name, Text fullName, const EntityTraits& entity,
                           const CombatTraits& combat, const InfantryTraits& infantry)
        : CombatKind(name, fullName, entity, combat), InfantryTraits(infantry), Index(index) {
        Selectable = Targetable = Crushable = DetectsCloaked = Buildable = true;
    }

    ClassId ClassIdOf() const override { return ClassId::InfantryKind; }
    Text GetFullNameTextId() const override;
    SelectBox SelectBoxSize() const override { return {.Width = 12, .Height = 16}; }
};

extern const EnumArray<InfantryId, InfantryKind> InfantryKinds;

// Null for a number that names no kind.
inline const InfantryKind* InfantryKindByIndex(InfantryId index) {
    return RowAt(InfantryKinds, index);
}

inline InfantryId InfantryKindFromName(std::string_view name) {
    return RowNamed(InfantryKinds, name);
}
