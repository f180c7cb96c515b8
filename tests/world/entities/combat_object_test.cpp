/*
 * Checks how objects fire, cloak, take damage, choose targets, call for help and find their way,
 * by putting a few of them on an open field and looking at their state afterwards. Many tests call
 * a base method by its qualified name, such as CombatObject::Fire, which goes past any override in
 * the vehicle or infantry class and tests the shared step alone. Others send an order and run
 * whole frames until something happens. TargetScans and MobileUnits extend the field with a helper
 * that turns a scan or a path into something easy to compare.
 */
#include <algorithm>
#include <map>

#include "graphics/drawing.h"
#include "graphics/text_window.h"
#include "media/digital_sound.h"
#include "media/speech.h"
#include "tests/world/entities/open_field.h"

namespace {

constexpr WeaponSlot Gun = WeaponSlot::Primary;

using CombatObjects = OpenField;

// The faults set on the two vehicles are left in place, so each new answer shows that its check
// comes before the checks for the faults that are already there. Reloading, for instance, is
// reported although the tank is also out of ammunition and not fully visible.
TEST_F(CombatObjects, GivesTheFirstReasonForNotFiring) {
    GroundVehicle& tank = Put(VehicleId::Mtnk, Player, 10, 10);
    GroundVehicle& enemy = Put(VehicleId::Stnk, Computer, 13, 10);
    const auto ready = [&](TargetRef target) { return tank.CombatObject::ReadyToFire(target, Gun); };
    const TargetRef target = enemy.ToTargetRef();

    EXPECT_EQ(ready(target), FireResult::Ready);
    EXPECT_EQ(ready(Put(AircraftId::Heli, Computer, 11, 10).ToTargetRef()), FireResult::CannotHit);
    EXPECT_EQ(tank.CombatObject::ReadyToFire(target, WeaponSlot::Secondary), FireResult::CannotHit);

    tank.CloakState = Cloaking::FadingIn;
    EXPECT_EQ(ready(target), FireResult::Cloaked);
    tank.AmmoLeft = 0;
    EXPECT_EQ(ready(target), FireResult::NoAmmo);
    // This cell is six columns from the tank, where the enemy is only three away, so range alone
    // differs from the call before.
    EXPECT_EQ(ready(CellRef(CellAt(16, 10))), FireResult::OutOfRange);
    tank.ReloadCountdown = 1;
    EXPECT_EQ(ready(target), FireResult::Reloading);
    enemy.CloakState = Cloaking::Cloaked;
    EXPECT_EQ(ready(target), FireResult::CannotHit);
    EXPECT_EQ(ready(TargetRef::None), FireResult::NoTarget);
}

TEST_F(CombatObjects, TwinShotsAlternateAShortAndAFullReload) {
    GroundVehicle& tank = Put(VehicleId::Htnk, Player, 10, 10);
    tank.AmmoLeft = 3;
    // The third shot opens a new pair, so the short reload comes back. Fire itself does not wait
    // for the countdown: the second shot leaves while it still stands at 9, so callers must ask
    // ReadyToFire first.
    for (const int reload : {9, 83, 9}) {
        const Projectile* shot = tank.CombatObject::Fire(CellRef(CellAt(13, 10)), Gun);
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->Strength, 40);
        EXPECT_EQ(shot->Shooter, &tank);
        EXPECT_EQ(tank.ReloadCountdown, reload);
    }
    EXPECT_EQ(tank.AmmoLeft, 0);
}

TEST_F(CombatObjects, AShotFromTheDarkShowsTheShooter) {
    Infantry& soldier = Put(InfantryId::E1, Computer, 40, 40);
    soldier.BodyFacing.SetBoth(FacingEast);
    // If the soldier were in view from the start, the checks below would pass without the shot
    // having done anything.
    ASSERT_FALSE(soldier.SeenByPlayer);
    soldier.CombatObject::Fire(CellRef(CellAt(41, 40)), Gun);
    EXPECT_TRUE(WorldMap[CellAt(40, 40)].Revealed);
    EXPECT_TRUE(soldier.SeenByPlayer);
    EXPECT_TRUE(game.House(Computer).Discovered);
    // The marker for unlimited ammunition must not be counted down by a shot.
    EXPECT_EQ(soldier.AmmoLeft, UnlimitedAmmo);
}

TEST_F(CombatObjects, InALinkedGameBeingSeenChangesNothingShared) {
    // Network mode is the only difference from the soldier in the test above, who starts out
    // unseen. Here he counts as seen as soon as he is put down, yet his house is still not marked
    // as discovered.
    const ScopedValue<GameMode> linked(GameType, GameMode::Network);
    Infantry& soldier = Put(InfantryId::E1, Computer, 40, 40);
    EXPECT_TRUE(soldier.SeenByPlayer);
    EXPECT_FALSE(game.House(Computer).Discovered);
}

TEST_F(CombatObjects, NeverTargetsItselfOrTheDead) {
    GroundVehicle& tank = Put(VehicleId::Mtnk, Player, 10, 10);
    GroundVehicle& enemy = Put(VehicleId::Ltnk, Computer, 30, 10);
    // A tank told to target itself gets the cell it stands on instead, which is column 10 of row
    // 10.
    tank.SetTarget(tank.ToTargetRef());
    EXPECT_EQ(tank.Target, CellRef(CellAt(10, 10)));

    // Taken while the enemy is still alive, so that after Destroy it is a reference to something
    // that has gone.
    const TargetRef gone = enemy.ToTargetRef();
    enemy.Destroy();
    tank.SetTarget(gone);
    EXPECT_EQ(tank.Target, TargetRef::None);
}

TEST_F(CombatObjects, RepairsOnlyWhatIsDamagedAndPaidFor) {
    GroundVehicle& tank = Put(VehicleId::Mtnk, Player, 10, 10);
    Structure& bay = Put(StructureId::Fix, Player, 20, 20);
    PlayerHouse& house = game.House(Player);
    // The house can pay for exactly one step. The first request is refused because the tank is
    // whole, the second takes its strength from 100 to 104 and the credits to 0, and the third is
    // refused for want of money.
    house.Credits = tank.Kind().RepairStepCost();
    EXPECT_EQ(bay.SendRadioTo(Radio::RepairStep, &tank), Radio::Static);

    tank.Strength = 100;
    EXPECT_EQ(bay.SendRadioTo(Radio::RepairStep, &tank), Radio::Roger);
    EXPECT_EQ(bay.SendRadioTo(Radio::RepairStep, &tank), Radio::Static);
    EXPECT_EQ(tank.Strength, 104);
    EXPECT_EQ(house.Credits, 0);
}

TEST_F(CombatObjects, KillsAndCapturesAreEnteredInBothHousesBooks) {
    GroundVehicle& tank = Put(VehicleId::Mtnk, Player, 10, 10);
    GroundVehicle& prize = Put(VehicleId::Harv, Computer, 30, 10);
    PlayerHouse& player = game.House(Player);
    PlayerHouse& computer = game.House(Computer);

    EXPECT_EQ(Hit(Put(InfantryId::E1, Computer, 20, 10), 200, &tank), DamageResult::Destroyed);
    EXPECT_EQ(tank.Kills, 1);
    EXPECT_EQ(computer.LastAttacker, Player);

    // Counted after the soldier has died, so that only the capture can change it.
    const int computerUnits = computer.UnitCount;
    EXPECT_TRUE(prize.Capture(player));
    // The vehicle already belongs to the player by now, so a second capture must fail and must not
    // be counted again below.
    EXPECT_FALSE(prize.Capture(player));
    EXPECT_TRUE(prize.PlayerOwned);
    // The killed soldier and the captured harvester count one each, as kills for the player and as
    // losses for the computer.
    EXPECT_EQ(player.UnitKills[Computer], 2);
    EXPECT_EQ(computer.UnitsLost, 2);
    EXPECT_EQ(player.UnitCount, 2);
    EXPECT_EQ(computer.UnitCount, computerUnits - 1);
}

TEST_F(CombatObjects, CiviliansClimbOutOfTheCiviliansWrecksAndSometimesOfAnUnarmedOne) {
    // Enough draws that a kind with a fair chance is hardly ever missed. If the nine civilians are
    // equally likely, each comes up about 78 times.
    constexpr int Draws = 700;
    const auto survivors = [](const GroundVehicle& wreck) {
        std::map<InfantryId, int> seen;
        for (int i = 0; i < Draws; ++i) ++seen[wreck.CombatObject::SurvivorKind()];
        return seen;
    };

    const std::map<InfantryId, int> civilian = survivors(Put(VehicleId::Mtnk, HouseId::Neutral, 10, 10));
    EXPECT_EQ(civilian.size(), 9u);
    // The map is sorted by kind, so nine entries that run from C1 to C9 leave no room for a
    // soldier among them.
    EXPECT_EQ(civilian.begin()->first, InfantryId::C1);
    EXPECT_EQ(civilian.rbegin()->first, InfantryId::C9);

    EXPECT_EQ(survivors(Put(VehicleId::Mtnk, Player, 12, 10)),
              (std::map<InfantryId, int>{{InfantryId::E1, Draws}}));

    std::map<InfantryId, int> unarmed = survivors(Put(VehicleId::Harv, Player, 14, 10));
    // More than 525 of the 700 must be soldiers. The two civilian kinds are checked for presence
    // only, since their share is left to chance.
    EXPECT_GT(unarmed[InfantryId::E1], Draws * 3 / 4);
    EXPECT_GT(unarmed[InfantryId::C1], 0);
    EXPECT_GT(unarmed[InfantryId::C7], 0);
    EXPECT_EQ(unarmed.size(), 3u);
}

TEST_F(CombatObjects, ANewStealthTankCloaksByItselfAndShimmersWhenHit) {
    GroundVehicle& tank = Put(VehicleId::Stnk, Player, 10, 10);
    GroundVehicle& hunter = Put(VehicleId::Harv, Computer, 50, 50);
    // The hunter aims at the tank beforehand, to show further down that a tank which vanishes is
    // also dropped as a target.
    hunter.Target = tank.ToTargetRef();

    // After 38 calls the tank still ripples, the 39th makes it invisible, and only the 40th moves
    // the state on to Cloaked.
    for (int frame = 0; frame < 38; ++frame) tank.CombatObject::Think();
    EXPECT_EQ(tank.CloakState, Cloaking::FadingOut);
    EXPECT_EQ(tank.CloakDrawMode(true), CloakLook::Ripple);
    tank.CombatObject::Think();
    EXPECT_EQ(tank.CloakDrawMode(true), CloakLook::Invisible);
    EXPECT_EQ(tank.CloakDrawMode(false), CloakLook::Shadow);
    EXPECT_EQ(hunter.Target, TargetRef::None);
    // Each step goes by the look from before it.
    EXPECT_EQ(tank.CloakState, Cloaking::FadingOut);
    tank.CombatObject::Think();
    EXPECT_EQ(tank.CloakState, Cloaking::Cloaked);

    // Even one point of damage disturbs the cloak, but it does not uncover the tank: the state
    // goes back from Cloaked to FadingOut, at stage 19.
    Hit(tank, 1, nullptr);
    EXPECT_EQ(tank.CloakState, Cloaking::FadingOut);
    EXPECT_EQ(tank.CloakCounter.Stage, 19);

    tank.Uncloak();
    // The tank is still fading in after 38 calls and is visible after 53. The 54th starts the next
    // cloaking without any order.
    for (int frame = 0; frame < 38; ++frame) tank.CombatObject::Think();
    EXPECT_EQ(tank.CloakState, Cloaking::FadingIn);
    for (int frame = 0; frame < 1 + 14; ++frame) tank.CombatObject::Think();
    EXPECT_EQ(tank.CloakState, Cloaking::Visible);
    tank.CombatObject::Think();
    EXPECT_EQ(tank.CloakState, Cloaking::FadingOut);
}

TEST_F(CombatObjects, ThePlainCursorAttacksEnemiesAndWallsThatTheWeaponBreaks) {
    GroundVehicle& tank = Put(VehicleId::Mtnk, Player, 10, 10);
    GroundVehicle& jeep = Put(VehicleId::Jeep, Player, 11, 10);
    GroundVehicle& enemy = Put(VehicleId::Ltnk, Computer, 30, 10);
    const CellNumber wall = CellAt(10, 12);
    // Without the wall the cell would be plain ground, and the cursor tests on it would prove
    // nothing.
    ASSERT_TRUE(StampOverlay(OverlayId::Brik, wall));
    tank.AddToSelection();

    EXPECT_EQ(tank.CombatObject::ActionOnObject(tank), CursorAction::SelfAct);
    EXPECT_EQ(tank.CombatObject::ActionOnObject(jeep), CursorAction::Select);
    EXPECT_EQ(tank.CombatObject::ActionOnObject(enemy), CursorAction::Attack);
    EXPECT_EQ(tank.CombatObject::ActionOnCell(CellAt(10, 11)), CursorAction::Move);
    // The same wall gives three answers: the tank's weapon can break it, the jeep's cannot, so for
    // the jeep it only blocks the way, and an enemy unit takes no orders from the player.
    EXPECT_EQ(tank.CombatObject::ActionOnCell(wall), CursorAction::Attack);
    EXPECT_EQ(jeep.CombatObject::ActionOnCell(wall), CursorAction::BlockedMove);
    EXPECT_EQ(enemy.CombatObject::ActionOnCell(wall), CursorAction::None);
}

TEST_F(CombatObjects, TheHealthBarShortensAndChangesColour) {
    Infantry& soldier = Put(InfantryId::E1, Player, 10, 10);
    soldier.AddToSelection();
    MemoryCanvas page(64, 64);
    const DrawingOn drawing(page);
    const ScopedValue<TextWindow> window(TextWindowTable[WindowId::Tactical], {.Width = 8, .Height = 64});

    // A soldier's bar has room for ten pixels, and 50 is its full strength.
    const struct {
        uint16_t strength;
        uint8_t colour;
        int length;
    } cases[] = {{50, 4, 10}, {25, 4, 5}, {24, 5, 5}, {12, 8, 2}, {1, 8, 1}};
    // The length is strength × 10 / 50 to the nearest pixel, but at least one: 24 gives 4.8 and so
    // 5, 12 gives 2.4 and so 2, and 1 gives 0.2 but still shows 1. The colour changes just below a
    // half, between 25 and 24, and has changed again by 12, which is below a quarter.
    for (const auto& [strength, colour, length] : cases) {
        // The bars get shorter from case to case, so pixels left from the last one would be
        // counted too.
        ClearView(page);
        soldier.Strength = strength;
        soldier.CombatObject::DrawBody(32, 32);
        const uint8_t* bar = page.At(27, 19);
        EXPECT_EQ(bar[-1], 12);
        EXPECT_EQ(std::count(bar, bar + 10, colour), length) << strength;
        EXPECT_EQ(ReadPixel(page, 26, 22), 15) << "the corner below the bar";
    }
}

class TargetScans : public OpenField {
protected:
    // Gives the object that the scan settles on, or null when it finds none.
    static MapEntity* Choice(CombatObject& scanner, Flags<Scan> flags) {
        return TargetRefToObject(scanner.CombatObject::ScanForTarget(flags));
    }

    // Made anew for each test, after the field is ready. It belongs to the computer, so the
    // player's units are its enemies.
    GroundVehicle& scanner = Put(VehicleId::Mtnk, Computer, 20, 20);
};

TEST_F(TargetScans, OfEqualsTheFirstExaminedWins) {
    // The list runs from the cell examined last to the one examined first. The earlier soldiers
    // stay where they are, so each newcomer has to win against all of them.
    const struct {
        int column, row;
    } lastToFirst[] = {{2, 1}, {-2, 1}, {2, -1}, {2, -2}, {-2, 2}, {-2, -2}, {1, 0}};
    // The rings are laid round the cell of the muzzle, which need not be the cell of the tank
    // itself.
    const CellNumber centre = scanner.MuzzleCoord(Gun).Cell();
    for (const auto& [column, row] : lastToFirst) {
        const Infantry& newcomer =
            Put(InfantryId::E1, Player, ColumnOf(centre) + column, RowOf(centre) + row);
        EXPECT_EQ(Choice(scanner, {Scan::Guard, Scan::Infantry}), &newcomer) << column << "," << row;
    }
}

TEST_F(TargetScans, ANearTargetEndsTheScanThoughABetterOneLiesFurtherOut) {
    const Flags<Scan> area{Scan::Area, Scan::Vehicles};  // nine rings, with halts after the second and fourth
    // The three tanks stand three, four and five columns away. The scan passes the second ring
    // empty-handed and halts after the fourth, where the veteran's kills make it the better
    // choice. The tank in the fifth ring has more kills but is never reached.
    Put(VehicleId::Mtnk, Player, 23, 20);
    GroundVehicle& veteran = Put(VehicleId::Mtnk, Player, 24, 20);
    veteran.Kills = 1000;
    Put(VehicleId::Mtnk, Player, 25, 20).Kills = 10000;
    EXPECT_EQ(Choice(scanner, area), &veteran);

    // Two columns away, this one is found by the halt after the second ring, so the veteran is no
    // longer looked at.
    const GroundVehicle& near = Put(VehicleId::Mtnk, Player, 18, 20);
    EXPECT_EQ(Choice(scanner, area), &near);
}

TEST_F(TargetScans, RingsDoNotWrapRoundTheMap) {
    // Cell numbers run on from one row to the next, so a ring that steps off the left edge
    // unchecked would land near the right edge, where the other tank stands.
    GroundVehicle& atEdge = Put(VehicleId::Mtnk, Computer, 1, 1);
    Put(VehicleId::Mtnk, Player, 62, 1);
    EXPECT_EQ(Choice(atEdge, {Scan::Area, Scan::Vehicles}), nullptr);
}

TEST_F(TargetScans, FlagsNarrowTheWholeMapScan) {
    // Each of these three is turned down although its class is asked for: the first is on the
    // scanner's own side, the second is of a kind that is passed over, and the third is cloaked.
    Put(VehicleId::Ltnk, Computer, 21, 20);
    Put(InfantryId::Orsane, Player, 22, 20);
    Put(VehicleId::Stnk, Player, 23, 20).CloakState = Cloaking::Cloaked;
    EXPECT_EQ(Choice(scanner, {Scan::Infantry, Scan::Vehicles}), nullptr);

    // Without Guard or Area the scan covers the whole map, so thirty columns are not too far.
    // Economy changes the choice within a class: vehicles then give the harvester instead of the
    // tank, and structures the silo instead of the tower.
    const auto& soldier = Put(InfantryId::E1, Player, 50, 10);
    const auto& tank = Put(VehicleId::Mtnk, Player, 50, 20);
    const auto& harvester = Put(VehicleId::Harv, Player, 50, 30);
    const auto& tower = Put(StructureId::Gtwr, Player, 50, 35);
    const auto& silo = Put(StructureId::Silo, Player, 50, 40);
    const auto& helicopter = Put(AircraftId::Heli, Player, 50, 50);
    const struct {
        Flags<Scan> flags;
        const MapEntity* choice;
    } cases[] = {
        {Scan::Infantry, &soldier},    {Scan::Vehicles, &tank},
        {Scan::Structures, &tower},    {{Scan::Vehicles, Scan::Economy}, &harvester},
        {Scan::Special, &silo},        {{Scan::Structures, Scan::Economy}, &silo},
        {Scan::Aircraft, &helicopter}, {Scan::Civilians, nullptr},
    };
    for (const auto& [flags, choice] : cases) EXPECT_EQ(Choice(scanner, flags), choice) << flags.Bits();
}

TEST_F(TargetScans, ThePlayersUnitsSpareTheUnseenAndUnarmedBuildings) {
    GroundVehicle& tank = Put(VehicleId::Mtnk, Player, 50, 50);
    // The silo is seen but unarmed, and the computer's tank is armed but not yet seen, so at first
    // neither will do.
    Put(StructureId::Silo, Computer, 52, 50).SeenByPlayer = true;
    const Flags<Scan> everything{Scan::Vehicles, Scan::Structures};
    EXPECT_EQ(Choice(tank, everything), nullptr);
    scanner.SeenByPlayer = true;
    EXPECT_EQ(Choice(tank, everything), &scanner);
}

TEST_F(TargetScans, AMissileSiteIgnoresALandedAircraft) {
    Structure& site = Put(StructureId::Sam, Computer, 25, 25);
    AirUnit& helicopter = Put(AircraftId::Heli, Player, 27, 25);
    EXPECT_EQ(Choice(site, {Scan::Guard, Scan::Aircraft}), &helicopter);

    // Only the altitude changes. The tank's scan below still finds the helicopter on the ground,
    // so the refusal belongs to the missile site and not to scans in general.
    const ScopedValue<int32_t> landed(helicopter.Altitude, 0);
    EXPECT_EQ(Choice(site, {Scan::Guard, Scan::Aircraft}), nullptr);
    EXPECT_EQ(Choice(scanner, Scan::Aircraft), &helicopter);
}

TEST_F(TargetScans, FindsTheLastFreeCellOfTheNearestRingAndTheNearestRefinery) {
    EXPECT_EQ(scanner.NearestFreeCell(), CellAt(21, 20));

    GroundVehicle& harvester = Put(VehicleId::Harv, Computer, 10, 30);
    // This is the closest refinery, but it belongs to the other house and must be passed over.
    Put(StructureId::Proc, Player, 10, 32);
    Put(StructureId::Proc, Computer, 40, 30);
    Structure& near = Put(StructureId::Proc, Computer, 20, 30);
    Structure& far = Put(StructureId::Proc, Computer, 50, 30);
    EXPECT_EQ(harvester.FindOwnBuilding(StructureId::Proc, false), &near);
    // A primary building goes before a nearer one: 40 columns away instead of 10.
    far.Primary = true;
    EXPECT_EQ(harvester.FindOwnBuilding(StructureId::Proc, false), &far);
}

TEST_F(CombatObjects, ACallForHelpSendsTheNearestUntilTheAttackerIsOutmatchedTwice) {
    Structure& silo = Put(StructureId::Silo, Computer, 10, 10);
    GroundVehicle& attacker = Put(VehicleId::Mtnk, Player, 13, 10);
    std::vector<GroundVehicle*> farToNear;
    // Nine tanks in rows 60 down to 20, so tank i stands in row 60 − 5 × i and the last is the
    // nearest to the silo.
    for (int row = 60; row >= 20; row -= 5) farToNear.push_back(&Put(VehicleId::Mtnk, Computer, 13, row));
    // The nearest tank is under a mission that it may not be called away from, so the help has to
    // come from those behind it.
    farToNear.back()->ForceMission(MissionId::Sticky);

    const auto sent = [&] {
        std::string marks;
        for (const auto* unit : farToNear) marks += unit->QueuedMission == MissionId::Rescue ? 'R' : '-';
        return marks;
    };
    silo.CallForHelp(Put(VehicleId::Harv, Player, 14, 10));
    EXPECT_EQ(sent(), "---------") << "no threat, no help";

    silo.CallForHelp(attacker);
    // The tanks in rows 35, 30 and 25 go, three against one of the same kind. The nearest stays
    // put, and those further off are not needed.
    EXPECT_EQ(sent(), "-----RRR-");
    EXPECT_EQ(farToNear[7]->Target, attacker.ToTargetRef());
    // The timer runs on the attacker and not on the building that called.
    EXPECT_EQ(attacker.HelpCallTimer.Remaining(), 225);
}

class MobileUnits : public OpenField {
protected:
    // The path as digits, 0 for north and on clockwise.
    static std::string PathTo(MobileUnit& unit, int column, int row) {
        // Leaves the unit with this target and path, so a second call in a test starts from the
        // same cell but replaces both.
        unit.NavTarget = CellRef(CellAt(column, row));
        unit.RequestPath();
        std::string digits;
        // A full path has no None at its end, so the capacity must stop the loop as well.
        for (int i = 0; i < PathSteps::Capacity && unit.Path[i] != CompassDirection::None; ++i) {
            digits += static_cast<char>('0' + ToInt(unit.Path[i]));
        }
        return digits;
    }
};

TEST_F(MobileUnits, KeepsTheFirstNineStepsOfAPathAndStopsShortOfABuilding) {
    Infantry& soldier = Put(InfantryId::E1, Player, 10, 10);
    // The goal is twelve cells to the east, but only nine steps are kept.
    EXPECT_EQ(PathTo(soldier, 22, 10), "222222222");
    EXPECT_EQ(PathTo(soldier, 10, 15), "44444");
    EXPECT_EQ(soldier.PathTimer.Remaining(), 15);

    Put(StructureId::Gtwr, Player, 15, 10);
    // Four steps lead from column 10 to column 14, the last cell before the tower.
    EXPECT_EQ(PathTo(soldier, 15, 10), "2222");
    EXPECT_TRUE(soldier.Marked);
}

TEST_F(MobileUnits, GoesRoundAnObstacleThatItCouldClearWhenThatCostsLittle) {
    Infantry& soldier = Put(InfantryId::E1, Player, 10, 10);
    Put(VehicleId::Ltnk, Computer, 12, 10);
    const std::string path = PathTo(soldier, 14, 10);
    // The straight way would be "2222", and its second step enters the cell of the enemy tank. An
    // empty path is no detour either, so it fails too.
    EXPECT_FALSE(path.empty() || path.starts_with("22")) << path;
}

TEST_F(MobileUnits, ClosesInToItsWeaponsReachAndKillsWhatItWasSentAgainst) {
    GroundVehicle& tank = Put(VehicleId::Mtnk, Player, 10, 10);
    Structure& silo = Put(StructureId::Silo, Computer, 30, 10);
    game.OrderAttack(tank, silo);
    // A running countdown shows that the first shot has been fired. The tank must then still be
    // more than three cells off, so it has not driven right up to the silo.
    ASSERT_TRUE(game.RunUntil([&] { return tank.ReloadCountdown != 0; }));
    EXPECT_GT(tank.RangeToTarget(silo.ToTargetRef()), 3 * CellUnits);
    EXPECT_TRUE(game.RunUntil([&] { return !silo.Active; }));
}

TEST_F(MobileUnits, TheComputerChasesAnAttackerButThePlayerOnlyReturnsFire) {
    GroundVehicle& own = Put(VehicleId::Mtnk, Player, 10, 10);
    GroundVehicle& far = Put(VehicleId::Ltnk, Computer, 30, 10);
    GroundVehicle& near = Put(VehicleId::Ltnk, Computer, 13, 10);
    own.ForceMission(MissionId::Guard);
    far.ForceMission(MissionId::Guard);

    // The far tank is 20 columns away and the near one three. The player's tank leaves the first
    // alone and turns only on the second, which it can reach from where it stands.
    Hit(own, 5, &far);
    EXPECT_EQ(own.Target, TargetRef::None);
    Hit(own, 5, &near);
    EXPECT_EQ(own.Target, near.ToTargetRef());

    Hit(far, 5, &own);
    // Over the same 20 columns the computer's tank does take up the target, and the queued hunt
    // lets it leave its place.
    EXPECT_EQ(far.Target, own.ToTargetRef());
    EXPECT_EQ(far.QueuedMission, MissionId::Hunt);
}

TEST_F(MobileUnits, AnAreaGuardWalksBackHome) {
    Infantry& soldier = Put(InfantryId::E1, Player, 10, 10);
    soldier.ForceMission(MissionId::AreaGuard);
    // Home is put six cells to the east, so the guard has to walk there without an order to move.
    soldier.HomeRef = CellRef(CellAt(16, 10));
    EXPECT_TRUE(game.RunUntil([&] { return soldier.Coord.Cell() == CellAt(16, 10); }));
}

TEST_F(MobileUnits, ATimedHuntBeginsAtOnceInAHouseWithRoomForMoreUnits) {
    Infantry& soldier = Put(InfantryId::E1, Computer, 10, 10);
    soldier.ForceMission(MissionId::TimedHunt);
    soldier.MissionObject::Think();
    // One Think is enough, with no delay to sit out. The hunt is queued, not yet begun.
    EXPECT_EQ(soldier.QueuedMission, MissionId::Hunt);
}

TEST_F(MobileUnits, GivesUpEnteringWhatHasNoRadio) {
    Infantry& soldier = Put(InfantryId::E1, Player, 10, 10);
    TerrainFeature& tree = *TerrainFeaturePool.Allocate(TerrainId::Rock1);
    ASSERT_TRUE(tree.PutOnMap(CentreOfCell(CellAt(20, 20))));
    soldier.ForceMission(MissionId::Enter);
    // A rock cannot answer a call, so the soldier must drop it as his goal and not keep trying.
    soldier.HomeRef = tree.ToTargetRef();
    soldier.MissionObject::Think();
    EXPECT_EQ(soldier.HomeRef, TargetRef::None);
    EXPECT_EQ(soldier.Contact, nullptr);
}

TEST_F(MobileUnits, FollowsDirectionsByRadio) {
    Infantry& soldier = Put(InfantryId::E1, Player, 10, 10);
    GroundVehicle& carrier = Put(VehicleId::Apc, Player, 15, 10);
    soldier.ForceMission(MissionId::Guard);

    TargetRef place = CellRef(CellAt(10, 10));
    // He already stands in that cell, so he asks what to do next. Only another cell makes him
    // queue a move.
    EXPECT_EQ(carrier.SendRadio(Radio::MoveTo, place, &soldier), Radio::NowWhat);
    place = CellRef(CellAt(14, 10));
    EXPECT_EQ(carrier.SendRadio(Radio::MoveTo, place, &soldier), Radio::Roger);
    EXPECT_EQ(soldier.QueuedMission, MissionId::Move);

    // The second argument also carries an answer back: the soldier writes where he is bound into
    // it, even though his reply is Unable.
    TargetRef answer = TargetRef::None;
    EXPECT_EQ(carrier.SendRadio(Radio::NeedToMove, answer, &soldier), Radio::Unable);
    EXPECT_EQ(answer, place);
}

TEST_F(MobileUnits, ALossIsAnnouncedByWhoseItWasAndByTheSpokenSetting) {
    // Sound has to run for speech to be queued. The destructor stops it and clears the pending
    // speech even when an assertion leaves the test early.
    struct SoundOn {
        SoundOn() : Started(StartDigitalSound({.Card = 1})) {}
        ~SoundOn() {
            StopDigitalSound();
            PendingSpeech = SpeechId::None;
        }
        bool Started;
    } sound;
    ASSERT_TRUE(sound.Started);

    const Infantry& commando = Put(InfantryId::Zevo, Computer, 30, 30);
    // Each case names only what differs from the defaults, and one that gives no heard value
    // expects silence.
    const struct {
        std::string_view what;
        InfantryId kind;
        HouseId house;
        bool sideVoices = false;
        bool linked = false;
        bool seen = false;
        bool survivor = false;
        const Infantry* killer = nullptr;
        SpeechId heard = SpeechId::None;
    } cases[] = {
        {.what = "own", .kind = InfantryId::E1, .house = Player, .heard = SpeechId::UnitLost},
        {.what = "own, by side",
         .kind = InfantryId::E1,
         .house = Player,
         .sideVoices = true,
         .heard = SpeechId::TavUnitDestroyed},
        {.what = "own, by the commando", .kind = InfantryId::E1, .house = Player, .killer = &commando},
        {.what = "enemy's", .kind = InfantryId::E1, .house = Computer, .seen = true},
        {.what = "enemy's, by side",
         .kind = InfantryId::E1,
         .house = Computer,
         .sideVoices = true,
         .seen = true,
         .heard = SpeechId::VekUnitDestroyed},
        {.what = "enemy's, unseen", .kind = InfantryId::E1, .house = Computer, .sideVoices = true},
        {.what = "enemy's, linked",
         .kind = InfantryId::E1,
         .house = Computer,
         .sideVoices = true,
         .linked = true,
         .seen = true,
         .heard = SpeechId::EnemyUnitDestroyed},
        {.what = "civilian", .kind = InfantryId::C2, .house = Player},
        {.what = "civilian, by side",
         .kind = InfantryId::C2,
         .house = Player,
         .sideVoices = true,
         .heard = SpeechId::CivilianKilled},
        {.what = "crew survivor",
         .kind = InfantryId::C2,
         .house = Player,
         .survivor = true,
         .heard = SpeechId::UnitLost},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const ScopedValue<bool> sideVoices(CurrentPlaySettings().DeathAnnounce, test.sideVoices);
        // A case that is not linked sets GameType to the value it already has, which changes
        // nothing.
        const ScopedValue<GameMode> linked(GameType, test.linked ? GameMode::Network : GameType);
        Infantry& lost = Put(test.kind, test.house, 10, 10);
        lost.SeenByPlayer = test.seen;
        lost.CrewSurvivor = test.survivor;

        // Cleared after the soldier is put down, so that what is pending afterwards can only come
        // from AnnounceDeath.
        PendingSpeech = SpeechId::None;
        lost.AnnounceDeath(test.killer);
        EXPECT_EQ(PendingSpeech, test.heard);
        // Frees the cell for the next case, which uses the same one.
        lost.Destroy();
    }
}

}  // namespace
