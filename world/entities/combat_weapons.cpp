// A combat object's target, the reach of its weapons, and its shots.
#include "simulation/combat/effect_anim.h"
#include "simulation/combat/projectile.h"
#include "simulation/houses/player_house.h"
#include "simulation/structures/structure.h"
#include "simulation/units/air_unit.h"
#include "world/entities/combat_object.h"
#include "world/options.h"

namespace {

// These are the north-facing members of their sets, which ShowMuzzleFlash swaps for the one that
// matches the direction of fire.
bool IsDirectional(EffectId flash) {
    return flash == EffectId::FlameNorth || flash == EffectId::ChemNorth || flash == EffectId::MinigunNorth;
}

}  // namespace

// A quarter of a cell is allowed for each cell of width and of height. With 256 units to a cell, a
// building 3 wide and 2 high gets 5 * 64 = 320. It widens the reach in Reaches and shortens the
// distance in RangeToTarget.
int SizeAllowance(const Structure* target) {
    if (!target) return 0;
    return (target->Kind().WidthInCells() + target->Kind().HeightInCells()) * (CellUnits / 4);
}

// An object told to target itself gets the ground cell under it instead, and one that is inactive
// or has no strength left clears the target. References that are no object, such as cells, are
// stored as they come.
void CombatObject::SetTarget(TargetRef target) {
    if (target == Target) return;
    const MapEntity* object = TargetRefToObject(target);
    if (object == this) {
        Target = CellRef(Coord.Cell());
    } else if (object && (!object->Active || object->Strength == 0)) {
        Target = TargetRef::None;
    } else {
        Target = target;
    }
}

const Weapon* CombatObject::WeaponIn(WeaponSlot slot) const {
    const CombatKind& kind = Kind();
    const WeaponId id = slot == WeaponSlot::Primary ? kind.PrimaryWeapon : kind.SecondaryWeapon;
    return id == WeaponId::None ? nullptr : &WeaponTable[id];
}

bool CombatObject::CanHitAircraft(WeaponSlot slot) const {
    const Weapon* weapon = WeaponIn(slot);
    return weapon && ProjectileKinds[weapon->Projectile].AntiAircraft;
}

int CombatObject::WeaponReach(WeaponSlot slot) const {
    const Weapon* weapon = WeaponIn(slot);
    if (!weapon) return 0;
    // Outside multiplayer the SamMissile weapon reaches twice its listed range.
    return weapon->Index == WeaponId::SamMissile && !IsMultiplayer() ? 2 * weapon->Range : weapon->Range;
}

int CombatObject::LongestReach() const {
    return std::max(WeaponReach(WeaponSlot::Primary), WeaponReach(WeaponSlot::Secondary));
}

bool CombatObject::Reaches(Coordinate where, int allowance, WeaponSlot weapon) const {
    // Until the object has been inside the map window nothing is in its reach. The distance runs
    // from the muzzle of the given slot, and one exactly equal to the reach still counts.
    return InsideMap && CoordinateDistance(MuzzleCoord(weapon), where) <= WeaponReach(weapon) + allowance;
}

bool CombatObject::CanReachCoord(Coordinate where, WeaponSlot weapon) const {
    return Reaches(where, 0, weapon);
}

bool CombatObject::CanReachTarget(TargetRef target, WeaponSlot weapon) const {
    if (!IsValidTarget(target)) return false;
    return Reaches(TargetRefToCoord(target), SizeAllowance(TargetRefToBuilding(target)), weapon);
}

bool CombatObject::CanReachObject(const MapEntity& object, WeaponSlot weapon) const {
    return Reaches(object.MidpointCoord(), SizeAllowance(As<Structure>(&object)), weapon);
}

// Measured from the midpoint, not from a muzzle as in Reaches, so the two can differ slightly near
// the limit. The result stops at 0 when the allowance exceeds the distance.
int CombatObject::RangeToTarget(TargetRef target) const {
    const int distance = CoordinateDistance(MidpointCoord(), TargetRefToCoord(target));
    return std::max(distance - SizeAllowance(TargetRefToBuilding(target)), 0);
}

// The first obstacle found is the answer, so the order matters: what rules out the target or
// weapon comes before reloading, range and ammunition. The object's own cloak comes last, so
// Cloaked means that nothing else stands in the way. A target that is still fading can be fired
// at, while the shooter must be fully visible.
FireResult CombatObject::ReadyToFire(TargetRef target, WeaponSlot weapon) {
    if (!IsValidTarget(target)) return FireResult::NoTarget;

    const CombatObject* object = TargetRefToCombatObject(target);
    if (object && object->CloakState == Cloaking::Cloaked) return FireResult::CannotHit;
    if (!WeaponIn(weapon)) return FireResult::CannotHit;
    const AirUnit* aircraft = TargetRefToAircraft(target);
    // An aircraft at altitude 0 can be hit by weapons that are not anti-aircraft.
    if (aircraft && aircraft->Altitude > 0 && !CanHitAircraft(weapon)) return FireResult::CannotHit;

    if (ReloadCountdown != 0) return FireResult::Reloading;
    if (!CanReachTarget(target, weapon)) return FireResult::OutOfRange;
    if (AmmoLeft == 0) return FireResult::NoAmmo;
    if (CloakState != Cloaking::Visible) return FireResult::Cloaked;
    return FireResult::Ready;
}

// The long wait comes from the primary weapon, whichever slot fired. A rate of 50 gives 53 frames.
int CombatObject::ReloadTime(bool full) const {
    constexpr int BetweenTwinShots = 9;
    constexpr int ExtraFrames = 3;

    if (!full) return BetweenTwinShots;
    const Weapon* weapon = WeaponIn(WeaponSlot::Primary);
    return (weapon ? weapon->Rate : 0) + ExtraFrames;
}

// Range, reload and ammunition are not tested here; ReadyToFire answers for those. An unusable
// weapon, an invalid target or a failed allocation returns null before any reload or ammunition is
// spent.
Projectile* CombatObject::Fire(TargetRef target, WeaponSlot slot) {
    const Weapon* weapon = WeaponIn(slot);
    if (!weapon || weapon->Projectile == ProjectileId::None || !IsValidTarget(target)) return nullptr;

    Projectile* shot = ProjectilePool.Allocate(weapon->Projectile);
    if (!shot) return nullptr;
    shot->SetTarget(target);
    shot->Shooter = this;
    shot->Strength = weapon->Damage;

    // A shot that can't be launched is spent all the same.
    if (!Launch(*shot, target, slot)) {
        shot->Destroy();
        shot = nullptr;
    }

    if (!ProjectileKinds[weapon->Projectile].ScattersOnGround) Firing = true;
    ReloadCountdown = static_cast<uint8_t>(ReloadTime(FullReload));
    // Flipped after the reload time has been taken from it, so a double-shot object alternates
    // between the 9-frame gap and the long wait.
    if (Kind().DoubleShot) FullReload = !FullReload;
    ShowMuzzleFlash(weapon->MuzzleFlash, slot);
    // Just a positive count goes down, so it stops at 0, where ReadyToFire answers NoAmmo.
    if (AmmoLeft > 0) --AmmoLeft;
    FlagFootprint(Footprint::Redraw);
    GiveAwayPosition(target);
    return shot;
}

bool CombatObject::Launch(Projectile& shot, TargetRef target, WeaponSlot slot) {
    const ProjectileKind& kind = shot.Kind();
    const Coordinate start = kind.Dropping ? MidpointCoord() : MuzzleCoord(slot);
    // Homing and dropping shots leave along the object's own facing; others are aimed straight
    // from their start to the target.
    const Facing facing =
        kind.Homing || kind.Dropping ? FireFacing() : CoordFacing(start, TargetRefToCoord(target));

    const MobileUnit* unit = AsMobileUnit(this);
    if (unit && unit->Driving && SpecialOptions.Has(Special::ScatterOnTheMove)) shot.Scattered = true;
    return shot.PutOnMap(start, facing);
}

void CombatObject::ShowMuzzleFlash(EffectId flash, WeaponSlot slot) {
    if (flash == EffectId::None) return;
    if (IsDirectional(flash)) flash = DirectedEffect(flash, NearestDirection(FireFacing()));
    // Attached to the shooter, since the effect may outlast the frame in which it moves on.
    if (EffectAnim* effect = StartEffect(flash, MuzzleCoord(slot))) effect->AttachTo(this);
}

// A shot out of the dark shows the player where it came from.
void CombatObject::GiveAwayPosition(TargetRef target) const {
    const MapCell* cell = WorldMap.Find(MidpointCoord().Cell());
    // Nothing needs revealing when the cell is off the map, or is already revealed and the shooter
    // is the player's own or seen.
    if (!cell || ((PlayerOwned || SeenByPlayer) && cell->Revealed)) return;

    const CombatObject* victim = TargetRefToCombatObject(target);
    // Outside multiplayer any such shot reveals its origin; in multiplayer the victim must belong
    // to the local player.
    if (!IsMultiplayer() || (victim && victim->Owner->IsLocal())) {
        WorldMap.RevealAround(false, 1, cell->Number());
    }
}
