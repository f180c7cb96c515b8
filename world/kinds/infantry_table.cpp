// Every kind of soldier and civilian.
#include "world/kinds/infantry_kind.h"

namespace {

// Each entry is the first frame, the frame count and the frames to a direction.
// clang-format off
constexpr ActionControlTable RiflemanActions = {{{
    {0, 1, 1}, {8, 1, 1}, {192, 1, 8}, {16, 6, 6},                                        // Ready ..
    {64, 8, 8}, {128, 2, 2}, {144, 4, 4}, {176, 2, 2}, {192, 6, 8},                       // FireStanding ..
    {256, 16, 0}, {272, 16, 0},                                                           // Idle1 ..
    {288, 13, 0}, {292, 10, 0}, {301, 2, 0}, {303, 6, 0},                                 // FightingStance ..
    {309, 2, 0}, {311, 4, 0}, {315, 5, 0},                                                // Gesture4 ..
    {319, 2, 0}, {321, 4, 0}, {325, 5, 0}, {330, 5, 0},                                   // Gesture6 ..
    {382, 8, 0}, {398, 8, 0}, {398, 8, 0}, {406, 12, 0}, {418, 18, 0},                    // ShotDeath ..
    {436, 3, 3}, {460, 3, 3}, {484, 3, 3}, {508, 3, 3},                                   // Cheer1 ..
    {0, 1, 1}, {0, 1, 1}, {0, 1, 1},                                                      // Spare1 ..
}}};

// Entries are matched to InfantryAction by place alone, so an action added to that list needs an
// entry at the same place in every table here. The throw has 20 frames to a direction, and eight
// directions fill 64 to 223, just before LieDown at 224. E2 lets go at stage 14, which for
// direction group 2 is frame 64 + 14 + 40 = 118. FireProne plays 8 stages but steps 12 frames to a
// direction, so four of each twelve are passed over. Prone borrows its first frame and must keep
// the same step of 12. The prone shot leaves at stage 6, so fewer than 7 stages would lose it.
constexpr ActionControlTable GrenadierActions = {{{
    {0, 1, 1}, {8, 1, 1}, {288, 1, 12}, {16, 6, 6},                                       // Ready ..
    {64, 20, 20}, {224, 2, 2}, {240, 4, 4}, {272, 2, 2}, {288, 8, 12},                    // FireStanding ..
    {384, 16, 0}, {400, 16, 0},                                                           // Idle1 ..
    {416, 13, 0}, {420, 10, 0}, {429, 2, 0}, {431, 6, 0},                                 // FightingStance ..
    {437, 2, 0}, {439, 4, 0}, {443, 4, 0},                                                // Gesture4 ..
    {447, 2, 0}, {449, 4, 0}, {453, 5, 0}, {458, 5, 0},                                   // Gesture6 ..
    {510, 8, 0}, {526, 8, 0}, {526, 8, 0}, {534, 12, 0}, {546, 18, 0},                    // ShotDeath ..
    {564, 3, 3}, {588, 3, 3}, {612, 3, 3}, {636, 3, 3},                                   // Cheer1 ..
    {0, 1, 1}, {0, 1, 1}, {0, 1, 1},                                                      // Spare1 ..
}}};

// Firing takes 8 stages standing but 10 prone, so the two need different steps between directions.
// E3 shoots at stage 3 in both: for direction group 5 that is 64 + 3 + 40 = 107 standing and 192 +
// 3 + 50 = 245 prone. Prone is the first frame of FireProne for the same direction, hence its
// single frame with a step of 10; with a step of 1 it would show later stages of the shot instead
// of other directions. Eight directions of FireProne end at 271, and Idle1 begins at 272. From
// there to BurnDeath the step is 0, so those actions look the same whichever way the soldier
// faces.
constexpr ActionControlTable RocketSoldierActions = {{{
    {0, 1, 1}, {8, 1, 1}, {192, 1, 10}, {16, 6, 6},                                       // Ready ..
    {64, 8, 8}, {128, 2, 2}, {144, 4, 4}, {176, 2, 2}, {192, 10, 10},                     // FireStanding ..
    {272, 16, 0}, {288, 16, 0},                                                           // Idle1 ..
    {304, 13, 0}, {308, 10, 0}, {307, 2, 0}, {319, 6, 0},                                 // FightingStance ..
    {325, 2, 0}, {327, 4, 0}, {331, 4, 0},                                                // Gesture4 ..
    {335, 2, 0}, {337, 4, 0}, {341, 5, 0}, {346, 5, 0},                                   // Gesture6 ..
    {398, 8, 0}, {414, 8, 0}, {414, 8, 0}, {422, 12, 0}, {434, 18, 0},                    // ShotDeath ..
    {452, 3, 3}, {476, 3, 3}, {500, 3, 3}, {524, 3, 3},                                   // Cheer1 ..
    {0, 1, 1}, {0, 1, 1}, {0, 1, 1},                                                      // Spare1 ..
}}};

// Both E4 and E5 use this table, so a change here alters the two of them. Spraying takes 16 stages
// with a step of 16, standing and prone alike. The shot leaves at stage 2 when standing, which for
// direction group 1 is 64 + 2 + 16 = 82. Neither row sets ProneFireFrame, so it stays 0 and the
// prone shot belongs to the first stage, 256 + 16 = 272 for that same direction. Eight directions
// of FireProne end at 383. From Idle1 at 384 onward the entries equal those of GrenadierActions,
// whose different firing lengths happen to add up to the same total, but each table indexes its
// own kind's picture.
constexpr ActionControlTable SprayerActions = {{{
    {0, 1, 1}, {8, 1, 1}, {256, 1, 16}, {16, 6, 6},                                       // Ready ..
    {64, 16, 16}, {192, 2, 2}, {208, 4, 4}, {240, 2, 2}, {256, 16, 16},                   // FireStanding ..
    {384, 16, 0}, {400, 16, 0},                                                           // Idle1 ..
    {416, 13, 0}, {420, 10, 0}, {429, 2, 0}, {431, 6, 0},                                 // FightingStance ..
    {437, 2, 0}, {439, 4, 0}, {443, 4, 0},                                                // Gesture4 ..
    {447, 2, 0}, {449, 4, 0}, {453, 5, 0}, {458, 5, 0},                                   // Gesture6 ..
    {510, 8, 0}, {526, 8, 0}, {526, 8, 0}, {534, 12, 0}, {546, 18, 0},                    // ShotDeath ..
    {564, 3, 3}, {588, 3, 3}, {612, 3, 3}, {636, 3, 3},                                   // Cheer1 ..
    {0, 1, 1}, {0, 1, 1}, {0, 1, 1},                                                      // Spare1 ..
}}};

// An entry of {0, 0, 0} marks an action without pictures. FrameAt tests for a count of 0 before it
// takes the remainder, so such an entry yields frame 0 instead of dividing by zero, and an action
// with no frames has reached its end at stage 0. E6 has no primary weapon, and both firing entries
// are of this sort. Prone therefore takes the first frame of Crawl, 82 with a step of 4, where the
// armed soldiers' tables take it from FireProne. Only two cheers are drawn, at 200 and 224; the
// third and fourth repeat them. SpareDeath and PiercedDeath start at the same frame, but run for 8
// and 12 stages.
constexpr ActionControlTable EngineerActions = {{{
    {0, 1, 1}, {8, 1, 1}, {82, 1, 4}, {16, 6, 6},                                         // Ready ..
    {0, 0, 0}, {67, 2, 2}, {82, 4, 4}, {114, 2, 2}, {0, 0, 0},                            // FireStanding ..
    {130, 16, 0}, {0, 0, 0},                                                              // Idle1 ..
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},                                           // FightingStance ..
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0},                                                      // Gesture4 ..
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},                                           // Gesture6 ..
    {146, 8, 0}, {154, 8, 0}, {162, 8, 0}, {162, 12, 0}, {182, 18, 0},                    // ShotDeath ..
    {200, 3, 3}, {224, 3, 3}, {200, 3, 3}, {224, 3, 3},                                   // Cheer1 ..
    {0, 1, 1}, {0, 1, 1}, {0, 1, 1},                                                      // Spare1 ..
}}};

// Firing is the shortest of the soldiers' tables, 4 stages standing and prone, so a shot stage
// must lie between 0 and 3 to be reached. Zevo uses 2 for both: in direction group 3 that is 64 +
// 2 + 12 = 78 standing and 160 + 2 + 12 = 174 prone. FightingStance and Gesture1 share pictures,
// 224 to 236 and 228 to 236, so a redrawn frame in that range shows in both. BlastDeath and
// SpareDeath are the same entry. The cheers have 3 stages for each of eight directions, 24 frames
// in all, which is why their first frames lie 24 apart: 372, 396, 420 and 444.
constexpr ActionControlTable CommandoActions = {{{
    {0, 1, 1}, {8, 1, 1}, {160, 1, 4}, {16, 6, 6},                                        // Ready ..
    {64, 4, 4}, {96, 2, 2}, {112, 4, 4}, {144, 2, 2}, {160, 4, 4},                        // FireStanding ..
    {192, 16, 0}, {208, 16, 0},                                                           // Idle1 ..
    {224, 13, 0}, {228, 9, 0}, {237, 2, 0}, {239, 6, 0},                                  // FightingStance ..
    {245, 2, 0}, {247, 4, 0}, {251, 4, 0},                                                // Gesture4 ..
    {255, 2, 0}, {257, 4, 0}, {261, 5, 0}, {266, 5, 0},                                   // Gesture6 ..
    {318, 8, 0}, {334, 8, 0}, {334, 8, 0}, {342, 12, 0}, {354, 18, 0},                    // ShotDeath ..
    {372, 3, 3}, {396, 3, 3}, {420, 3, 3}, {444, 3, 3},                                   // Cheer1 ..
    {0, 1, 1}, {0, 1, 1}, {0, 1, 1},                                                      // Spare1 ..
}}};

// C1 to C10 and Orsane all use this table. Civilians have no pictures for lying still: Ready,
// Guard, Prone, LieDown and GetUp are all frames 0 to 7, one to a direction. Crawl does have its
// own, six stages in each of eight directions from 8 to 55, and Walk follows from 56 to 103.
// Standing and prone fire share 205 to 236; a shot at stage 2 in direction group 1 is 205 + 2 + 4
// = 211. ProneFireFrame is not set in these rows, so it stays 0. Spare1 repeats Idle2, while
// Spare2 and Spare3 have frames of their own from 237 and 277. There are no cheers.
constexpr ActionControlTable CivilianActions = {{{
    {0, 1, 1}, {0, 1, 1}, {0, 1, 1}, {56, 6, 6},                                          // Ready ..
    {205, 4, 4}, {0, 1, 1}, {8, 6, 6}, {0, 1, 1}, {205, 4, 4},                            // FireStanding ..
    {189, 10, 0}, {199, 6, 0},                                                            // Idle1 ..
    {104, 3, 0}, {107, 7, 0}, {114, 2, 0}, {116, 6, 0},                                   // FightingStance ..
    {122, 2, 0}, {124, 4, 0}, {128, 4, 0},                                                // Gesture4 ..
    {133, 2, 0}, {135, 4, 0}, {139, 5, 0}, {144, 3, 0},                                   // Gesture6 ..
    {329, 8, 0}, {337, 8, 0}, {337, 8, 0}, {345, 12, 0}, {357, 18, 0},                    // ShotDeath ..
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},                                           // Cheer1 ..
    {199, 6, 0}, {237, 40, 0}, {277, 6, 0},                                               // Spare1 ..
}}};

// Vandrek and Tulm use this table, and neither row names a primary weapon. The first eight entries
// equal those of CivilianActions, but the pictures part ways at frame 104: there FightingStance
// begins, here it is Idle1. Giving one of these kinds the other table would thus play the wrong
// pictures without any error. Idle2 runs from 120 to 139, and Spare2 starts at the same frame but
// goes on to 150, with Spare3 next from 151 to 164. SpareDeath equals PiercedDeath, both 12 stages
// from 228, where the other tables but the engineer's pair it with BlastDeath. The fighting
// gestures and the cheers are empty.
constexpr ActionControlTable NotableActions = {{{
    {0, 1, 1}, {0, 1, 1}, {0, 1, 1}, {56, 6, 6},                                          // Ready ..
    {205, 4, 4}, {0, 1, 1}, {8, 6, 6}, {0, 1, 1}, {0, 0, 0},                              // FireStanding ..
    {104, 16, 0}, {120, 20, 0},                                                           // Idle1 ..
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},                                           // FightingStance ..
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0},                                                      // Gesture4 ..
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},                                           // Gesture6 ..
    {212, 8, 0}, {220, 8, 0}, {228, 12, 0}, {228, 12, 0}, {240, 18, 0},                   // ShotDeath ..
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},                                           // Cheer1 ..
    {0, 0, 0}, {120, 31, 0}, {151, 14, 0},                                                // Spare1 ..
}}};
// clang-format on

}  // namespace

// clang-format off
constinit const EnumArray<InfantryId, InfantryKind> InfantryKinds = {{{
    {InfantryId::E1, "E1", Text::Rifleman, {.FullStrength = 50},
     {.ListedCost = 100, .BuildLevel = 1, .MultiBuildLevel = 1, .Owners = BothSides, .TopSpeed = 8,
      .SightRadius = 1, .TargetBonus = 10, .PrimaryWeapon = WeaponId::Carbine, .LeadsSelection = true},
     {.ActionControls = RiflemanActions, .FireFrame = 2, .ProneFireFrame = 2, .Soldier = true}},

    {InfantryId::E2, "E2", Text::Grenadier, {.FullStrength = 50},
     {.ListedCost = 160, .BuildLevel = 3, .MultiBuildLevel = 1, .Owners = GoodSide, .TopSpeed = 10,
      .SightRadius = 1, .TargetBonus = 10, .PrimaryWeapon = WeaponId::Grenade, .LeadsSelection = true},
     {.ActionControls = GrenadierActions, .FireFrame = 14, .ProneFireFrame = 6, .Soldier = true}},

    {InfantryId::E3, "E3", Text::RocketSoldier, {.FullStrength = 25},
     {.ListedCost = 300, .BuildLevel = 3, .MultiBuildLevel = 2, .Owners = BothSides, .TopSpeed = 6,
      .SightRadius = 2, .TargetBonus = 10, .PrimaryWeapon = WeaponId::LightRocket, .LeadsSelection = true},
     {.ActionControls = RocketSoldierActions, .FireFrame = 3, .ProneFireFrame = 3, .Soldier = true}},

    {InfantryId::E4, "E4", Text::FlameSoldier, {.FullStrength = 70},
     {.ListedCost = 200, .BuildLevel = 5, .MultiBuildLevel = 1, .Owners = BadSide, .TopSpeed = 10,
      .SightRadius = 1, .TargetBonus = 10, .PrimaryWeapon = WeaponId::FlameGun, .LeadsSelection = true},
     {.ActionControls = SprayerActions, .FireFrame = 2, .Soldier = true}},

    {InfantryId::E5, "E5", Text::ChemicalSoldier, {.FullStrength = 70},
     {.ListedCost = 300, .BuildLevel = 99, .MultiBuildLevel = 7, .Prerequisites = {StructureId::Eye},
      .Owners = BadSide, .TopSpeed = 8, .SightRadius = 1, .TargetBonus = 10,
      .PrimaryWeapon = WeaponId::ChemicalSprayer, .LeadsSelection = true},
     {.ActionControls = SprayerActions, .FireFrame = 2, .Soldier = true, .Panicky = true}},

    {InfantryId::E6, "E6", Text::Engineer, {.FullStrength = 25},
     {.ListedCost = 500, .BuildLevel = 2, .MultiBuildLevel = 3, .Owners = BothSides, .TopSpeed = 8,
      .SightRadius = 2, .TargetBonus = 75},
     {.ActionControls = EngineerActions, .FireFrame = 3, .ProneFireFrame = 3, .Capturer = true}},

    {InfantryId::Zevo, "ZEVO", Text::Commando, {.FullStrength = 80},
     {.ListedCost = 1000, .BuildLevel = 98, .MultiBuildLevel = 7, .Prerequisites = {StructureId::Eye},
      .Owners = BothSides, .TopSpeed = 10, .SightRadius = 5, .TargetBonus = 75,
      .PrimaryWeapon = WeaponId::MarksmanRifle, .LeadsSelection = true},
     {.ActionControls = CommandoActions, .FireFrame = 2, .ProneFireFrame = 2, .Soldier = true,
      .Capturer = true}},

    {InfantryId::C1, "C1", Text::Civilian1, {.FullStrength = 25},
     {.ListedCost = 10, .BuildLevel = 99, .MultiBuildLevel = 99, .Owners = EveryHouse, .TopSpeed = 10,
      .TargetBonus = 1, .PrimaryWeapon = WeaponId::Handgun, .AmmoCapacity = 10, .LeadsSelection = true,
      .MarkedWhenReleased = true},
     {.ActionControls = CivilianActions, .FireFrame = 2, .Civilian = true, .Panicky = true}},

    {InfantryId::C2, "C2", Text::Civilian2, {.FullStrength = 5},
     {.ListedCost = 10, .BuildLevel = 99, .MultiBuildLevel = 99, .Owners = EveryHouse, .TopSpeed = 10,
      .TargetBonus = 1, .AmmoCapacity = 0, .MarkedWhenReleased = true},
     {.ActionControls = CivilianActions, .FireFrame = 2, .Civilian = true, .Panicky = true}},

    {InfantryId::C3, "C3", Text::Civilian3, {.FullStrength = 5},
     {.ListedCost = 10, .BuildLevel = 99, .MultiBuildLevel = 99, .Owners = EveryHouse, .TopSpeed = 10,
      .TargetBonus = 1, .AmmoCapacity = 0, .MarkedWhenReleased = true},
     {.ActionControls = CivilianActions, .FireFrame = 2, .Civilian = true, .Female = true, .Panicky = true}},

    {InfantryId::C4, "C4", Text::Civilian4, {.FullStrength = 5},
     {.ListedCost = 10, .BuildLevel = 99, .MultiBuildLevel = 99, .Owners = EveryHouse, .TopSpeed = 10,
      .TargetBonus = 1, .AmmoCapacity = 0, .MarkedWhenReleased = true},
     {.ActionControls = CivilianActions, .FireFrame = 2, .Civilian = true, .Female = true, .Panicky = true}},

    {InfantryId::C5, "C5", Text::Civilian5, {.FullStrength = 5},
     {.ListedCost = 10, .BuildLevel = 99, .MultiBuildLevel = 99, .Owners = EveryHouse, .TopSpeed = 10,
      .TargetBonus = 1, .AmmoCapacity = 0, .MarkedWhenReleased = true},
     {.ActionControls = CivilianActions, .FireFrame = 2, .Civilian = true, .Panicky = true}},

    {InfantryId::C6, "C6", Text::Civilian6, {.FullStrength = 5},
     {.ListedCost = 10, .BuildLevel = 99, .MultiBuildLevel = 99, .Owners = EveryHouse, .TopSpeed = 10,
      .TargetBonus = 1, .AmmoCapacity = 0, .MarkedWhenReleased = true},
     {.ActionControls = CivilianActions, .FireFrame = 2, .Civilian = true, .Panicky = true}},

    {InfantryId::C7, "C7", Text::Civilian7, {.FullStrength = 5},
     {.ListedCost = 10, .BuildLevel = 99, .MultiBuildLevel = 99, .Owners = EveryHouse, .TopSpeed = 10,
      .TargetBonus = 1, .PrimaryWeapon = WeaponId::Handgun, .AmmoCapacity = 10, .LeadsSelection = true,
      .MarkedWhenReleased = true},
     {.ActionControls = CivilianActions, .FireFrame = 2, .Civilian = true, .Panicky = true}},

    {InfantryId::C8, "C8", Text::Civilian8, {.FullStrength = 5},
     {.ListedCost = 10, .BuildLevel = 99, .MultiBuildLevel = 99, .Owners = EveryHouse, .TopSpeed = 10,
      .TargetBonus = 1, .AmmoCapacity = 0, .MarkedWhenReleased = true},
     {.ActionControls = CivilianActions, .FireFrame = 2, .Civilian = true, .Panicky = true}},

    {InfantryId::C9, "C9", Text::Civilian9, {.FullStrength = 5},
     {.ListedCost = 10, .BuildLevel = 99, .MultiBuildLevel = 99, .Owners = EveryHouse, .TopSpeed = 10,
      .TargetBonus = 1, .AmmoCapacity = 0, .MarkedWhenReleased = true},
     {.ActionControls = CivilianActions, .FireFrame = 2, .Civilian = true, .Panicky = true}},

    {InfantryId::C10, "C10", Text::Civilian10, {.FullStrength = 50},
     {.ListedCost = 10, .BuildLevel = 99, .MultiBuildLevel = 99, .Owners = EveryHouse, .TopSpeed = 10,
      .TargetBonus = 1, .AmmoCapacity = 0, .MarkedWhenReleased = true},
     {.ActionControls = CivilianActions, .FireFrame = 2, .Civilian = true, .Panicky = true}},

    {InfantryId::Vandrek, "VANDREK", Text::Vandrek, {.FullStrength = 50},
     {.ListedCost = 10, .BuildLevel = 99, .MultiBuildLevel = 99, .Owners = EveryHouse, .TopSpeed = 10,
      .TargetBonus = 10, .AmmoCapacity = 0, .MarkedWhenReleased = true},
     {.ActionControls = NotableActions, .Civilian = true, .Panicky = true}},

    {InfantryId::Orsane, "ORSANE", Text::Orsane, {.FullStrength = 25},
     {.ListedCost = 10, .BuildLevel = 99, .MultiBuildLevel = 99, .Owners = AllButBadGuy, .TopSpeed = 10,
      .PrimaryWeapon = WeaponId::Handgun, .AmmoCapacity = 10, .MarkedWhenReleased = true},
     {.ActionControls = CivilianActions, .FireFrame = 2, .Civilian = true, .Panicky = true}},

    {InfantryId::Tulm, "TULM", Text::Tulm, {.FullStrength = 25},
     {.ListedCost = 10, .BuildLevel = 99, .MultiBuildLevel = 99, .Owners = AllButBadGuy, .TopSpeed = 10,
      .TargetBonus = 1, .AmmoCapacity = 10, .MarkedWhenReleased = true},
     {.ActionControls = NotableActions, .FireFrame = 2, .Civilian = true, .Panicky = true}},
}}};
// clang-format on
