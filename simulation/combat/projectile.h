// A shot in flight. Its Strength is the damage that it delivers.
#pragma once

#include "world/entities/map_entity.h"
#include "world/kinds/projectile_kind.h"
#include "world/motion.h"
#include "world/pool.h"

class Projectile final : public MapEntity {
public:
    static constexpr ClassId Class = ClassId::Projectile;

    Projectile() = default;  // blank, for a saved game to fill
    explicit Projectile(ProjectileId kind);

    void Destroy() override;
    void Think() override;
    ClassId ClassIdOf() const override { return Class; }
    const ProjectileKind& Kind() const override { return *kind_; }
    TargetRef ToTargetRef() const override;
    void DrawBody(int x, int y) override;
    void Fields(SavedRecord& record) override;

    // The firer sets the target, the shooter and the strength, and then launches it with PutOnMap.
    void SetTarget(TargetRef target) { Target = target; }

    FlightMotion Flight;
    ProximityFuse Fuse;
    CombatObject* Shooter = nullptr;
    HeadingPair Heading;
    bool Scattered = false;
    bool SmokeDue = false;
    int32_t Altitude = 0;
    int8_t ClimbRate = 0;
    TargetRef Target = TargetRef::None;

private:
    const ProjectileKind* kind_ = nullptr;
};

extern IndexedObjectPool<Projectile> ProjectilePool;
