// Every kind of aircraft.
#include "world/kinds/aircraft_kind.h"

// clang-format off
constinit const EnumArray<AircraftId, AircraftKind> AircraftKinds = {{{
    {AircraftId::Tran, "TRAN", Text::TransportHelicopter,
     {.FullStrength = 90, .Armour = ArmourClass::Light, .Selectable = true, .Targetable = true},
     {.ListedCost = 1500, .BuildLevel = 98, .MultiBuildLevel = 6, .Prerequisites = {StructureId::Hpad},
      .Owners = BothSides, .TopSpeed = 30, .TargetBonus = 80, .AmmoCapacity = 0, .Buildable = true,
      .Transporter = true},
     {.TurnRate = 5, .Rotors = true}},

    {AircraftId::A10, "A10", Text::Bomber,
     {.FullStrength = 60, .Armour = ArmourClass::Light, .Targetable = true},
     {.ListedCost = 800, .MultiBuildLevel = 99, .Owners = BothSides, .TopSpeed = 40, .TargetBonus = 1,
      .PrimaryWeapon = WeaponId::Firebomb, .AmmoCapacity = 3},
     {.TurnRate = 5, .FixedWing = true}},

    {AircraftId::Heli, "HELI", Text::AttackHelicopter,
     {.FullStrength = 125, .Armour = ArmourClass::Heavy, .Selectable = true, .Targetable = true},
     {.ListedCost = 1200, .BuildLevel = 10, .MultiBuildLevel = 6, .Prerequisites = {StructureId::Hpad},
      .Owners = BadSide, .TopSpeed = 40, .TargetBonus = 80, .PrimaryWeapon = WeaponId::RapidGun,
      .AmmoCapacity = 15, .Buildable = true, .LeadsSelection = true, .DoubleShot = true},
     {.TurnRate = 4, .Rotors = true}},

    {AircraftId::C17, "C17", Text::CargoPlane, {.FullStrength = 25, .Armour = ArmourClass::Light},
     {.ListedCost = 800, .MultiBuildLevel = 99, .Owners = BothSides, .TopSpeed = 40, .TargetBonus = 1,
      .AmmoCapacity = 0, .Transporter = true},
     {.TurnRate = 5, .FixedWing = true}},

    {AircraftId::Vtol, "VTOL", Text::JumpJet,
     {.FullStrength = 125, .Armour = ArmourClass::Heavy, .Selectable = true, .Targetable = true},
     {.ListedCost = 1200, .BuildLevel = 10, .MultiBuildLevel = 6, .Prerequisites = {StructureId::Hpad},
      .Owners = GoodSide, .TopSpeed = 40, .TargetBonus = 80, .PrimaryWeapon = WeaponId::LightRocket,
      .AmmoCapacity = 6, .Buildable = true, .LeadsSelection = true, .DoubleShot = true},
     {.TurnRate = 4}},
}}};
// clang-format on
