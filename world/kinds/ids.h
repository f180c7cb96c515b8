// The numbers of all kinds of things. They index the kind tables and are stored in cells, events and
// saved games, so their order is fixed. Most are named after the word for them in scenario files.
#pragma once

#include <cstdint>

// clang-format off

// What every object and every kind answers when asked for its class.
enum class ClassId : uint8_t {
    // Zero means no class here, unlike the kind numbers below that keep -1 for None, so a zeroed
    // ClassId reads as None.
    None,
    Infantry, InfantryKind,
    GroundVehicle, VehicleKind,
    AirUnit, AircraftKind,
    Structure, StructureKind,
    TerrainFeature, TeamKind,
    EffectAnim, EffectAnimKind,
    Projectile, ProjectileKind,
    OverlayPiece, OverlayKind,
    SmudgeMark, SmudgeKind,
    Team,
    TileSetPiece, TileSetKind,
    TerrainKind,
    OtherEntity,
    SpecialWeapon,  // no class: marks the special weapons' buttons among those of kinds on the side bar
    Count
};

// There is no None, so a zeroed value is Open ground.
enum class LandClass : uint8_t { Open, Paved, Water, Stone, Walled, Xeronite, Shore, Count };

// How a unit gets about, which decides its speed on each class of land.
enum class Locomotion : uint8_t { Foot, Tracked, HeavyTracked, Wheeled, Flying, Hovering, Floating, Count };

// Signed, yet without a None: a zeroed value is Bare.
enum class ArmourClass : int8_t { Bare, Wood, Light, Heavy, Concrete, Count };

// Ten houses, 0 to 9, so EveryHouse in id_set.h is (1 << 10) - 1, or 1023. A house added before
// Count enters that set, and those derived from it by taking houses away, unasked.
enum class HouseId : int8_t {
    None = -1,
    GoodGuy, BadGuy, Neutral, Special, Multi1, Multi2, Multi3, Multi4, Multi5, Multi6,
    Count
};

// The theater sets are built by name, so a new theater must be added to EveryTheater by hand.
// Desert is 0 and Temperate 2, which makes DesertAndTemperate the bits 1 and 4, or 5.
enum class Theater : int8_t {
    None = -1,
    Desert, Jungle, Temperate, Winter,
    Count
};

// The 22 kinds each have a bit of their own in a VehicleSet; a 33rd would share the bit of Htnk.
enum class VehicleId : int8_t {
    None = -1,
    Htnk, Mtnk, Ltnk, Stnk, Ftnk, Vice, Apc, Msam, Jeep, Bggy, Harv, Arty, Mlrs, Lst, Mhq, Boat, Mcv, Bike,
    Tric, Trex, Rapt, Steg,
    Count
};

enum class AircraftId : int8_t {
    None = -1,
    Tran, A10, Heli, C17, Vtol,
    Count
};

// The rows of InfantryKinds stand in this same order, and a number picks its row, so a kind added
// here needs its row at the same place.
enum class InfantryId : int8_t {
    None = -1,
    E1, E2, E3, E4, E5, E6, Zevo, C1, C2, C3, C4, C5, C6, C7, C8, C9, C10, Vandrek, Orsane, Tulm,
    Count
};

// The 65 kinds outnumber the 32 bits of a StructureSet. Eye is 21 and V31 is 53, and 53 & 31 is
// 21, so a set that holds one answers yes for the other.
enum class StructureId : int8_t {
    None = -1,
    Weap, Gtwr, Atwr, Lasr, Hq, Gun, Fact, Proc, Silo, Hpad, Sam, Afld, Nuke, Nuk2, Hosp, Pyle, Arco, Fix,
    Bio, Hand, Tmpl, Eye, Miss, V01, V02, V03, V04, V05, V06, V07, V08, V09, V10, V11, V12, V13, V14, V15,
    V16, V17, V18, V19, V20, V21, V22, V23, V24, V25, V26, V27, V28, V29, V30, V31, V32, V33, V34, V35, V36,
    V37, Sbag, Cycl, Brik, Barb, Wood,
    Count
};

// Some names recur in StructureId with other numbers: Sbag is 1 here and 60 there. A cast from one
// to the other gives the wrong kind.
enum class OverlayId : int8_t {
    None = -1,
    Conc, Sbag, Cycl, Brik, Barb, Wood, Xn1, Xn2, Xn3, Xn4, Xn5, Xn6, Xn7, Xn8, Xn9, Xn10, Xn11, Xn12, Road,
    Squish, V12, V13, V14, V15, V16, V17, V18, Fpls, Wcrate, Scrate,
    Count
};

enum class SmudgeId : int8_t {
    None = -1,
    Cr1, Cr2, Cr3, Cr4, Cr5, Cr6, Sc1, Sc2, Sc3, Sc4, Sc5, Sc6, Bib1, Bib2, Bib3,
    Count
};

enum class TerrainId : int8_t {
    None = -1,
    T01, T02, T03, T04, T05, T06, T07, T08, T09, T10, T11, T12, T13, T14, T15, T16, T17, T18, Split2, Split3,
    Tc01, Tc02, Tc03, Tc04, Tc05, Rock1, Rock2, Rock3, Rock4, Rock5, Rock6, Rock7,
    Count
};

// The 216 sets do not fit a signed byte, so None is 255 and a test for a negative number does not
// find it. It stands after Count to leave Count at 216. The numbers do not follow the names: Sh32
// comes straight after S38.
enum class TileSetId : uint8_t {
    Clear1, W1, W2, Sh1, Sh2, Sh3, Sh4, Sh5, Sh11, Sh12, Sh13, Sh14, Sh15, S01, S02, S03, S04, S05, S06, S07,
    S08, S09, S10, S11, S12, S13, S14, S15, S16, S17, S18, S19, S20, S21, S22, S23, S24, S25, S26, S27, S28,
    S29, S30, S31, S32, S33, S34, S35, S36, S37, S38, Sh32, Sh33, Sh20, Sh21, Sh22, Sh23, Br1, Br2, Br3, Br4,
    Br5, Br6, Br7, Br8, Br9, Br10, P01, P02, P03, P04, P05, P06, P07, P08, Sh16, Sh17, Sh18, Sh19, P13, P14,
    P15, B1, B2, B3, B4, B5, B6, Sh6, Sh7, Sh8, Sh9, Sh10, D01, D02, D03, D04, D05, D06, D07, D08, D09, D10,
    D11, D12, D13, D14, D15, D16, D17, D18, D19, D20, D21, D22, D23, D24, D25, D26, D27, D28, D29, D30, D31,
    D32, D33, D34, D35, D36, D37, D38, D39, D40, D41, D42, D43, Rv01, Rv02, Rv03, Rv04, Rv05, Rv06, Rv07,
    Rv08, Rv09, Rv10, Rv11, Rv12, Rv13, Rv14, Rv15, Rv16, Rv17, Rv18, Rv19, Rv20, Rv21, Rv22, Rv23, Rv24,
    Rv25, Ford1, Ford2, Falls1, Falls2, Bridge1, Bridge1d, Bridge2, Bridge2d, Bridge3, Bridge3d, Bridge4,
    Bridge4d, Sh24, Sh25, Sh26, Sh27, Sh28, Sh29, Sh30, Sh31, P16, P17, P18, P19, P20, Sh34, Sh35, Sh36, Sh37,
    Sh38, Sh39, Sh40, Sh41, Sh42, Sh43, Sh44, Sh45, Sh46, Sh47, Sh48, Sh49, Sh50, Sh51, Sh52, Sh53, Sh54,
    Sh55, Sh56, Sh57, Sh58, Sh59, Sh60, Sh61, Sh62, Sh63,
    Count,
    None = 255
};

// A directional effect has eight numbers, one for each compass direction from its first on. A dwindling
// fire is followed by the next smaller one.
enum class EffectId : int8_t {
    // A direction is added to the north effect: FlameNorth is 14, so FlameSouth, four steps on, is
    // 18. Nothing may be put between the eight.
    None = -1,
    Fball1, SmallBlast, Frag1, Frag3, VehHit1, VehHit2, VehHit3, ArtExp1, Napalm1, Napalm2, Napalm3, Smokey,
    Piff, PiffPiff, FlameNorth, FlameNorthEast, FlameEast, FlameSouthEast, FlameSouth, FlameSouthWest,
    FlameWest, FlameNorthWest, ChemNorth, ChemNorthEast, ChemEast, ChemSouthEast, ChemSouth, ChemSouthWest,
    ChemWest, ChemNorthWest, Fire3, Fire2, Fire1, Fire4, Gunfire, SmokeM, BurnS, BurnM, BurnL, DwindlingBurnS,
    DwindlingBurnM, DwindlingBurnL, SamfireNorth, SamfireNorthEast, SamfireEast, SamfireSouthEast,
    SamfireSouth, SamfireSouthWest, SamfireWest, SamfireNorthWest, MinigunNorth, MinigunNorthEast,
    MinigunEast, MinigunSouthEast, MinigunSouth, MinigunSouthWest, MinigunWest, MinigunNorthWest, Smokland,
    IonSfx, AtomSfx, Deviator, Dollar, Earth, Empulse, Invun, Mine, Rapid, Stealth2, Missile2, AtomDoor,
    MoveFlash, Flmspt, Tric, Trex, Steg, Rapt, ChemBall,
    Count
};

// Grenade is 11 here but 8 in WeaponId, so a weapon's number cannot stand for its projectile's.
enum class ProjectileId : int8_t {
    None = -1,
    MarksmanRound, Bullet, TankShell, ArtilleryShell, HeavyRocket, SalvoRocket, SamMissile, LightRocket,
    Flame, ChemicalSpray, Bomblet, Grenade, Laser, AtomicUp, AtomicDown, SiegeMissile, BulletBurst, Gore, Chew,
    Count
};

enum class WeaponId : int8_t {
    None = -1,
    MarksmanRifle, RapidGun, Handgun, Carbine, LightRocket, FlameGun, FlameCannon, ChemicalSprayer, Grenade,
    LightCannon, MediumCannon, HeavyCannon, EmplacedCannon, HeavyRocket, SalvoRocket, Howitzer, MachineGun,
    BoatRocket, TowerRocket, Firebomb, Laser, SamMissile, SiegeMissile, Horns, Jaws,
    Count
};

// Laser is 4 here, 12 among the projectiles and 20 among the weapons; the three lists are numbered
// apart.
enum class WarheadId : int8_t {
    None = -1,
    Bullet, Blast, Piercing, Fire, Laser, Ion, Melee1, Melee2, Marksman, Pollen, Gore, Chew,
    Count
};

// clang-format on
