// The weapons, and the warheads that their shots carry.
#pragma once

#include <algorithm>

#include "core/enums.h"
#include "media/sound_ids.h"
#include "world/kinds/ids.h"

// A row of the constant WeaponTable, so it holds no state of a shot or a reload. The members up to
// Range have no default: a row that left one out would get zero there, so each row has to name
// them.
struct Weapon {
    WeaponId Index;
    // The warhead isn't named here, because it belongs to the shot. LightCannon to EmplacedCannon
    // share TankShell and differ in damage, reload or range.
    ProjectileId Projectile;
    uint8_t Damage;
    // A larger number is a slower weapon: Handgun is ready again after 7 frames, SiegeMissile
    // after 200. Like the damage, it has to fit in a byte.
    uint8_t Rate;  // frames to reload
    // A cell is 256 units wide, so 1408 reaches five and a half cells, and 384 one and a half.
    int Range;     // map units
    SoundId FireSound = SoundId::None;
    EffectId MuzzleFlash = EffectId::None;  // of a directional flash, the northward one
};

// What a hit does, apart from its strength: the weapon brings the damage, and the warhead says how
// it fades with distance, what share each armour takes and which walls can break.
struct Warhead {
    WarheadId Index;
    // The damage halves once for every 2 to this power of map units. A shift of 6 halves it each
    // 64 units, 8 only once a cell, so a larger number reaches wider.
    uint8_t SpreadShift;
    // In the order of ArmourClass. Bullet has 144 in the third place, so that class takes 144/256
    // of the damage, a little over half. 255 is the most that a byte can hold, and stands for
    // nearly all of it.
    EnumArray<ArmourClass, uint8_t> ArmourModifiers;  // the share of the damage that is taken, in 1/256
    bool DestroysWalls = false;
    bool DestroysWood = false;

    // DestroysWalls covers wood as well. Fire has DestroysWood alone, so it breaks a wooden wall
    // and leaves the others standing.
    constexpr bool BreaksWall(bool wooden) const { return DestroysWalls || (DestroysWood && wooden); }

    // How often the damage is halved at a distance from the impact. Pollen's shift is wider than any number.
    constexpr int HalvingsAt(int distance) const {
        // At 200 units, Blast gives 200 >> 6 = 3 halvings. Shifting an int by its full width or
        // more is undefined, so the shift stops at 31, which turns every distance from 0 up into
        // 0: Pollen doesn't weaken as it spreads. The lower bound catches a negative distance. The
        // upper one loses nothing, as 16 halvings leave nothing of a damage that fits in a byte.
        return std::clamp(distance >> std::min<int>(SpreadShift, 31), 0, 16);
    }
};

// clang-format off
inline constexpr EnumArray<WeaponId, Weapon> WeaponTable = {{{
    {.Index = WeaponId::MarksmanRifle, .Projectile = ProjectileId::MarksmanRound, .Damage = 125, .Rate = 40,
     .Range = 1408, .FireSound = SoundId::SniperRifle},
    {.Index = WeaponId::RapidGun, .Projectile = ProjectileId::BulletBurst, .Damage = 25, .Rate = 50,
     .Range = 1024, .FireSound = SoundId::ChainGun, .MuzzleFlash = EffectId::MinigunNorth},
    {.Index = WeaponId::Handgun, .Projectile = ProjectileId::Bullet, .Damage = 1, .Rate = 7, .Range = 448,
     .FireSound = SoundId::Pistol},
    {.Index = WeaponId::Carbine, .Projectile = ProjectileId::Bullet, .Damage = 15, .Rate = 20, .Range = 512,
     .FireSound = SoundId::Rifle},
    {.Index = WeaponId::LightRocket, .Projectile = ProjectileId::LightRocket, .Damage = 30, .Rate = 60,
     .Range = 1024, .FireSound = SoundId::Bazooka},
    {.Index = WeaponId::FlameGun, .Projectile = ProjectileId::Flame, .Damage = 35, .Rate = 50, .Range = 512,
     .FireSound = SoundId::Flame, .MuzzleFlash = EffectId::FlameNorth},
    {.Index = WeaponId::FlameCannon, .Projectile = ProjectileId::Flame, .Damage = 50, .Rate = 50,
     .Range = 512, .FireSound = SoundId::Flame, .MuzzleFlash = EffectId::FlameNorth},
    {.Index = WeaponId::ChemicalSprayer, .Projectile = ProjectileId::ChemicalSpray, .Damage = 80, .Rate = 70,
     .Range = 512, .FireSound = SoundId::Flame, .MuzzleFlash = EffectId::ChemNorth},
    {.Index = WeaponId::Grenade, .Projectile = ProjectileId::Grenade, .Damage = 50, .Rate = 60, .Range = 832,
     .FireSound = SoundId::GrenadeToss},
    {.Index = WeaponId::LightCannon, .Projectile = ProjectileId::TankShell, .Damage = 25, .Rate = 60,
     .Range = 1024, .FireSound = SoundId::LightCannon, .MuzzleFlash = EffectId::Gunfire},
    {.Index = WeaponId::MediumCannon, .Projectile = ProjectileId::TankShell, .Damage = 30, .Rate = 50,
     .Range = 1216, .FireSound = SoundId::MediumCannon, .MuzzleFlash = EffectId::Gunfire},
    {.Index = WeaponId::HeavyCannon, .Projectile = ProjectileId::TankShell, .Damage = 40, .Rate = 80,
     .Range = 1216, .FireSound = SoundId::HeavyCannon, .MuzzleFlash = EffectId::Gunfire},
    {.Index = WeaponId::EmplacedCannon, .Projectile = ProjectileId::TankShell, .Damage = 40, .Rate = 60,
     .Range = 1536, .FireSound = SoundId::HeavyCannon, .MuzzleFlash = EffectId::Gunfire},
    {.Index = WeaponId::HeavyRocket, .Projectile = ProjectileId::HeavyRocket, .Damage = 75, .Rate = 80,
     .Range = 1280, .FireSound = SoundId::HeavyRocket},
    {.Index = WeaponId::SalvoRocket, .Projectile = ProjectileId::SalvoRocket, .Damage = 75, .Rate = 80,
     .Range = 1536, .FireSound = SoundId::HeavyRocket},
    {.Index = WeaponId::Howitzer, .Projectile = ProjectileId::ArtilleryShell, .Damage = 150, .Rate = 65,
     .Range = 1536, .FireSound = SoundId::Artillery, .MuzzleFlash = EffectId::Gunfire},
    {.Index = WeaponId::MachineGun, .Projectile = ProjectileId::Bullet, .Damage = 15, .Rate = 30,
     .Range = 1024, .FireSound = SoundId::MachineGun, .MuzzleFlash = EffectId::MinigunNorth},
    {.Index = WeaponId::BoatRocket, .Projectile = ProjectileId::HeavyRocket, .Damage = 60, .Rate = 35,
     .Range = 1920, .FireSound = SoundId::LightRocket},
    {.Index = WeaponId::TowerRocket, .Projectile = ProjectileId::HeavyRocket, .Damage = 60, .Rate = 40,
     .Range = 1664, .FireSound = SoundId::LightRocket},
    {.Index = WeaponId::Firebomb, .Projectile = ProjectileId::Bomblet, .Damage = 100, .Rate = 20,
     .Range = 1152},
    {.Index = WeaponId::Laser, .Projectile = ProjectileId::Laser, .Damage = 200, .Rate = 90, .Range = 1920,
     .FireSound = SoundId::LaserBeam},
    {.Index = WeaponId::SamMissile, .Projectile = ProjectileId::SamMissile, .Damage = 50, .Rate = 50,
     .Range = 1920, .FireSound = SoundId::LightRocket},
    {.Index = WeaponId::SiegeMissile, .Projectile = ProjectileId::SiegeMissile, .Damage = 100, .Rate = 200,
     .Range = 2560, .FireSound = SoundId::HeavyRocket},
    {.Index = WeaponId::Horns, .Projectile = ProjectileId::Gore, .Damage = 100, .Rate = 30, .Range = 384,
     .FireSound = SoundId::DinosaurAttacks},
    {.Index = WeaponId::Jaws, .Projectile = ProjectileId::Chew, .Damage = 155, .Rate = 30, .Range = 384,
     .FireSound = SoundId::DinosaurAttacks},
}}};

// Subscripted by WarheadId, so the rows must keep the order of that enum. Gore and Chew fade
// fastest: their shift of 1 halves the damage every 2 units, and the limit of 16 halvings is
// reached at 32.
inline constexpr EnumArray<WarheadId, Warhead> WarheadTable = {{{
    {.Index = WarheadId::Bullet, .SpreadShift = 2, .ArmourModifiers = {{255, 128, 144, 64, 64}}},
    {.Index = WarheadId::Blast, .SpreadShift = 6, .ArmourModifiers = {{224, 192, 144, 64, 255}},
     .DestroysWalls = true, .DestroysWood = true},
    {.Index = WarheadId::Piercing, .SpreadShift = 6, .ArmourModifiers = {{64, 192, 192, 255, 128}},
     .DestroysWalls = true, .DestroysWood = true},
    {.Index = WarheadId::Fire, .SpreadShift = 8, .ArmourModifiers = {{224, 255, 176, 64, 128}},
     .DestroysWood = true},
    {.Index = WarheadId::Laser, .SpreadShift = 4, .ArmourModifiers = {{255, 255, 255, 255, 255}}},
    {.Index = WarheadId::Ion, .SpreadShift = 7, .ArmourModifiers = {{255, 255, 192, 192, 192}},
     .DestroysWalls = true, .DestroysWood = true},
    {.Index = WarheadId::Melee1, .SpreadShift = 4, .ArmourModifiers = {{255, 32, 32, 16, 16}}},
    {.Index = WarheadId::Melee2, .SpreadShift = 4, .ArmourModifiers = {{255, 32, 32, 16, 16}}},
    {.Index = WarheadId::Marksman, .SpreadShift = 4, .ArmourModifiers = {{255, 8, 8, 8, 8}}},
    {.Index = WarheadId::Pollen, .SpreadShift = 255, .ArmourModifiers = {{255, 1, 1, 1, 1}}},
    {.Index = WarheadId::Gore, .SpreadShift = 1, .ArmourModifiers = {{255, 192, 128, 32, 8}},
     .DestroysWalls = true, .DestroysWood = true},
    {.Index = WarheadId::Chew, .SpreadShift = 1, .ArmourModifiers = {{255, 192, 128, 32, 8}},
     .DestroysWalls = true, .DestroysWood = true},
}}};
// clang-format on
