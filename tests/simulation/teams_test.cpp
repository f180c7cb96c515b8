// The scenario's script: team kinds, teams, triggers and reinforcements.
#include <gtest/gtest.h>

#include "simulation/saves/saved_game.h"
#include "simulation/teams/reinforcements.h"
#include "tests/support/test_game.h"

namespace {

constexpr HouseId Good = HouseId::GoodGuy;
constexpr HouseId Bad = HouseId::BadGuy;

// Deals 10000 points, far above the highest full strength listed further down (300 for MTNK), so
// that one call finishes its object. The result is handed back for the case that checks it.
DamageResult Kill(MapEntity& object) {
    int damage = 10000;
    return object.ApplyDamage(damage, 0, WarheadId::Blast, nullptr);
}

// Null counts as not being there, so the result of a lookup that may find nothing can be passed
// straight in. The slack of 3 cells allows for group members that stop beside their goal because
// others already stand on it.
bool IsAt(const MapEntity* object, CellNumber cell, int slack = 3) {
    return object && !object->OffMap && CellDistance(object->Coord.Cell(), cell) <= slack;
}

// The type of the id selects what is counted, so one call serves vehicles and soldiers alike.
// Objects waiting off the map or standing outside the playable window are left out, which is how
// the reinforcement cases tell an arrival from a mere creation.
template <class Id> int CountInWindow(Id kind) {
    return static_cast<int>(std::ranges::count_if(TestGame::All(kind), [](const MapEntity* object) {
        return !object->OffMap && WorldMap.InMapWindow(object->Coord.Cell());
    }));
}

// The window covers columns and rows 10 to 39 of a map 64 cells wide, leaving room outside it for
// arrivals. Waypoint 0 is cell 1300 = 20 * 64 + 20, so column 20, row 20; waypoint 27 is 1625 = 25
// * 64 + 25.
constexpr const char* Island = R"(
    [MAP]
    X=10
    Y=10
    Width=30
    Height=30
    [Waypoints]
    0=1300
    27=1625
)";

// Turns everything from the given row to the end of the map into water, over the full width.
// RecomputeLand comes last because it has to see the new template and icon. With row 34, the six
// lowest rows of the Island window, 34 to 39, are flooded.
void FloodFromRow(int row) {
    for (CellNumber cell = CellAt(0, row); cell < MapCellCount; ++cell) {
        WorldMap[cell].Template = TileSetId::W1;
        WorldMap[cell].Icon = 0;
        WorldMap[cell].RecomputeLand();
    }
}

// `line` is a team type's from its count of members on.
bool Deliver(const std::string& line) {
    TeamKind& kind = *TeamKindPool.Allocate();
    // The fixed part supplies the house, five flags, priority 7, a limit of one team and two more
    // fields, so `line` must begin with the number of member classes. For example,
    // "2,JEEP:2,E1:2,0" means two classes and no orders.
    ParseTeamKindLine(kind, "GoodGuy,0,0,0,0,0,7,1,0,0," + line, "ARRIVE");
    return DeliverReinforcement(&kind);
}

// The line mixes ':' and ',' as separators and upper with lower case, and leaves out its last
// field, Prebuild, which then has to come out as true. Because [TeamTypes] is present, the older
// [Teams] section must add nothing, hence a count of 1.
TEST(TeamKinds, AreReadFieldByField) {
    TestGame game(R"(
        [TeamTypes]
        LongerThanEight=BadGuy,1,0,3,2,0,12,3,4,5,3,E1:2,NOSUCH:1,ltnk,4,2,Move:3,attack base,20,0
        [Teams]
        Old=BadGuy,0,0,0,0,0,7,1,0,0,E1:1
    )");
    ASSERT_EQ(TeamKindPool.Count(), 1);
    // Names are cut to eight characters and compared without regard to case: "LongerThanEight"
    // becomes "LongerTh", which "longerth" finds.
    const TeamKind& kind = *TeamKindFromName("longerth");
    // Flags are given as numbers here: 3 sets its flag, while the 2 in the place of AutocreateOnly
    // leaves that one unset, as happens when the lowest bit decides.
    EXPECT_TRUE(kind.AvoidsThreats && kind.IgnoresAttacks && !kind.AutocreateOnly);
    EXPECT_TRUE(!kind.Reinforce && kind.Prebuild);
    EXPECT_EQ(kind.Priority, 12);
    EXPECT_EQ(kind.MaxTeams, 3);
    // The unknown NOSUCH is dropped together with its count and the next class moves up, so ltnk
    // lands at index 1 and the total is 2 + 4 = 6.
    EXPECT_EQ(kind.MemberKinds[1], &VehicleKinds[VehicleId::Ltnk]);
    EXPECT_EQ(kind.WantedCount(), 6);
    EXPECT_EQ(kind.OrderAt(1).Mission, TeamMission::AttackBase);
    EXPECT_EQ(kind.OrderAt(1).Argument, 20);

    // Without [TeamTypes] the older section is read. Its lines have no count of member classes:
    // the members simply run to the end of the line, here 1 E1 and 3 E2, making 4.
    ASSERT_TRUE(game.Start("[Teams]\nOld=BadGuy,0,0,0,0,0,7,1,0,9,E1:1,E2,3"));
    EXPECT_EQ(TeamKindFromName("Old")->WantedCount(), 4);
}

TEST(TeamKinds, TooMuchIsCutAndNonsenseDoesNoHarm) {
    std::string text = "[TeamTypes]\nBig=BadGuy,0,0,0,0,0,7,0,0,0,7";
    for (int member = 0; member < 7; ++member) text += ",E1:1";
    // The count of orders stands behind seven classes, of which five are kept. The two surplus
    // ones must still be read past, or "E1" would be taken for this count and the check for 20
    // orders would fail.
    text += ",2000000000";
    for (int mission = 0; mission < 25; ++mission) text += ",Guard:1";
    text +=
        "\nOdd=BadGuy,0,0,0,0,0,9,1,0,0,1,E1:1,7,Move:99,Move:-1,Unload:5,Move to Cell:9999,Dance:1,"
        "Attack Tarcom:12345,Loop:-9\nLost=Nobody,0,0,0,0,0,7,1,0,0,1,E1:1,0\n";
    // Together with Big, Odd and Lost this makes 48 kinds for 40 places. The six lettered triggers
    // and the 45 below likewise make 51 for 40, so the useful lines have to come first.
    for (int kind = 0; kind < 45; ++kind) text += Formatted("K%d=x\n", kind);
    text +=
        "[Triggers]\nA=Time,Create Team,1,BadGuy,Lost,0\nB=Time,Create Team,1,BadGuy,Gone,0\n"
        "C=Time,Reinforce.,1,BadGuy,Lost,0\nD=Time,DZ at 'Z',1,BadGuy,None,0\nE=Time,Dstry Teams,1,BadGuy\n"
        "F=Time,Autocreate,1,BadGuy,None,0\n";
    for (int trigger = 0; trigger < 45; ++trigger) text += Formatted("T%d=,\n", trigger);
    TestGame game(text + "[Basic]\nBuildLevel=0\n[INFANTRY]\n000=BadGuy,E1,256,1300,0,Guard,0,None");

    EXPECT_EQ(TeamKindPool.Count(), 40);
    EXPECT_EQ(TriggerPool.Count(), 40);
    EXPECT_EQ(TeamKindFromName("Big")->MemberClassCount, 5);
    EXPECT_EQ(TeamKindFromName("Big")->MissionCount, 20);
    const TeamKind& odd = *TeamKindFromName("Odd");
    // The single soldier lets Odd form its team. The team must then get through its seven
    // nonsensical orders and disband within 60 frames, rather than hang on an order it cannot
    // carry out.
    ASSERT_TRUE(game.RunUntil([&] { return TeamCountByKind(odd) == 1; }, 100));
    EXPECT_TRUE(game.RunUntil([&] { return TeamCountByKind(odd) == 0; }, 60));
}

TEST(Teams, TheComputerGathersATeamSendsItByAWaypointAndAttacks) {
    TestGame game(R"(
        [TeamTypes]
        Raid=BadGuy,0,0,0,0,0,7,1,0,0,2,LTNK:2,E1:2,2,Move:0,Attack Base:50
        [Waypoints]
        0=1310
        [UNITS]
        000=BadGuy,LTNK,256,650,0,Guard,None
        001=BadGuy,LTNK,256,660,0,Guard,None
        002=BadGuy,LTNK,256,520,0,Area Guard,None
        [INFANTRY]
        000=BadGuy,E1,256,780,0,Guard,0,None
        001=BadGuy,E1,256,970,0,Guard,0,None
        [STRUCTURES]
        000=GoodGuy,NUKE,256,2590,0,None
    )");
    // The tanks are indexed in the order of their lines. The third is on Area Guard instead of
    // Guard and must not be recruited, so the team has two tanks and two soldiers.
    const auto tanks = game.All(VehicleId::Ltnk);
    const Structure& target = *game.Find(StructureId::Nuke);
    // Cell 1310 is waypoint 0, well away from the building at 2590. Waiting for both tanks here
    // proves that the Move order is carried out before the attack begins.
    ASSERT_TRUE(game.RunUntil([&] { return IsAt(tanks[0], 1310) && IsAt(tanks[1], 1310); }));
    EXPECT_EQ(TeamPool.Count(), 1);
    EXPECT_EQ(TeamPool.ActiveAt(0).MemberCount, 4);
    EXPECT_TRUE(TeamPool.ActiveAt(0).HasSoundMembers());
    EXPECT_EQ(tanks[2]->Team, nullptr);
    EXPECT_TRUE(game.RunUntil([&] { return !target.Active; }));
}

// There are no soldiers to recruit, so all three teams must disband in the same frame. If removing
// one made the walk over the teams step past its neighbour, a team would still be there after this
// single frame.
TEST(Teams, NoneLosesItsTurnToOneThatDisbands) {
    TestGame game("[TeamTypes]\nEmpty=GoodGuy,0,0,0,0,0,7,3,0,0,1,E1:1,0");
    for (int team = 0; team < 3; ++team) ASSERT_TRUE(CreateTeamFromKind(*TeamKindFromName("Empty")));
    game.Run(1);
    EXPECT_EQ(TeamPool.Count(), 0);
}

TEST(Teams, WavesDrawOnTheKindsKeptForThem) {
    TestGame game(R"(
        [TeamTypes]
        Wave=BadGuy,0,0,0,1,0,7,5,0,0,1,E1:1,1,Guard:50
        [Triggers]
        AUTO=Time,Autocreate,4,BadGuy,None,0
        [Basic]
        BuildLevel=4
    )");
    // A Time value of n goes off after (n - 1) * 90 frames, so 4 means frame 270. At 265 no team
    // may exist, as the fourth flag keeps this kind for waves; at 275 the wave has come, below the
    // limit of 5.
    game.Run(265);
    EXPECT_EQ(TeamPool.Count(), 0);
    game.Run(10);
    EXPECT_EQ(TeamPool.Count(), 2);
}

TEST(Teams, AWaveAtLevelZeroIsOneOrTwo) {
    // The limit of 50 teams is set high so that it cannot hide a wave that is too large. The size
    // may vary from run to run, so the checks accept a range.
    TestGame game("[TeamTypes]\nWave=BadGuy,0,0,0,1,0,7,50,0,0,1,E1:1,0\n[Basic]\nBuildLevel=0");
    game.House(Bad).Autocreate = true;
    game.Run(1);
    EXPECT_GE(TeamPool.Count(), 1);
    EXPECT_LE(TeamPool.Count(), 2);
}

TEST(Teams, OnlyAHigherPriorityTakesAUnitAndSuspensionFreesIt) {
    TestGame game(R"(
        [TeamTypes]
        Low=BadGuy,0,0,0,0,0,5,0,0,0,1,E1:2,0
        High=BadGuy,0,0,0,0,0,8,0,0,0,1,E1:2,0
        [INFANTRY]
        000=BadGuy,E1,256,780,0,Guard,0,None
    )");
    // A limit of 0 teams forbids making one during play. Inside a SetupScope the same call
    // succeeds, which is how the lambda below gets its teams.
    EXPECT_EQ(CreateTeamFromKind(*TeamKindFromName("Low")), nullptr);
    const auto make = [](const char* name) {
        const SetupScope setup;
        return CreateTeamFromKind(*TeamKindFromName(name));
    };
    const Infantry& soldier = *game.Find(InfantryId::E1);
    const Team* first = make("Low");
    // A second team of equal priority, 5, must not take the soldier from the first. High, with 8,
    // may do so, and the count in the team that loses him has to fall back to 0.
    make("Low");
    game.Run(2);
    EXPECT_EQ(soldier.Team, first);
    const Team* high = make("High");
    game.Run(2);
    EXPECT_EQ(soldier.Team, high);
    EXPECT_EQ(first->PresentCounts[0], 0);

    // Both priorities, 5 and 8, are below 9, so both teams let go of their members. The soldier is
    // still free 1795 frames later and is back with High within 10 more, which puts the suspension
    // at about 1800 frames.
    SuspendTeamsBelowPriority(9);
    game.Run(1795);
    EXPECT_EQ(soldier.Team, nullptr);
    game.Run(10);
    EXPECT_EQ(soldier.Team, high);
}

TEST(Teams, LoopUntilWeakenedThenFallBackToABuilding) {
    TestGame game(R"(
        [TeamTypes]
        Post=BadGuy,0,0,0,0,0,7,1,0,0,1,BGGY:3,2,Guard:1,Loop:0
        [UNITS]
        000=BadGuy,BGGY,256,650,0,Guard,None
        001=BadGuy,BGGY,256,651,0,Guard,None
        002=BadGuy,BGGY,256,652,0,Guard,None
        [STRUCTURES]
        000=BadGuy,NUKE,256,1630,0,None
    )");
    const auto cars = game.All(VehicleId::Bggy);
    game.Run(100);
    const Team& team = TeamPool.ActiveAt(0);
    // Two of three cars are still enough to go on looping through the orders. Once only one is
    // left, the team gives up its mission and falls back to its own building at cell 1630.
    cars[0]->Destroy();
    game.Run(400);
    EXPECT_TRUE(team.OnMission);
    cars[1]->Destroy();
    EXPECT_TRUE(game.RunUntil([&] { return IsAt(cars[2], 1630, 5); }, 600));
    EXPECT_FALSE(team.OnMission);
    cars[2]->Destroy();
    game.Run(1);
    EXPECT_FALSE(team.Active && team.Launched);
}

TEST(Teams, AndTriggersCarryOnAfterALoad) {
    TestGame game(R"(
        [TeamTypes]
        Walk=BadGuy,0,0,0,0,0,7,1,0,0,2,BGGY:1,E1:1,1,Move:0
        [Triggers]
        LATE=Time,Lose,12,BadGuy,Walk,0
        [Waypoints]
        0=665
        [UNITS]
        000=BadGuy,BGGY,256,650,0,Guard,None
        [INFANTRY]
        000=BadGuy,E1,256,651,0,Guard,0,None
    )");
    game.Run(120);
    ASSERT_TRUE(WriteSavedGame(1, "On the way"));
    // These 300 frames are played only to be undone by the load. Afterwards the soldier is looked
    // up anew, so no object held from before the load is used.
    game.Run(300);
    ASSERT_TRUE(ReadSavedGame(1));

    EXPECT_EQ(TeamCountByKind(*TeamKindFromName("Walk")), 1);
    EXPECT_TRUE(game.RunUntil([&] { return IsAt(game.Find(InfantryId::E1), 665); }, 800));
    EXPECT_TRUE(game.RunUntil([&] { return game.Outcome; }));
    // The trigger's 12 gives (12 - 1) * 90 = 990 frames, and the outcome follows 15 + 1 frames
    // later, at 1006. A frame counter or countdown that was not restored with the saved game would
    // shift this number.
    EXPECT_EQ(GameFrame, 11 * 90 + 15 + 1);
}

TEST(Triggers, WipingOutAHouseWinsOrLosesOnceTheGraceIsOver) {
    for (const HouseId loser : {Good, Bad}) {
        TestGame game(R"(
            [Triggers]
            WIN=All Destr.,Win,0,BadGuy,None,0
            LOSE=All Destr.,Lose,0,GoodGuy,None,0
            [UNITS]
            000=GoodGuy,HARV,256,650,0,Sleep,None
            001=BadGuy,HARV,256,3000,0,Sleep,None
        )");
        // The house is wiped out before the first frame, yet the outcome may only come at 450 + 15
        // + 1 = 466, just inside the 500 frames allowed. Sleep keeps the harvesters where they are
        // meanwhile.
        game.Find(VehicleId::Harv, loser)->Destroy();
        ASSERT_TRUE(game.RunUntil([&] { return game.Outcome; }, 500));
        EXPECT_EQ(game.Outcome, loser == Bad ? MissionEnd::Won : MissionEnd::Lost);
        EXPECT_EQ(GameFrame, 450 + 15 + 1);
    }
}

// The one soldier, vehicle or building that a scenario made.
CombatObject& OnlyObject() {
    // The order of the pools does not matter while exactly one object exists. The caller asserts
    // that first, since the last line takes a building for granted.
    if (InfantryPool.Count() > 0) return InfantryPool.ActiveAt(0);
    if (GroundVehiclePool.Count() > 0) return GroundVehiclePool.ActiveAt(0);
    return StructurePool.ActiveAt(0);
}

// A line may give so little strength that it rounds to none. The kinds' full strengths: E1 50, E3 25,
// MTNK 300, ARTY 75, NUKE 200, ARCO 100.
TEST(Triggers, WhatAScenarioGivesNoStrengthCanStillBeWipedOut) {
    const struct {
        const char* Section;
        const char* Line;
    } cases[] = {
        {"INFANTRY", "BadGuy,E1,0,3000,0,Guard,0,None"}, {"INFANTRY", "BadGuy,E3,1,3000,0,Guard,0,None"},
        {"UNITS", "BadGuy,MTNK,0,3000,0,Guard,None"},    {"UNITS", "BadGuy,ARTY,1,3000,0,Guard,None"},
        {"STRUCTURES", "BadGuy,NUKE,0,3000,0,None"},     {"STRUCTURES", "BadGuy,ARCO,1,3000,0,None"},
    };
    for (const auto& [section, line] : cases) {
        SCOPED_TRACE(line);
        TestGame game(std::string("[Triggers]\nWIN=All Destr.,Win,0,BadGuy,None,0\n[") + section +
                      "]\n000=" + line);
        ASSERT_EQ(InfantryPool.Count() + GroundVehiclePool.Count() + StructurePool.Count(), 1);
        CombatObject& object = OnlyObject();
        // Strengths in a scenario are parts of 256: ARTY with 1 gives 75 * 1 / 256, which rounds
        // down to 0 and must be raised to 1, so that the object can still be destroyed and counted
        // as beaten.
        EXPECT_EQ(object.Strength, 1);
        EXPECT_EQ(Kill(object), DamageResult::Destroyed);
        // A crew that climbs out of the wreck is one more to beat.
        const auto beatTheCrew = [&] {
            // This condition also acts: it is evaluated as the frames run, so crew members who
            // appear later are caught too. Walking a snapshot keeps the loop independent of
            // removals from the pool.
            for (Infantry* crew : InfantryPool.Snapshot()) Kill(*crew);
            return game.Outcome.has_value();
        };
        EXPECT_TRUE(game.RunUntil(beatTheCrew, 500));
        EXPECT_EQ(game.Outcome, MissionEnd::Won);
    }
}

TEST(Triggers, AWinWaitsForEveryAllowWin) {
    TestGame game(R"(
        [Triggers]
        WIN=Credits,Win,0,GoodGuy,None,0
        TIME=Time,Allow Win,3,GoodGuy,None,0
        XXXX=None,Allow Win,0,GoodGuy,None,0
        CELL=Player Enters,Dstry Trig 'XXXX',0,None,None,0
        [CellTriggers]
        655=CELL
        [UNITS]
        000=GoodGuy,JEEP,256,650,0,Guard,None
    )");
    // TIME and XXXX each hold back the win, hence 2. TIME's value of 3 means (3 - 1) * 90 = 180
    // frames, so it has not yet counted at this point but has after 100 more.
    game.Run(180);
    EXPECT_EQ(game.House(Good).WinBlockers, 2);
    game.Run(100);
    EXPECT_EQ(game.House(Good).WinBlockers, 1);
    // XXXX has no event of its own and can only be removed by CELL, which the jeep sets off at
    // cell 655. When no trigger is left the last hold is gone, and the win must come on exactly
    // the sixtieth frame.
    game.OrderMove(*game.Find(VehicleId::Jeep), 655);
    ASSERT_TRUE(game.RunUntil([] { return TriggerPool.Count() == 0; }));
    EXPECT_FALSE(WorldMap[CellNumber{655}].HasTrigger);
    game.Run(59);
    EXPECT_FALSE(game.Outcome);
    game.Run(1);
    EXPECT_EQ(game.Outcome, MissionEnd::Won);
}

TEST(Triggers, OneForAllSpringsWithItsLastObject) {
    TestGame game(R"(
        [Triggers]
        ALL=Destroyed,All to Hunt,0,None,None,1
        [UNITS]
        000=GoodGuy,JEEP,256,650,0,Guard,ALL
        001=GoodGuy,JEEP,256,660,0,Guard,ALL
        002=BadGuy,LTNK,256,3000,0,Guard,None
    )");
    const GroundVehicle& tank = *game.Find(VehicleId::Ltnk);
    for (GroundVehicle* jeep : game.All(VehicleId::Jeep)) {
        // In the second round this check shows that losing the first jeep changed nothing. The
        // closing 1 on the trigger's line asks for all the objects attached to it.
        EXPECT_EQ(tank.QueuedMission, MissionId::None);
        Kill(*jeep);
    }
    EXPECT_EQ(tank.QueuedMission, MissionId::Hunt);
    EXPECT_EQ(TriggerPool.Count(), 0);
}

TEST(Triggers, CapturingTheObjectiveWinsAndDestroyingItLoses) {
    for (const bool captured : {true, false}) {
        TestGame game(R"(
            [Triggers]
            GOAL=Any,Cap=Win/Des=Lose,0,None,None,0
            [STRUCTURES]
            000=BadGuy,HQ,256,1300,0,GOAL
        )");
        Structure& objective = *game.Find(StructureId::Hq);
        objective.RevealTo(LocalHouse);
        // One trigger, tied to the building by the last field of its line, has to give opposite
        // results depending on how the building is lost.
        if (captured) objective.Capture(*LocalHouse);
        if (!captured) Kill(objective);
        game.Run(60);
        EXPECT_EQ(game.Outcome, captured ? MissionEnd::Won : MissionEnd::Lost);
    }
}

TEST(Triggers, InALinkedGameNeverMeanTheLocalPlayer) {
    TestGame game(R"(
        [Triggers]
        LOSE=Time,Lose,1,Neutral,None,0
        AIR=Time,Airstrike,1,Neutral,None,0
        CELL=Player Enters,Win,0,None,None,0
    )",
                  LinkedGame());
    // A Time value of 1 runs out at once, so three frames are enough. Neutral's triggers must work
    // for Neutral itself: the airstrike goes to that house, and the local player neither loses nor
    // receives it.
    game.Run(3);
    EXPECT_FALSE(LocalHouse->Losing);
    EXPECT_FALSE(LocalHouse->Airstrike.Present);
    EXPECT_TRUE(game.House(HouseId::Neutral).Airstrike.Present);
    EXPECT_EQ(TriggerFromName("CELL")->House, HouseId::None);
}

TEST(Reinforcements, DriveInOverEachEdge) {
    for (const std::string edge : {"North", "East", "South", "West"}) {
        SCOPED_TRACE(edge);
        TestGame game(Island + ("[GoodGuy]\nEdge=" + edge));
        ASSERT_TRUE(Deliver("2,JEEP:2,E1:2,0"));
        EXPECT_EQ(CountInWindow(VehicleId::Jeep), 0);
        // No frame runs between the two deliveries, so the tanks must find room while the first
        // group is still outside the window. By the time a tank reaches waypoint 0, the group
        // without orders must have driven in as well.
        ASSERT_TRUE(Deliver("1,MTNK:2,1,Move:0"));
        EXPECT_TRUE(game.RunUntil([&] { return IsAt(game.Find(VehicleId::Mtnk), 1300); }));
        EXPECT_EQ(CountInWindow(VehicleId::Jeep), 2);
        EXPECT_EQ(CountInWindow(InfantryId::E1), 2);
    }
}

TEST(Reinforcements, AreFlownToTheDropZoneWithOrWithoutAScript) {
    // Without orders the transport must still choose waypoint 27, cell 1625, the same place the
    // explicit Unload names. Afterwards both the aircraft and the team have to be gone.
    for (const std::string script : {"0", "1,Unload:27"}) {
        SCOPED_TRACE(script);
        TestGame game(Island);
        ASSERT_TRUE(Deliver("2,E1:3,TRAN:1," + script));
        EXPECT_EQ(game.Find(AircraftId::Tran)->Cargo.Count(), 3);
        ASSERT_TRUE(game.RunUntil([] { return CountInWindow(InfantryId::E1) == 3; }));
        EXPECT_TRUE(IsAt(game.Find(InfantryId::E1), 1625, 5));
        EXPECT_TRUE(game.RunUntil([] { return AirUnitPool.Count() == 0 && TeamPool.Count() == 0; }));
    }
}

TEST(Reinforcements, LandOnTheBeachAndSailTheShippingLane) {
    TestGame game(Island);
    FloodFromRow(34);
    ASSERT_TRUE(Deliver("2,LST:1,E1:3,0"));
    EXPECT_TRUE(game.RunUntil([] { return CountInWindow(InfantryId::E1) == 3; }));
    // The craft has to leave once it is empty, with orders or without. Waiting for that also makes
    // sure that the next delivery is checked with a craft of its own.
    EXPECT_TRUE(game.RunUntil([&] { return !game.Find(VehicleId::Lst); }));
    ASSERT_TRUE(Deliver("2,LST:1,JEEP:1,1,Move:0"));
    EXPECT_TRUE(game.RunUntil([&] { return !game.Find(VehicleId::Lst); }));
    EXPECT_EQ(CountInWindow(VehicleId::Jeep), 1);

    ASSERT_TRUE(Deliver("1,BOAT:2,0"));
    // Two boats are asked for but only one is put on the map. It sails along the first flooded
    // row, 34, to the column of waypoint 0.
    EXPECT_EQ(game.Count(VehicleId::Boat), 1);
    EXPECT_TRUE(game.RunUntil([&] { return IsAt(game.Find(VehicleId::Boat), CellAt(20, 34)); }));
}

TEST(Reinforcements, ThatCannotArriveFailAndLeaveNothingBehind) {
    const struct {
        std::string Edge;
        std::string Members;
    } cases[] = {{"Visible", "1,E1:2"},
                 {"HomeBase", "2,APC:1,E1:2"},
                 {"North", "2,LST:1,E1:2"},
                 {"North", "1,BOAT:1"},
                 {"North", "1,E1:0"}};
    for (const auto& [edge, members] : cases) {
        TestGame game(Island + ("[GoodGuy]\nEdge=" + edge));
        EXPECT_FALSE(Deliver(members + ",1,Move:0")) << members;
        // Members may already have been created when the delivery fails, so besides the false
        // result the pools must be empty and the house's tally back at 0. The island has no water
        // here, which rules out LST and BOAT.
        EXPECT_EQ(InfantryPool.Count() + GroundVehiclePool.Count() + TeamPool.Count(), 0) << members;
        EXPECT_EQ(game.House(Good).UnitCount, 0) << members;
    }
}

TEST(Reinforcements, ATemporaryKindGoesWhenItsWorkIsDone) {
    TestGame game(Island +
                  std::string("[GoodGuy]\nEdge=South\n[STRUCTURES]\n000=GoodGuy,AFLD,256,1040,0,None"));
    PlayerHouse& house = game.House(Good);
    // The count covers all team kinds, which works because the scenario defines none: 0 means that
    // the temporary one has been given back.
    const auto isDone = [] { return TeamKindPool.Count() == 0; };
    game.Find(StructureId::Afld)->RevealTo(LocalHouse);
    game.Run(2);

    // The airfield hands its product to a cargo plane; the team is led by what the plane brings.
    GroundVehicle* product = GroundVehiclePool.Allocate(VehicleId::Ltnk, Good);
    ASSERT_EQ(game.Find(StructureId::Afld)->ReleaseObject(*product), ReleaseResult::Done);
    ASSERT_EQ(TeamPool.Count(), 1);
    EXPECT_TRUE(TeamPool.ActiveAt(0).FirstMember->Is(VehicleId::Ltnk));
    EXPECT_TRUE(game.RunUntil([&] { return IsAt(game.Find(VehicleId::Ltnk), 1040, 6); }));
    EXPECT_TRUE(isDone());

    ASSERT_TRUE(LaunchReinforcementTeam(house, VehicleKinds[VehicleId::Jeep], nullptr, TeamMission::None, 0));
    EXPECT_TRUE(game.RunUntil(isDone));
    EXPECT_TRUE(IsAt(game.Find(VehicleId::Jeep), 1625));

    FloodFromRow(34);
    // With the south now under water, the temporary kind must already be gone when the launch
    // returns, before the tank has to be in the window. The jeep above keeps its kind until a
    // later frame.
    ASSERT_TRUE(LaunchReinforcementTeam(house, VehicleKinds[VehicleId::Mtnk], nullptr, TeamMission::None, 0));
    EXPECT_TRUE(isDone());
    EXPECT_TRUE(game.RunUntil([] { return CountInWindow(VehicleId::Mtnk) == 1; }));
}

}  // namespace
