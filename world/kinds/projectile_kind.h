// The kinds of shot: how each flies, what it looks like and which warhead it carries.
#pragma once

#include "world/kinds/entity_kind.h"
#include "world/kinds/weapons.h"

// The speed of a shot that strikes at once.
inline constexpr uint8_t InstantSpeed = 255;

struct ProjectileTraits {
    uint8_t Speed = 0;
    uint8_t TurnRate = 0;
    WarheadId Warhead = WarheadId::None;
    EffectId ExplosionAnim = EffectId::None;
    int ArmingDelay = 0;  // frames
    int FuseTimer = 0;    // frames; 0 has it worked out at launch

    bool OverWalls = false;
    bool Arcing = false;
    bool Homing = false;
    bool Dropping = false;
    bool AntiAircraft = false;
    bool Inaccurate = false;
    bool ScattersOnGround = false;  // inaccurate against cells and infantry
    bool Invisible = false;
    bool NoFacings = false;  // has one picture
    bool SmokeTrail = false;
    bool DrawShadow = false;
};

class ProjectileKind final : public EntityKind, public ProjectileTraits {
public:
    ProjectileId Index;

    constexpr ProjectileKind(ProjectileId index, KindName name, const ProjectileTraits& projectile)
        : EntityKind(name, Text::None, {.Immune = true, .Thinks = true}),
          ProjectileTraits(projectile),
          Index(index) {}

    ClassId ClassIdOf() const override { return ClassId::ProjectileKind; }
};

extern const EnumArray<ProjectileId, ProjectileKind> ProjectileKinds;

// Null for a number that names no kind.
inline const ProjectileKind* ProjectileKindByIndex(ProjectileId index) {
    return RowAt(ProjectileKinds, index);
}

// The weapon must be one of the table's.
inline const Warhead& WarheadOf(WeaponId weapon) {
    return WarheadTable[ProjectileKinds[WeaponTable[weapon].Projectile].Warhead];
}
