// A vehicle's second facing, and the aiming and firing that it does by itself in every frame. Kinds
// without a turret use the same two layers, and aim with the body.
#pragma once

#include "world/entities/tracked_drive.h"

class RotatingTurret : public TrackedDrive {
public:
    static constexpr int RearmFrames = 450;

    using TrackedDrive::TrackedDrive;

    void Think() override;
    bool PutOnMap(Coordinate where, Facing facing = FacingNorth) override;
    Coordinate MuzzleCoord(WeaponSlot weapon) const override;
    Facing FireFacing() const override;
    FireResult ReadyToFire(TargetRef target, WeaponSlot weapon) override;
    Projectile* Fire(TargetRef target, WeaponSlot weapon) override;

    void Fields(SavedRecord& record) override;

    GameFrameCountdown RearmTimer;  // until the missile launcher has another rocket
    HeadingPair TurretFacing;

protected:
    Facing FacingToward(TargetRef target) const;

private:
    Facing WeaponFacing() const { return Kind().HasTurret ? TurretFacing.Current : BodyFacing.Current; }
    void RotateTurret();
};

class TargetingLayer : public RotatingTurret {
public:
    using RotatingTurret::RotatingTurret;

    void Think() override;

private:
    void UseWeapons();
    void AimForShot();
    void FollowTarget();
    Facing AimingFacing() const;
};
