/*
 * Turns, aims and fires a vehicle's weapon in each frame, whether it points with a turret or with
 * the body. RotatingTurret::Think lets the drive act and then turns the turret toward its wanted
 * facing; TargetingLayer::Think goes on to try a shot, and last sets the facing wanted for the
 * frames to come. The steps share TurretFacing, BodyFacing and TurretTurning, so their order
 * matters: a shot is judged after this frame's turn. ReadyToFire adds checks of travel and aim to
 * those of TrackedDrive, and Fire repeats them all before it launches anything.
 */
#include "world/entities/rotating_turret.h"

#include <algorithm>
#include <cstdlib>

#include "media/effects.h"
#include "world/fraction.h"
#include "world/kinds/projectile_kind.h"
#include "world/saved_record.h"

namespace {

// The way from a vehicle's centre to its muzzle, in map units.
struct Barrel {
    int Height = 0;  // which the picture shows as northward
    int Beside = 0;  // to the right and to the left in turn
    int Length = 0;
};

// Kinds that are not listed fire from the centre itself.
Barrel BarrelOf(VehicleId kind, WeaponSlot weapon) {
    switch (kind) {
        case VehicleId::Htnk:
            if (weapon == WeaponSlot::Primary) return {.Height = 64, .Beside = 40, .Length = 192};
            return {.Height = 64, .Beside = 64, .Length = 8};
        case VehicleId::Mtnk: return {.Height = 48, .Length = 192};
        case VehicleId::Ltnk: return {.Height = 32, .Length = 192};
        case VehicleId::Ftnk: return {.Beside = 32, .Length = 48};
        case VehicleId::Apc:
        case VehicleId::Jeep:
        case VehicleId::Bggy: return {.Height = 48, .Length = 48};
        case VehicleId::Arty: return {.Height = 64, .Length = 96};
        case VehicleId::Boat: return {.Length = 96};
        default: return {};
    }
}

int AngleBetween(Facing a, Facing b) {
    return std::abs(FacingDifference(a, b));
}

// The launcher's rail is raised, which the picture shows as a lean to the north, most of all sideways on.
Facing RaisedFacing(Facing facing) {
    constexpr int QuarterTurn = 64;
    const int offSideways = std::min(AngleBetween(facing, FacingEast), AngleBetween(facing, FacingWest));
    // Due north or south offSideways is 64 and the fraction 0, so nothing leans; due east or west
    // the fraction is the full 64.
    const int lean = ApplyFraction(AngleBetween(facing, FacingNorth), QuarterTurn - offSideways);
    // Subtracting on the eastern half and adding on the western both turn toward north.
    return static_cast<Facing>(facing < FacingSouth ? facing - lean : facing + lean);
}

}  // namespace

void RotatingTurret::Fields(SavedRecord& record) {
    TrackedDrive::Fields(record);
    RearmTimer.Fields(record);
    record.Heading(TurretFacing);
}

bool RotatingTurret::PutOnMap(Coordinate where, Facing facing) {
    if (!TrackedDrive::PutOnMap(where, facing)) return false;
    // Both facings are set, so that the turret does not start with a turn.
    TurretFacing.SetBoth(facing);
    return true;
}

Facing RotatingTurret::FacingToward(TargetRef target) const {
    return CoordFacing(MidpointCoord(), TargetRefToCoord(target));
}

void RotatingTurret::Think() {
    TrackedDrive::Think();
    if (!IsInPlay()) return;

    if (Kind().SpinningDish) {
        constexpr int DishTurnRate = 8;
        TurretFacing.SetBoth(static_cast<Facing>(TurretFacing.Current + DishTurnRate));
        FlagFootprint(Footprint::Redraw);
        return;
    }
    // Cleared in each frame; RotateTurret sets it again while a turn is unfinished.
    TurretTurning = false;
    if (Kind().HasTurret) RotateTurret();
}

void RotatingTurret::RotateTurret() {
    if (TurretFollowsBody) TurretFacing.SetWanted(BodyFacing.Current);

    if (TurretFacing.IsTurning()) {
        if (TurretFacing.Rotate(Kind().TurnRate + 1)) FlagFootprint(Footprint::Redraw);
        TurretTurning = TurretFacing.IsTurning();
    } else if (!TurretFollowsBody && !IsValidTarget(Target)) {
        // With nothing to shoot at, the turret looks where the vehicle is going, or straight
        // ahead. The turn itself starts with the next call, since this branch runs only when none
        // is under way.
        TurretFacing.SetWanted(IsValidTarget(NavTarget) ? FacingToward(NavTarget) : BodyFacing.Current);
    }
}

FireResult RotatingTurret::ReadyToFire(TargetRef target, WeaponSlot weapon) {
    constexpr int AimTolerance = 8;
    constexpr int HomingLeeway = 4;

    const FireResult result = TrackedDrive::ReadyToFire(target, weapon);
    if (result != FireResult::Ready) return result;

    // This relies on Ready from TrackedDrive to mean that the slot holds a weapon.
    const ProjectileKind& shot = ProjectileKinds[WeaponIn(weapon)->Projectile];
    // These weapons are aimed by turning the body, which is not free for that while there is a
    // destination.
    if ((!Kind().HasTurret || Kind().AimedLauncher) && IsValidTarget(NavTarget)) {
        return FireResult::Travelling;
    }
    if (!AttackAnimating && TurretTurning && !shot.Homing) return FireResult::TurretTurning;

    const Facing wanted = FacingToward(target);
    int error = AngleBetween(WeaponFacing(), wanted);
    if (shot.Index == ProjectileId::Flame &&
        NearestDirection(wanted) == NearestDirection(BodyFacing.Current)) {
        error = 0;
    }
    // The division rounds down, so a homing shot may leave up to 31 off (31 / 4 = 7), where others
    // must be within 7.
    if (shot.Homing) error /= HomingLeeway;
    return error < AimTolerance ? FireResult::Ready : FireResult::NotFacing;
}

Projectile* RotatingTurret::Fire(TargetRef target, WeaponSlot weapon) {
    if (ReadyToFire(target, weapon) != FireResult::Ready) return nullptr;
    Projectile* shot = TrackedDrive::Fire(target, weapon);
    // A shot fired while the timer runs does not start it afresh, so the wait is not drawn out.
    if (shot && Is(VehicleId::Mlrs) && RearmTimer.Expired()) RearmTimer.Start(RearmFrames);
    return shot;
}

Coordinate RotatingTurret::MuzzleCoord(WeaponSlot weapon) const {
    const Barrel barrel = BarrelOf(Kind().Index, weapon);
    const Facing facing = WeaponFacing();
    // FullReload chooses the side, which matters only to kinds with a Beside distance.
    const auto side = static_cast<Facing>(facing + (FullReload ? FacingEast : FacingWest));

    Coordinate muzzle = MidpointCoord();
    if (Is(VehicleId::Boat)) {
        muzzle = CoordMove(PixelsToUnits(Kind().MuzzleOffset), BodyFacing.Current, muzzle);
    }
    // A Mtnk aiming east has its muzzle 48 units north and 192 units east of the centre.
    muzzle = CoordMove(barrel.Height, FacingNorth, muzzle);
    muzzle = CoordMove(barrel.Beside, side, muzzle);
    return CoordMove(barrel.Length, facing, muzzle);
}

Facing RotatingTurret::FireFacing() const {
    // Only the shot's heading is raised; ReadyToFire measures the aim with the level facing.
    return Is(VehicleId::Mlrs) ? RaisedFacing(TurretFacing.Current) : WeaponFacing();
}

void TargetingLayer::Think() {
    RotatingTurret::Think();
    if (IsInPlay() && Kind().PrimaryWeapon != WeaponId::None) UseWeapons();
    if (IsInPlay() && IsValidTarget(Target) && !TurretTurning) FollowTarget();
}

void TargetingLayer::UseWeapons() {
    WeaponSlot weapon = WeaponSlot::Primary;
    FireResult result = ReadyToFire(Target, weapon);
    // The secondary weapon counts only if it can fire at once. Otherwise the primary's result
    // stands, and it alone decides whether to aim or to uncloak.
    if (result != FireResult::Ready && ReadyToFire(Target, WeaponSlot::Secondary) == FireResult::Ready) {
        weapon = WeaponSlot::Secondary;
        result = FireResult::Ready;
    }

    switch (result) {
        case FireResult::Ready:
            if (!Kind().AttackAnimation) AttackAnimating = false;
            if (Fire(Target, weapon)) PlayEffectAt(WeaponIn(weapon)->FireSound, Coord);
            break;
        case FireResult::NotFacing: AimForShot(); break;
        case FireResult::Cloaked:
            AttackAnimating = false;
            // The shot has to wait for a later frame, when ReadyToFire is asked again.
            Uncloak();
            break;
        default: break;
    }
}

// The flame is drawn in eight directions only.
Facing TargetingLayer::AimingFacing() const {
    const Facing facing = FacingToward(Target);
    return Is(VehicleId::Ftnk) ? FacingOf(NearestDirection(facing)) : facing;
}

void TargetingLayer::AimForShot() {
    if (!Kind().AimedLauncher) {
        TurretFacing.SetWanted(AimingFacing());
    } else if (!IsValidTarget(NavTarget) && !Driving) {
        // The body does the aiming and the launcher is lined up with it. A moving vehicle is left
        // alone, since its body must follow the path.
        BodyFacing.SetWanted(FacingToward(Target));
        TurretFacing.SetWanted(BodyFacing.Desired);
    }
}

void TargetingLayer::FollowTarget() {
    if (Kind().HasTurret) {
        TurretFacing.SetWanted(FacingToward(Target));
        return;
    }
    const bool canSwivel = Kind().Locomotion == Locomotion::Tracked || Is(VehicleId::Bike);
    // Turning the body during a move would pull it off its course, so this waits until the vehicle
    // stands without a destination.
    if (canSwivel && !IsValidTarget(NavTarget) && !Driving && FacingToward(Target) != BodyFacing.Current) {
        BodyFacing.SetWanted(AimingFacing());
    }
}
