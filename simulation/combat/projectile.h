// A shot in flight. Its Strength is the damage that it delivers.
#pragma once

#include "world/entities/map_entity.h"
#include "world/kinds/cell_list.h"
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
    bool PutOnMap(Coordinate where, Facing facing = FacingNorth) override;
    bool FlagFootprint(Footprint mode) override;
    void ForgetTarget(TargetRef gone, bool all) override;
    LayerId DisplayLayer() const override { return LayerId::Top; }
    CellOffsets CoveredCells() const override { return PictureCells(); }
    void DrawBody(int x, int y) override;
    void Fields(SavedRecord& record) override;

    // The firer sets the target, the shooter and the strength, and then launches it with PutOnMap.
    void SetTarget(TargetRef target) { Target = target; }

    // The cells under its shadow and its raised picture. The list lasts until this shot is next asked.
    CellOffsets PictureCells() const;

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
    // Launching.
    bool IsScattered() const;
    void Scatter(Coordinate& aim, Facing& facing) const;
    Coordinate WithinShootersReach(Coordinate aim) const;
    int FuseTime(Coordinate aim) const;
    int LaunchSpeed(Coordinate aim) const;
    void SetOff(Coordinate aim);

    // Flying. Each step that answers says whether the shot has struck.
    bool RiseOrFall();
    void TrailSmoke();
    void Steer();
    bool StrikeWall(Coordinate next);
    bool StrikeAircraft();
    bool IsCloseToTarget() const;
    void Burst();

    int Frame() const;

    const ProjectileKind* kind_ = nullptr;
    mutable CellList raisedCells_;
};

extern IndexedObjectPool<Projectile> ProjectilePool;
