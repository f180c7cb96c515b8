// Houses: money, power, what they may build, special weapons, and the end of a multiplayer game.
#include <gtest/gtest.h>

#include "simulation/houses/player_scores.h"
#include "simulation/scenario/scenario.h"
#include "tests/support/test_game.h"

namespace {

constexpr HouseId Good = HouseId::GoodGuy;
constexpr HouseId Bad = HouseId::BadGuy;

// The order goes in as a command event aimed at the cell under the target's midpoint. Each caller
// runs frames afterwards before it looks for an effect.
void Fire(TestGame& game, SpecialWeapon weapon, const MapEntity& target, HouseId house = HouseId::None) {
    game.Send(CommandEvent::MakeSpecialPlace(weapon, target.MidpointCoord().Cell()), house);
}

// An object that is no longer active counts as hurt, so a target destroyed outright still ends a
// RunUntil that waits on this.
bool IsHurt(const MapEntity& object) {
    return !object.Active || object.Strength < object.Kind().FullStrength;
}

bool Offers(SpecialWeapon weapon) {
    return ShellStandIn.Offers(ClassId::SpecialWeapon, ToInt(weapon));
}

// A player's buildings count only once they have been seen.
void SeeOwnBase() {
    for (Structure& building : StructurePool) {
        if (building.PlayerOwned) building.RevealTo(LocalHouse);
    }
}

PlayerHouse& HouseOfPlayer(int player) {
    return TestGame::House(PlayerHouseIds[player]);
}

// Start cells for linked games. With 64 cells to a row, 650 is column 10 of row 10 and 3250 is
// column 50 of row 50.
constexpr const char* Arena = R"(
    [Waypoints]
    0=650
    1=690
    2=3210
    3=3250
    4=2060
    5=2100
)";

TEST(House, ReadsItsSectionOfTheScenario) {
    TestGame game(R"(
        [BadGuy]
        Credits=12
        MaxUnit=100
        MaxBuilding=200
        Edge=west
        Allies=Special, Nobody Multi1
    )");
    const PlayerHouse& house = game.House(Bad);
    // Credits are written in hundreds, so 12 gives 1200.
    EXPECT_EQ(house.Credits, 1200);
    EXPECT_EQ(house.MaxUnit, 150);
    EXPECT_EQ(house.MaxBuilding, 200);
    EXPECT_EQ(house.Edge, SourceEdge::West);
    // Commas and blanks both separate names, a name that is no house is passed over, and the house
    // itself joins the set without being listed.
    EXPECT_EQ(house.Allies, HouseSet({Bad, HouseId::Special, HouseId::Multi1}));
    EXPECT_EQ(game.House(Good).Allies, HouseSet({Good, HouseId::Neutral}));
}

TEST(House, SpendsXeroniteFirstAndLosesWhatItCannotStore) {
    TestGame game("[GoodGuy]\nCredits=5");
    PlayerHouse& house = game.House(Good);
    house.AdjustCapacity(false, 1000);
    // Only 1000 of the 1030 fit, so 30 are lost; the credits stay at the 500 read from the
    // scenario.
    house.AddHarvest(1030);
    EXPECT_EQ(house.StoredXeronite, 1000);
    EXPECT_TRUE(house.StorageFull);

    // With true the overflow is handed back and not credited: capacity falls from 1000 to 800, and
    // the 200 that no longer fit are the result.
    EXPECT_EQ(house.AdjustCapacity(true, -200), 200);
    // With false the overflow becomes credits and the result is 0. Capacity falls to 30, so 770 of
    // the 800 stored are cashed in: 500 + 770 = 1270.
    EXPECT_EQ(house.AdjustCapacity(false, -770), 0);
    EXPECT_EQ(house.Credits, 1270);

    // The store pays first: its last 30 go, and the other 70 come out of the credits.
    house.Pay(100);
    EXPECT_EQ(house.StoredXeronite, 0);
    EXPECT_EQ(house.Credits, 1200);
}

TEST(House, SpreadsThreatOverNeighbouringRegionsAndTakesItBack) {
    TestGame game("");
    PlayerHouse& house = game.House(Bad);
    // With 18 regions to a row, region 19 is the second of the second row. It takes the full 7,
    // the regions beside and above it take 3, and the corners take 1: a half and a quarter,
    // rounded down.
    house.AddRegionThreat(7, 19);
    EXPECT_EQ(std::vector(&house.RegionThreat[0], &house.RegionThreat[3]), std::vector({1, 3, 1}));
    EXPECT_EQ(std::vector(&house.RegionThreat[18], &house.RegionThreat[22]), std::vector({3, 7, 3, 0}));
    // Taking threat away must round as adding it did. Half of -7, cut toward zero, is -3 and
    // cancels the 3; rounding down would give -4 and leave a remainder.
    house.AddRegionThreat(-7, 19);
    EXPECT_EQ(house.RegionThreat, decltype(house.RegionThreat){});
}

TEST(House, MayBuildWhatTheCampaignHasReached) {
    TestGame game("");
    const CombatKind* stealthTank = &VehicleKinds[VehicleId::Stnk];
    const CombatKind* sandbags = &StructureKinds[StructureId::Sbag];
    const StructureSet all = StructureSet::FromBits(UINT32_MAX);
    // Several rows differ in one condition only. Good gets sandbags at level 8 but not at 7, Bad
    // gets the stealth tank at 11 only with Miss, and Pyle is refused with no building but allowed
    // when Nuk2 is the only one.
    const struct {
        HouseId House;
        int Level;
        StructureSet Owned;
        const CombatKind* Kind;
        bool Allowed;
    } cases[] = {
        {Good, 7, all, sandbags, false},
        {Good, 8, all, sandbags, true},
        {Good, 6, all, &InfantryKinds[InfantryId::E3], false},
        {Good, 7, all, &InfantryKinds[InfantryId::E3], true},
        {Good, 15, all, stealthTank, false},
        {Bad, 11, {StructureId::Miss}, stealthTank, true},
        {Bad, 11, all.Without({StructureId::Miss}), stealthTank, false},
        {Bad, 15, all, &VehicleKinds[VehicleId::Apc], false},
        {Bad, 15, all, &StructureKinds[StructureId::Hpad], false},
        {Good, 15, {}, &StructureKinds[StructureId::Pyle], false},
        {Good, 15, {StructureId::Nuk2}, &StructureKinds[StructureId::Pyle], true},
    };
    for (const auto& row : cases) {
        PlayerHouse& house = game.House(row.House);
        house.Human = true;
        house.Buildings.OnMap = row.Owned;
        // The level is a global, not part of the house, so each row has to set it.
        ScenarioBuildLevel = row.Level;
        EXPECT_EQ(house.CanBuild(row.House, row.Kind), row.Allowed)
            << row.Kind->Name.View() << " " << row.Level;
    }
}

TEST(House, DecaysAndLosesItsRadarWithoutPower) {
    TestGame game(R"(
        [STRUCTURES]
        000=GoodGuy,HQ,256,1300,0,None
        001=GoodGuy,NUKE,256,1304,0,None
    )");
    SeeOwnBase();
    const Structure& radar = *game.Find(StructureId::Hq);
    game.Run(905);
    EXPECT_TRUE(ShellStandIn.RadarOn);
    EXPECT_FALSE(IsHurt(radar));

    game.Find(StructureId::Nuke)->Destroy();
    game.Run(900);
    EXPECT_FALSE(ShellStandIn.RadarOn);
    // Exactly one point is gone after 900 frames without power, while the 905 frames with power
    // cost nothing.
    EXPECT_EQ(radar.Strength, radar.Kind().FullStrength - 1);
}

TEST(House, IsNotBlockedByAJobThatCouldNotBeSetUp) {
    TestGame game("[GoodGuy]\nCredits=50\n[STRUCTURES]\n000=GoodGuy,PYLE,256,1300,0,None");
    PlayerHouse& house = game.House(Good);
    const auto start = [&] { return house.StartProduction(ToInt(InfantryId::E1), ClassId::InfantryKind); };
    // Allocate returns null once the pool is full. With no slot left for a soldier, production
    // cannot create what it is to build.
    while (InfantryPool.Allocate(InfantryId::E1, Bad)) {
    }
    EXPECT_EQ(start(), ProductionResult::Failed);
    // The failed start must give its job back, or the job left behind would count as one under way
    // and block the next start.
    EXPECT_EQ(ProductionJobPool.Count(), 0);

    InfantryPool.ActiveAt(0).Destroy();
    EXPECT_EQ(start(), ProductionResult::Ok);
    EXPECT_EQ(start(), ProductionResult::Failed);
    EXPECT_EQ(house.SuspendProduction(ClassId::Infantry), ProductionResult::Ok);
    // After a suspension the same call resumes the waiting job; the count of 1 below shows that no
    // second one was made.
    EXPECT_EQ(start(), ProductionResult::Ok);
    EXPECT_EQ(ProductionJobPool.Count(), 1);
    EXPECT_EQ(house.StartProduction(0, ClassId::Team), ProductionResult::NoSuchClass);
}

TEST(House, SellsOnlyItsOwnWalls) {
    TestGame game("");
    ASSERT_TRUE(StampOverlay(OverlayId::Sbag, 1300, Good));
    game.House(Bad).SellWall(1300);
    EXPECT_TRUE(WorldMap[CellNumber{1300}].HasWall());
    game.House(Good).SellWall(1300);
    EXPECT_EQ(WorldMap[CellNumber{1300}].Land(), LandClass::Open);
    // The refund is half the cost, and it is all Good has, since the scenario gives no credits.
    EXPECT_EQ(game.House(Good).Credits, StructureKinds[StructureId::Sbag].Cost() / 2);
}

// The test programs are the French edition, where "-O" lengthens the delay.
TEST(House, WinsAfterItsEndDelayWhichTheEarlierReleaseLengthens) {
    for (const auto& [oldVersion, delay] : {std::pair{false, 15}, std::pair{true, 45}}) {
        TestGame game("");
        const ScopedValue asBefore(OldVersionMode, oldVersion);
        PlayerHouse& house = game.House(Good);
        ASSERT_TRUE(house.BeginWin());
        // For a delay of 15 this runs 7 frames and the next run 15 - 7 - 1 = 7 more, so the
        // outcome is still open after 14. Two further frames then go past the delay.
        game.Run(delay / 2);
        EXPECT_FALSE(house.BeginSelfDestruct());  // the win under way is not put off
        game.Run(delay - delay / 2 - 1);
        EXPECT_FALSE(game.Outcome) << oldVersion;
        game.Run(2);
        EXPECT_EQ(game.Outcome, MissionEnd::Won) << oldVersion;
    }
}

TEST(SpecialWeapons, ChargeOnlyWhileNotSuspendedAndOneShotsAreUsedUp) {
    // No game is started here: the charge goes by the global GameFrame, which the test moves by
    // hand.
    const ScopedValue frame(GameFrame, 0);
    SpecialWeaponCharge charge;
    charge.Init(9000, {});
    EXPECT_TRUE(charge.Enable({}));
    EXPECT_FALSE(charge.Enable({.OneShot = true}));
    GameFrame = 4500;
    EXPECT_TRUE(charge.SetSuspended(true));
    GameFrame = 20000;
    // Suspended after 4500 of 9000 frames, the charge stays half done however much later it is
    // asked for.
    EXPECT_EQ(charge.Stage(), 51);
    charge.SetSuspended(false);
    // 4500 frames were left when charging resumed at frame 20000, so it completes at 24500 and not
    // a frame sooner.
    GameFrame = 24499;
    charge.Update(false);
    EXPECT_FALSE(charge.Ready);
    ++GameFrame;
    // Update must run before Ready is read, and && keeps that order.
    EXPECT_TRUE(charge.Update(false) && charge.Ready);

    EXPECT_TRUE(charge.Disable(false));
    charge.Enable({.OneShot = true});
    // A one-shot can be neither suspended nor taken away by Disable(false); it goes when it is
    // discharged, as below.
    EXPECT_FALSE(charge.SetSuspended(true));
    EXPECT_FALSE(charge.Disable(false));
    charge.MakeReady(false);
    EXPECT_TRUE(charge.Discharge(false));
    EXPECT_FALSE(charge.Present);
}

TEST(SpecialWeapons, TheIonCannonChargesFiresAndGoesWithItsUplink) {
    TestGame game(R"(
        [STRUCTURES]
        000=GoodGuy,EYE,256,1300,0,None
        001=GoodGuy,NUK2,256,1304,0,None
        002=GoodGuy,NUK2,256,1308,0,None
        003=BadGuy,NUKE,256,3000,0,None
    )");
    SeeOwnBase();
    const SpecialWeaponCharge& charge = game.House(Good).IonCannon;
    const Structure& target = *game.Find(StructureId::Nuke);
    game.Run(5);
    EXPECT_TRUE(Offers(SpecialWeapon::IonCannon));
    // Fired too early: the weapon is offered but not yet charged, so the order must have no
    // effect. The target is still unhurt when Ready turns true.
    Fire(game, SpecialWeapon::IonCannon, target);
    ASSERT_TRUE(game.RunUntil([&] { return charge.Ready; }, 9100));
    EXPECT_GE(GameFrame, 9000);
    ASSERT_FALSE(IsHurt(target));

    Fire(game, SpecialWeapon::IonCannon, target);
    EXPECT_TRUE(game.RunUntil([&] { return IsHurt(target); }, 100));
    // A cannon that comes from the EYE stays after firing and has to charge again, unlike a
    // one-shot.
    EXPECT_TRUE(charge.Present && !charge.Ready);

    game.Find(StructureId::Eye)->Destroy();
    game.Run(2);
    EXPECT_FALSE(charge.Present);
}

TEST(SpecialWeapons, TheTempleLaunchesOneMissileForEachSetOfParts) {
    TestGame game(R"(
        [Basic]
        Player=BadGuy
        [STRUCTURES]
        000=BadGuy,TMPL,256,1300,0,None
        001=BadGuy,NUK2,256,1305,0,None
        002=GoodGuy,NUKE,256,3000,0,None
    )");
    SeeOwnBase();
    PlayerHouse& house = game.House(Bad);
    const Structure& target = *game.Find(StructureId::Nuke);
    game.Run(5);
    EXPECT_TRUE(Offers(SpecialWeapon::NuclearMissile));
    house.NuclearMissile.MakeReady(false);
    Fire(game, SpecialWeapon::NuclearMissile, target);
    EXPECT_TRUE(game.RunUntil([&] { return !target.Active; }, 800));

    for (int part = 0; part < 3; ++part) {
        // The temple still stands, yet the missile is gone after its launch and stays away until
        // three new parts are in.
        EXPECT_FALSE(house.NuclearMissile.Present);
        house.CollectMissilePart();
        game.Run(1);
    }
    EXPECT_TRUE(house.NuclearMissile.Present);
}

TEST(SpecialWeapons, AnAirstrikeBombsItsTargetAndLeaves) {
    TestGame game(R"(
        [Basic]
        BuildLevel=7
        [Triggers]
        AIR=Time,Airstrike,1,GoodGuy,None,0
        [STRUCTURES]
        000=BadGuy,NUKE,256,2080,0,None
    )");
    const Structure& target = *game.Find(StructureId::Nuke);
    game.Run(2);
    EXPECT_TRUE(Offers(SpecialWeapon::Airstrike));
    // The trigger grants the airstrike ready for use, so the order works two frames into the game.
    Fire(game, SpecialWeapon::Airstrike, target);
    game.Run(1);
    EXPECT_EQ(game.Count(AircraftId::A10, Good), 2);
    EXPECT_TRUE(game.RunUntil([&] { return IsHurt(target); }));
    EXPECT_TRUE(game.RunUntil([&] { return game.Count(AircraftId::A10) == 0; }));
}

TEST(SpecialWeapons, TheComputerFiresAtTheMostValuableEnemyBuilding) {
    TestGame game(R"(
        [Basic]
        Player=BadGuy
        [Triggers]
        ION=Time,Ion Cannon,2,GoodGuy,None,0
        [STRUCTURES]
        000=BadGuy,SILO,256,1300,0,None
        001=BadGuy,TMPL,256,2080,0,None
        002=GoodGuy,EYE,256,3000,0,None
    )");
    const Structure& temple = *game.Find(StructureId::Tmpl);
    // Good is the computer here because the player is Bad. No order is sent: the house picks its
    // target itself once the trigger has given it the cannon.
    EXPECT_TRUE(game.RunUntil([&] { return IsHurt(temple); }, 200));
    EXPECT_FALSE(IsHurt(*game.Find(StructureId::Silo)));
    EXPECT_FALSE(game.House(Good).IonCannon.Present);
}

TEST(SpecialWeapons, InALinkedGameAMissileNeedsNoTemple) {
    TestGame game(Arena, LinkedGame());
    PlayerHouse& house = HouseOfPlayer(0);
    const GroundVehicle& target = *game.Find(VehicleId::Mcv, PlayerHouseIds[1]);
    house.NuclearMissile.Enable({.OneShot = true});
    house.NuclearMissile.MakeReady(false);
    game.Run(2);
    Fire(game, SpecialWeapon::NuclearMissile, target);
    EXPECT_TRUE(game.RunUntil([&] { return IsHurt(target); }, 800));
}

TEST(MultiplayerEnd, TheLastPlayerStandingWinsAndIsScoredOnce) {
    TestGame game(Arena, LinkedGame(3, 1));
    ClearPlayerScores();
    HouseOfPlayer(1).UnitKills[PlayerHouseIds[0]] = 3;
    HouseOfPlayer(1).BuildingKills[PlayerHouseIds[2]] = 2;
    game.Run(2);

    game.Send(CommandEvent::Make(CommandEventType::Destruct), PlayerHouseIds[0]);
    ASSERT_TRUE(game.RunUntil([] { return HouseOfPlayer(0).Defeated; }, 300));
    EXPECT_EQ(ShellStandIn.Messages, std::vector<std::string>{"<299> Player0"});
    EXPECT_FALSE(game.Outcome);

    game.Send(CommandEvent::Make(CommandEventType::Destruct), PlayerHouseIds[2]);
    ASSERT_TRUE(game.RunUntil([&] { return game.Outcome; }, 300));
    EXPECT_EQ(game.Outcome, MissionEnd::Won);
    EXPECT_FALSE(LocalPlayerOut);
    EXPECT_EQ(ShellStandIn.Calls("CloseNetworkConnections"), 1);
    EXPECT_EQ(PlayerScoreCount, 3);
    const PlayerScore& winner = PlayerScoreTable[LastWinnerScore];
    EXPECT_EQ(winner.Name, "Player1");
    EXPECT_EQ(winner.Wins, 1);
    // Units and buildings count together, 3 + 2 = 5, in the column of the first round. The three
    // rounds not yet played hold -1.
    EXPECT_EQ(winner.Kills, (std::array{5, -1, -1, -1}));
    EXPECT_EQ(PlayerScoreTable[0].Wins, 0);
    ClearPlayerScores();
}

TEST(MultiplayerEnd, AlliesWinTogetherOnlyWhenTheAllianceIsMutual) {
    for (const bool mutual : {false, true}) {
        TestGame game(Arena, LinkedGame(3, 2));
        game.Run(2);
        // An alliance is formed in one direction; the other house has to do the same before the
        // two can win together.
        HouseOfPlayer(0).FormAlliance(PlayerHouseIds[1]);
        if (mutual) HouseOfPlayer(1).FormAlliance(PlayerHouseIds[0]);
        game.Send(CommandEvent::Make(CommandEventType::Destruct));
        ASSERT_TRUE(game.RunUntil([] { return LocalPlayerOut; }, 300));
        EXPECT_TRUE(PlayerDefeated);
        // With a mutual alliance the two players left have won and the local one has lost.
        // Otherwise they are still enemies, and the game goes on without the local player.
        EXPECT_EQ(game.Outcome, mutual ? std::optional(MissionEnd::Lost) : std::nullopt);
        ClearPlayerScores();
    }
}

TEST(MultiplayerEnd, ANewcomerTakesTheRecordLongestUnusedButNeverAPlayers) {
    TestGame game(Arena, LinkedGame());
    for (int index = 0; index < 8; ++index)
        PlayerScoreTable[index] = {Formatted("Old%d", index), 1, {1, 1, 1, -1}};
    // The name differs from Player1 only in case, so this record is that player's. It was last
    // used in round 0, longer ago than the others, yet must not be given away.
    PlayerScoreTable[2] = {"PLAYER1", 4, {9, -1, -1, -1}};
    // These two were last used in round 1, the other old records in round 2. Of the two equals the
    // first is taken.
    PlayerScoreTable[5].Kills = PlayerScoreTable[6].Kills = {1, 1, -1, -1};
    PlayerScoreCount = 8;
    CurrentScoreRound = 3;

    RecordPlayerScores();
    EXPECT_EQ(PlayerScoreTable[5].Name, "Player0");
    EXPECT_EQ(PlayerScoreTable[5].Kills, (std::array{-1, -1, -1, 0}));
    EXPECT_EQ(PlayerScoreTable[2].Wins, 5);
    ClearPlayerScores();
}

TEST(CaptureTheFlag, CarryingAFlagHomeDefeatsItsOwner) {
    GameSetup setup = LinkedGame();
    setup.SpecialOptions.Set(Special::CaptureTheFlag);
    TestGame game(Arena, setup);
    PlayerHouse& raider = HouseOfPlayer(0);
    PlayerHouse& victim = HouseOfPlayer(1);
    ASSERT_TRUE(raider.PlantFlag(true, CellAt(28, 30)));

    // The cell is taken, so the second flag goes beside it.
    ASSERT_TRUE(victim.PlantFlag(true, CellAt(28, 30)));
    EXPECT_EQ(CellDistance(victim.FlagHomeCell, raider.FlagHomeCell), 1);
    const CellNumber firstHome = victim.FlagHomeCell;
    ASSERT_TRUE(victim.PlantFlag(true, CellAt(34, 30)));
    EXPECT_EQ(WorldMap[firstHome].Overlay, OverlayId::None);

    // Halfway between the flags, three cells from each.
    ASSERT_TRUE(VehicleKinds[VehicleId::Jeep].CreateAt(raider.Id(), CellAt(31, 30)));
    const GroundVehicle& jeep = *game.Find(VehicleId::Jeep);
    game.Run(2);
    game.OrderMove(jeep, CellAt(34, 30));
    // On reaching the enemy flag the jeep becomes its location. This has to happen before the
    // drive home, or there would be nothing to carry.
    ASSERT_TRUE(game.RunUntil([&] { return victim.FlagLocation == jeep.ToTargetRef(); }, 300));
    game.OrderMove(jeep, raider.FlagHomeCell);
    ASSERT_TRUE(game.RunUntil([&] { return game.Outcome; }, 600));
    EXPECT_EQ(game.Outcome, MissionEnd::Won);
    EXPECT_EQ(WorldMap[CellAt(34, 30)].Overlay, OverlayId::None);
    ClearPlayerScores();
}

}  // namespace
