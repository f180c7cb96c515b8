/*
 * Puts soldiers on the map from scenario text and checks how they move, fight, fear and die, and
 * that they leave the map in order. Many cases close by counting the occupied spots in the cells:
 * a soldier holds a single spot, so the total must match those still standing, and a spot never
 * released would show up as a surplus. Dying soldiers stay in their pool with strength 0 until
 * their death has played out, so being beaten and being gone are awaited separately.
 */
#include "simulation/units/infantry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>

#include "core/text.h"
#include "tests/support/test_game.h"

namespace {

std::string Soldier(const char* house, const char* kind, int column, int row, int spot = 0,
                    const char* mission = "Guard") {
    // The key joins cell and spot to stay unique within a scenario: column 10, row 20, spot 1 is
    // cell 1290 and gives "12901". Two soldiers must therefore not be given the same place.
    return Formatted("%d%d=%s,%s,256,%d,%d,%s,0,None\n", CellAt(column, row), spot, house, kind,
                     CellAt(column, row), spot, mission);
}

int SpotsTaken() {
    int count = 0;
    for (CellNumber cell = 0; cell < MapCellCount; ++cell) {
        // The mask drops the marks of other occupants. Adding 0u makes the value unsigned, as
        // std::popcount accepts no signed type.
        count += std::popcount(0u + (WorldMap[cell].Occupancy.Bits() & ToInt(Occupant::AnySpot)));
    }
    return count;
}

DamageResult Hit(Infantry& victim, int damage, CombatObject* source, WarheadId warhead = WarheadId::Laser) {
    return victim.ApplyDamage(damage, 0, warhead, source);
}

TEST(Infantry, ReadsItsLinesAndSkipsTheBadOnes) {
    TestGame game(R"(
        [Triggers]
        boom=Destroyed,Win,0,None,None,0
        [INFANTRY]
        0=GoodGuy,E1,128,1290,2,Area Guard,64,boom
        1=GoodGuy,E1,256,4096,0,Guard,0,boom
        2=GoodGuy,E1,256,1290,5,Guard,0,boom
        3=Nobody,E1,256,1290,0,Guard,0,boom
        4=GoodGuy,E9,256,1290,0,Guard,0,boom
        5=GoodGuy,E1,256
        6=GoodGuy,E3,0,1300,0,Guard,0
    )");
    ASSERT_EQ(InfantryPool.Count(), 2);
    const Infantry& soldier = *game.Find(InfantryId::E1);
    // Cell 1290 is column 10, row 20, and spot 2 lies in its upper right quarter, at 192 and 64 of
    // 256 units. Strength is 50 * 128 / 256 = 25.
    EXPECT_EQ(soldier.Coord, Coordinate::At(10 * 256 + 192, 20 * 256 + 64));
    EXPECT_EQ(soldier.Strength, 25);
    EXPECT_EQ(soldier.Mission, MissionId::AreaGuard);
    EXPECT_EQ(soldier.BodyFacing.Current, FacingEast);
    ASSERT_NE(soldier.Trigger, nullptr);
    // Four rejected lines name the same trigger. Had one of them been attached before being
    // refused, the count would be above 1 and the trigger would wait for a soldier who does not
    // exist.
    EXPECT_EQ(soldier.Trigger->AttachCount, 1);
    EXPECT_EQ(game.Find(InfantryId::E3)->Strength, 1);

    // A new unit has no action yet, which covers as much as lying down, and takes up its stance in its
    // first frame.
    const auto covers = [&](int size) {
        return std::ranges::equal(soldier.CoveredCells(), CoveredCells(size, soldier.Coord));
    };
    EXPECT_EQ(soldier.Action, InfantryAction::None);
    EXPECT_TRUE(covers(36));
    game.Run(1);
    EXPECT_EQ(soldier.Action, InfantryAction::Ready);
    EXPECT_TRUE(covers(24));
}

TEST(Infantry, FiveFillACellAndTheSixthStaysOutside) {
    std::string scenario = "[INFANTRY]\n";
    for (int row = 18; row < 24; ++row) scenario += Soldier("GoodGuy", "E1", 10, row);
    TestGame game(scenario);
    const CellNumber goal = CellAt(16, 20);
    for (const Infantry& soldier : InfantryPool) game.OrderMove(soldier, goal);
    game.Run(600);

    int inside = 0;
    for (const Infantry& soldier : InfantryPool) {
        inside += soldier.Coord.Cell() == goal;
        EXPECT_LE(CellDistance(soldier.Coord.Cell(), goal), 1);
        EXPECT_EQ(soldier.Mission, MissionId::Guard);
    }
    EXPECT_EQ(inside, 5);
    // Five spots in the goal and one beside it: nothing may stay reserved along the way or for the
    // place the sixth did not get.
    EXPECT_EQ(SpotsTaken(), 6);
}

TEST(Infantry, ASquadCrossesTheMapRoundAWallAndWinsItsFight) {
    std::string scenario = "[INFANTRY]\n" + Soldier("BadGuy", "E1", 55, 30);
    for (int spot = 0; spot < 4; ++spot) scenario += Soldier("GoodGuy", "E1", 5, 30, spot);
    scenario += "[OVERLAY]\n";
    for (int row = 20; row <= 42; ++row) scenario += Formatted("%d=BRIK\n", CellAt(30, row));
    TestGame game(scenario);
    const Infantry& enemy = *game.Find(InfantryId::E1, HouseId::BadGuy);
    for (const Infantry* soldier : game.All(InfantryId::E1, HouseId::GoodGuy))
        game.OrderAttack(*soldier, enemy);

    const auto enemyIsDown = [&] {
        // Checked on each evaluation, so a path that cuts through the wall in column 30 fails even
        // if the squad still arrives.
        for (const Infantry& soldier : InfantryPool) EXPECT_FALSE(WorldMap[soldier.StepGoal].HasWall());
        return enemy.Prone;
    };
    ASSERT_TRUE(game.RunUntil(enemyIsDown, 4000));
    // At strength 0 the enemy is still in the pool, playing his death. Only after that is he
    // removed and his spot given back, leaving the squad's 4.
    ASSERT_TRUE(game.RunUntil([&] { return enemy.Strength == 0; }));
    EXPECT_EQ(enemy.Action, InfantryAction::ShotDeath);
    ASSERT_TRUE(game.RunUntil([&] { return !enemy.Active; }, 100));

    EXPECT_EQ(game.House(HouseId::BadGuy).UnitsLost, 1);
    EXPECT_EQ(game.House(HouseId::BadGuy).UnitCount, 0);
    EXPECT_EQ(SpotsTaken(), 4);
}

TEST(Infantry, FearThrowsASoldierFlatAndMakesACivilianRun) {
    TestGame game("[INFANTRY]\n" + Soldier("GoodGuy", "E1", 10, 10) + Soldier("Neutral", "C2", 30, 30) +
                  Soldier("Neutral", "C10", 40, 10) + Soldier("BadGuy", "E6", 10, 50));
    Infantry& soldier = *game.Find(InfantryId::E1);
    Infantry& civilian = *game.Find(InfantryId::C2);
    Infantry& hysteric = *game.Find(InfantryId::C10);
    for (Infantry* victim : {&soldier, &civilian, &hysteric}) Hit(*victim, 2, game.Find(InfantryId::E6));
    EXPECT_EQ(soldier.Fear, 100);
    EXPECT_EQ(civilian.Fear, 200);

    game.Run(1);
    EXPECT_TRUE(soldier.Prone);
    const int before = soldier.Strength;
    Hit(soldier, 20, nullptr);
    // Lying down halves the damage, from 20 to 10.
    EXPECT_EQ(before - soldier.Strength, 10);

    // The soldier is still flat after 86 frames and up again by 96, without having left his cell.
    // The civilian runs instead, and C10's fear does not fade at all in that time.
    game.Run(85);
    EXPECT_TRUE(soldier.Prone);
    game.Run(10);
    EXPECT_FALSE(soldier.Prone);
    EXPECT_EQ(soldier.Coord.Cell(), CellAt(10, 10));
    EXPECT_NE(civilian.Coord.Cell(), CellAt(30, 30));
    EXPECT_EQ(hysteric.Fear, 200);
}

TEST(Infantry, EachWarheadHasItsDeathAndEveryBodyGoes) {
    TestGame game("");
    const std::pair<WarheadId, int> cases[] = {
        {WarheadId::Bullet, 22}, {WarheadId::Blast, 23},  {WarheadId::Piercing, 25}, {WarheadId::Ion, 26},
        {WarheadId::Melee1, 17}, {WarheadId::Melee2, 20}, {WarheadId::Chew, 22}};
    for (const auto& [warhead, action] : cases) {
        Infantry& victim = *InfantryPool.Allocate(InfantryId::E1, HouseId::BadGuy);
        ASSERT_TRUE(victim.PutOnMap(CentreOfCell(CellAt(20, 20))));
        EXPECT_EQ(Hit(victim, 1000, nullptr, warhead), DamageResult::Destroyed);
        // Compared as plain numbers, so a change in the order of the actions is noticed as well.
        // Bullet and Chew share 22.
        EXPECT_EQ(ToInt(victim.Action), action);
        EXPECT_TRUE(game.RunUntil([&] { return !victim.Active; }, 100));
    }
    EXPECT_EQ(SpotsTaken(), 0);
}

TEST(Infantry, AFlameThrowersTankTakesHisNeighbourWithHim) {
    TestGame game("[INFANTRY]\n" + Soldier("BadGuy", "E4", 20, 20) + Soldier("BadGuy", "E3", 20, 20, 1));
    Hit(*game.Find(InfantryId::E4), 1000, nullptr);
    EXPECT_TRUE(game.FindEffect(EffectId::Napalm1));
    // The neighbour in the next spot can still be found because his body is in the pool while he
    // dies.
    EXPECT_EQ(game.Find(InfantryId::E3)->Strength, 0);
}

TEST(Infantry, XeroniteHurtsAllButTheChemicalWarrior) {
    std::string scenario =
        "[INFANTRY]\n" + Soldier("GoodGuy", "E1", 10, 20) + Soldier("GoodGuy", "E5", 10, 20, 1);
    scenario += Formatted("[OVERLAY]\n%d=XN1\n%d=XN1\n", CellAt(11, 20), CellAt(12, 20));
    TestGame game(scenario);
    for (const Infantry& soldier : InfantryPool) game.OrderMove(soldier, CellAt(14, 20));
    game.Run(300);
    // Both soldiers cross the two overgrown cells in columns 11 and 12. The loss of 4 points comes
    // to 2 for each cell.
    EXPECT_EQ(game.Find(InfantryId::E1)->Strength, InfantryKinds[InfantryId::E1].FullStrength - 4);
    EXPECT_EQ(game.Find(InfantryId::E5)->Strength, InfantryKinds[InfantryId::E5].FullStrength);
}

TEST(Infantry, ACrowdedBattleLeavesTheCellsInOrder) {
    std::string scenario = "[INFANTRY]\n";
    const char* kinds[] = {"E1", "E2", "E3", "E4", "E5", "E6", "ZEVO", "C1"};
    for (int i = 0; i < 80; ++i) {
        // Five soldiers to a cell fill rows 20 to 35 on both sides, 160 in all, so spots are
        // contested from the start.
        scenario += Soldier("GoodGuy", kinds[i % 8], 10, 20 + i / 5, i % 5, "Hunt");
        scenario += Soldier("BadGuy", kinds[i % 8], 30, 20 + i / 5, i % 5, "Hunt");
    }
    TestGame game(scenario);
    game.Run(1000);
    // Makes sure that a real battle took place, with more than 60 dead, before the cells are
    // examined.
    EXPECT_LT(InfantryPool.Count(), 100);

    while (InfantryPool.Count() > 0) InfantryPool.ActiveAt(0).Destroy();
    EXPECT_EQ(SpotsTaken(), 0);
    for (CellNumber cell = 0; cell < MapCellCount; ++cell) {
        // Other objects may rightly overlap a cell; only soldiers must have disappeared from the
        // lists.
        for (const MapEntity* overlapper : WorldMap[cell].Overlappers) EXPECT_FALSE(As<Infantry>(overlapper));
    }
}

// Ends with the [INFANTRY] header so that soldiers' lines can be appended directly.
constexpr const char* EnemyPlant = "[STRUCTURES]\n0=BadGuy,NUKE,256,1300,0,None\n[INFANTRY]\n";

TEST(Infantry, AnEngineerCapturesABuildingAndIsSpent) {
    TestGame game(EnemyPlant + Soldier("GoodGuy", "E6", 10, 22));
    Infantry& engineer = *game.Find(InfantryId::E6);
    Structure& plant = *game.Find(StructureId::Nuke);
    ASSERT_EQ(engineer.ActionOnObject(plant), CursorAction::Capture);

    engineer.OrderOnObject(CursorAction::Capture, plant);
    EXPECT_TRUE(game.RunUntil([&] { return plant.OwningHouse() == HouseId::GoodGuy; }));
    EXPECT_FALSE(engineer.Active);
    EXPECT_EQ(SpotsTaken(), 0);
}

TEST(Infantry, LateInTheCampaignAnEngineerMustBeSentIntoABuilding) {
    TestGame game("[STRUCTURES]\n0=BadGuy,NUKE,256,1300,0,None\n1=BadGuy,EYE,256,1310,0,None\n[INFANTRY]\n" +
                  Soldier("GoodGuy", "E6", 10, 22));
    Infantry& engineer = *game.Find(InfantryId::E6);
    const struct {
        int Scenario;
        StructureId Building;
        CursorAction Cursor;
        // Tells whether merely being given the target makes the engineer walk there. Only scenario
        // 12 with NUKE does; in the two middle cases the cursor still offers the capture, but he
        // needs an explicit order.
        bool Walks;
    } cases[] = {{12, StructureId::Nuke, CursorAction::Capture, true},
                 {12, StructureId::Eye, CursorAction::Capture, false},
                 {13, StructureId::Nuke, CursorAction::Capture, false},
                 {13, StructureId::Eye, CursorAction::None, false}};
    for (const auto& test : cases) {
        const ScopedValue number(ScenarioNumber, test.Scenario);
        Structure& building = *game.Find(test.Building);
        // Without this, the goal set in the first case would still be there in the third, which
        // uses the same building and expects none.
        engineer.SetDestination(TargetRef::None);
        EXPECT_EQ(engineer.ActionOnObject(building), test.Cursor) << test.Scenario;
        engineer.SetTarget(building.ToTargetRef());
        EXPECT_EQ(engineer.NavTarget == building.ToTargetRef(), test.Walks) << test.Scenario;
    }
}

TEST(Infantry, TheCommandoPlantsAChargeAndRuns) {
    TestGame game(EnemyPlant + Soldier("GoodGuy", "ZEVO", 10, 22));
    Infantry& commando = *game.Find(InfantryId::Zevo);
    Structure& plant = *game.Find(StructureId::Nuke);
    ASSERT_EQ(commando.ActionOnObject(plant), CursorAction::Sabotage);

    commando.OrderOnObject(CursorAction::Sabotage, plant);
    ASSERT_TRUE(game.RunUntil([&] { return plant.ChargePlanted; }));
    EXPECT_TRUE(IsValidTarget(commando.NavTarget));
    // Shows that the commando's run comes from planting the charge and not from the option that
    // makes units scatter. The building must fall within 25 frames, and he must outlive it.
    EXPECT_FALSE(SpecialOptions.Has(Special::UnitsScatter));
    EXPECT_TRUE(game.RunUntil([&] { return plant.Strength == 0; }, 25));
    EXPECT_GT(commando.Strength, 0);
}

}  // namespace
