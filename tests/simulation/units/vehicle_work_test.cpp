// Vehicles that deploy, harvest and carry passengers.
#include "simulation/teams/reinforcements.h"
#include "tests/simulation/units/vehicle_field.h"
#include "world/options.h"

namespace {

using ConstructionVehicle = VehicleField;
using Harvester = VehicleField;

// Follows vehicles through jobs of several stages: a truck becomes a yard, harvesters fill and
// dock, carriers load and unload, and a tank visits the repair bay. A test gives an order or
// mission, waits with RunUntil for a stage to be reached, often steps in at that moment, and then
// checks the outcome. OffMap marks a harvester in dock or a soldier aboard, so the tests use it to
// see both. Tests that call Start replace the field's map and must put their vehicles and ground
// down afterwards.
constexpr CellNumber Middle = CellAt(30, 30);
// A building counts for its house only once it has been seen.
constexpr std::string_view OneRefinery =
    "[UNITS]\n0=GoodGuy,JEEP,256,1299,0,Guard,None\n[STRUCTURES]\n0=GoodGuy,PROC,256,1300,0,None\n";

// The yard takes over the share of strength, not the points: the truck's 300 becomes half of the
// yard's own full strength. The yard's cell is its upper left corner, one column and one row
// before the truck's.
TEST_F(ConstructionVehicle, TurnsAndBecomesAYardOfLikeStrength) {
    for (const bool threePointTurns : {false, true}) {
        for (const int facing : {0, 150, 160}) {
            SCOPED_TRACE(testing::Message()
                         << "facing " << facing << ", three-point turns " << threePointTurns);
            SpecialOptions.Set(Special::ThreePointTurns, threePointTurns);
            GroundVehicle& truck = Put(VehicleId::Mcv, Middle);
            truck.BodyFacing.SetBoth(static_cast<Facing>(facing));
            truck.Strength = 300;
            game.Order(truck, MissionId::Unload);
            ASSERT_TRUE(game.RunUntil([&] { return game.Find(StructureId::Fact); }, 300));

            Structure& yard = *game.Find(StructureId::Fact);
            EXPECT_EQ(yard.Coord.Cell(), CellAt(29, 29));
            EXPECT_EQ(yard.Strength, yard.Kind().FullStrength / 2);
            EXPECT_FALSE(truck.Active);
            EXPECT_EQ(CellsClaimedByVehicles(), 0);
            // The next round looks for a yard by kind and would find this one.
            yard.Destroy();
        }
    }
}

// The jeep arrives only once deployment has begun, on a cell that the yard needs. The truck must
// survive, refuse to deploy while blocked, and still obey a second order when the cell is free.
TEST_F(ConstructionVehicle, StaysWhenBlockedAndCanTryAgain) {
    GroundVehicle& truck = Put(VehicleId::Mcv, Middle);
    truck.AddToSelection();
    EXPECT_EQ(truck.ActionOnObject(truck), CursorAction::SelfAct);
    game.Order(truck, MissionId::Unload);
    ASSERT_TRUE(game.RunUntil([&] { return truck.Deploying; }));

    GroundVehicle& obstacle = Put(VehicleId::Jeep, CellAt(31, 29));
    game.Run(100);
    ASSERT_TRUE(truck.Active);
    EXPECT_EQ(truck.ActionOnObject(truck), CursorAction::None);

    obstacle.Destroy();
    game.Order(truck, MissionId::Unload);
    EXPECT_TRUE(game.RunUntil([&] { return game.Find(StructureId::Fact); }));
}

// One flooded cell at the corner of the yard's ground is enough to rule out the usual place at
// (29, 29). No order to unload is given; the Hunt mission leads to the yard two rows further
// north.
TEST_F(ConstructionVehicle, OfTheComputerLooksFurtherNorthForRoom) {
    Flood(31, 31, 1, 1);
    Put(VehicleId::Mcv, Middle, FacingNorth, Computer).QueueMission(MissionId::Hunt);
    ASSERT_TRUE(game.RunUntil([&] { return game.Find(StructureId::Fact, Computer); }));
    EXPECT_EQ(game.Find(StructureId::Fact)->Coord.Cell(), CellAt(29, 27));
}

// A full load is 28, shown as 7 pips, and at 25 a unit it earns 700. The sown field is large
// enough for the second load, which brings the total to 1400.
TEST_F(Harvester, FillsDocksEarnsAndGoesBack) {
    ASSERT_TRUE(game.Start(OneRefinery));
    Sow(30, 28, 4, 4, 11);
    GroundVehicle& harvester = Put(VehicleId::Harv, CellAt(26, 26));
    const PlayerHouse& house = game.House(Player);

    ASSERT_TRUE(game.RunUntil([&] { return harvester.Load == 28; }));
    EXPECT_EQ(harvester.PipTotal(), 7);
    // The cell is kept because the harvester should return to where it filled up.
    const CellNumber field = harvester.Coord.Cell();
    ASSERT_TRUE(game.RunUntil([&] { return harvester.OffMap; }));
    EXPECT_EQ(CellsClaimedByVehicles(), 1) << "the jeep's alone";
    ASSERT_TRUE(game.RunUntil([&] { return !harvester.OffMap; }));
    EXPECT_EQ(harvester.Load, 0);
    EXPECT_EQ(house.HarvestedTotal, 700);
    EXPECT_EQ(house.StoredXeronite, 700);

    EXPECT_TRUE(Arrives(harvester, field));
    EXPECT_TRUE(game.RunUntil([&] { return house.HarvestedTotal == 1400; }));
}

TEST_F(Harvester, SeveralTakeTurnsAtOneRefinery) {
    ASSERT_TRUE(game.Start(OneRefinery));
    Sow(26, 24, 8, 8, 11);
    std::vector<GroundVehicle*> waiting;
    for (int i = 0; i < 3; ++i) waiting.push_back(&Put(VehicleId::Harv, CellAt(26, 25 + 2 * i)));
    // A harvester is struck off when it is first seen in dock, so the three may come in any order
    // and need not be there together.
    const auto allHaveDocked = [&] {
        std::erase_if(waiting, [](const GroundVehicle* harvester) { return harvester->OffMap; });
        return waiting.empty();
    };
    EXPECT_TRUE(game.RunUntil(allHaveDocked, 6000));
}

// A cell of density 11 gives 6, then the remaining 5, then nothing. With 25 aboard only 3 fit, so
// the bite is cut to reach 28, and a full harvester takes no more though the cell still has some.
TEST_F(Harvester, BitesByTheCellsDensityAndItsOwnRoom) {
    GroundVehicle& harvester = Put(VehicleId::Harv, Middle);
    Sow(30, 30, 1, 1, 11);
    EXPECT_TRUE(harvester.HarvestHere());
    EXPECT_EQ(harvester.Load, 6);
    EXPECT_TRUE(harvester.HarvestHere());
    EXPECT_EQ(harvester.Load, 11);
    EXPECT_FALSE(harvester.HarvestHere());

    Sow(30, 30, 1, 1, 11);
    harvester.Load = 25;
    EXPECT_TRUE(harvester.HarvestHere());
    EXPECT_EQ(harvester.Load, 28);
    EXPECT_FALSE(harvester.HarvestHere());
}

TEST_F(Harvester, OfTheComputerFindsUnseenFieldsAndEarnsMore) {
    Sow(50, 30, 1, 1, 11);
    // Sow marks its cells as seen, so this has to be taken back for the two houses to differ.
    WorldMap[CellAt(50, 30)].Seen = false;
    GroundVehicle& own = Put(VehicleId::Harv, Middle);
    GroundVehicle& theirs = Put(VehicleId::Harv, CellAt(30, 40), FacingNorth, Computer);
    game.Run(2);
    EXPECT_EQ(own.NavTarget, TargetRef::None);
    EXPECT_EQ(theirs.NavTarget, CellRef(CellAt(50, 30)));

    // With a single unit aboard, one step empties either harvester, and the next step yields 0.
    own.Load = theirs.Load = 1;
    EXPECT_EQ(own.DumpLoadStep(), 25);
    EXPECT_EQ(theirs.DumpLoadStep(), 708);
    EXPECT_EQ(theirs.DumpLoadStep(), 0);
}

// Adds soldiers to the field. Loaded puts them straight into the cargo without placing them on the
// map, and SoldiersOnLand leaves out those still aboard and those standing in water.
class Transport : public VehicleField {
protected:
    static GroundVehicle& Loaded(GroundVehicle& transport, int soldiers) {
        for (int i = 0; i < soldiers; ++i)
            transport.Cargo.Attach(InfantryPool.Allocate(InfantryId::E1, Player));
        return transport;
    }

    int SoldiersOnLand() const {
        int count = 0;
        for (const Infantry* soldier : game.All(InfantryId::E1)) {
            count += !soldier->OffMap && WorldMap[soldier->Coord].Land() != LandClass::Water;
        }
        return count;
    }
};

// Six soldiers are sent one after another and only five find room. The sixth stays outside, so the
// six on land at the end are the five let out and that one.
TEST_F(Transport, CarrierTakesFiveAboardDrivesAndLetsThemOut) {
    GroundVehicle& carrier = Put(VehicleId::Apc, Middle);
    for (int i = 0; i < 6; ++i) {
        Infantry& soldier = Put(InfantryId::E1, CellAt(27 + i, 34));
        game.Order(soldier, MissionId::Enter, TargetRef::None, carrier.ToTargetRef());
        EXPECT_EQ(game.RunUntil([&] { return soldier.OffMap; }, 600), i < 5) << i;
    }
    EXPECT_EQ(carrier.PipTotal(), 5);

    game.OrderMove(carrier, CellAt(45, 20));
    ASSERT_TRUE(Arrives(carrier, CellAt(45, 20)));
    game.Order(carrier, MissionId::Unload);
    ASSERT_TRUE(
        game.RunUntil([&] { return carrier.Cargo.IsEmpty() && carrier.Mission == MissionId::Guard; }));
    EXPECT_EQ(SoldiersOnLand(), 6);
    EXPECT_LE(CellDistance(game.Find(InfantryId::E1)->Coord.Cell(), CellAt(45, 20)), 2);
    EXPECT_TRUE(carrier.Door.Is(DoorAnimator::State::Closed));
}

// The carrier faces north-east, so its rear is to the south-west. The row below it is flooded only
// when the door is already opening, which makes it break off the unloading with both soldiers
// aboard.
TEST_F(Transport, CarrierBlockedBehindKeepsItsPassengers) {
    GroundVehicle& carrier = Loaded(Put(VehicleId::Apc, Middle, FacingNorthEast), 2);
    game.Order(carrier, MissionId::Unload);
    ASSERT_TRUE(game.RunUntil([&] { return carrier.Door.Is(DoorAnimator::State::Opening); }));
    Flood(29, 31, 3, 1);
    ASSERT_TRUE(game.RunUntil([&] { return carrier.Mission == MissionId::Guard; }));
    EXPECT_EQ(carrier.Cargo.Count(), 2);

    // Now all the cells around it are water, and cell 0 stands for no exit.
    Flood(29, 29, 3, 2);
    EXPECT_EQ(carrier.PickExitCell(nullptr).Cell, 0);
}

TEST_F(Transport, CarrierUnloadsThroughADoorThatIsOpenAlready) {
    GroundVehicle& carrier = Loaded(Put(VehicleId::Apc, Middle, FacingNorthEast), 2);
    carrier.OpenDoor();
    while (!carrier.Door.Is(DoorAnimator::State::Open)) carrier.Door.Tick();
    carrier.QueueMission(MissionId::Unload);
    carrier.StartQueuedMission();
    EXPECT_TRUE(game.RunUntil([&] { return carrier.Cargo.IsEmpty(); }, 300));
}

TEST_F(Transport, WreckedCarrierSpillsItsPassengers) {
    Hit(Loaded(Put(VehicleId::Apc, Middle), 5), 1000);
    EXPECT_EQ(SoldiersOnLand(), 5);
}

// With height 30 the window ends at row 59 and the craft starts just outside it; with 34 it
// reaches the map's last row, 63, and the start is inside. The craft has to get away in both
// cases.
TEST_F(Transport, LandingCraftPutsFiveAshoreAndLeaves) {
    for (const int height : {30, 34}) {
        SCOPED_TRACE(height);
        ASSERT_TRUE(game.Start(Formatted("[MAP]\nX=10\nY=30\nWidth=30\nHeight=%d\n", height)));
        Flood(0, 52, 64, 12);
        GroundVehicle& craft = Loaded(*GroundVehiclePool.Allocate(VehicleId::Lst, Player), 5);
        Place(&craft, CellAt(20, 60));
        craft.SetDestination(CellRef(CellAt(20, 52)));
        EXPECT_TRUE(game.RunUntil([&] { return !craft.Active; }));
        EXPECT_EQ(SoldiersOnLand(), 5);
        EXPECT_EQ(CellsClaimedByVehicles(), 0);
    }
}

// Water begins at row 52, so row 51 is the first land, where the tank must stand once the craft
// has gone.
TEST_F(Transport, LandingCraftDeliversATeamsTank) {
    ASSERT_TRUE(game.Start("[MAP]\nX=10\nY=30\nWidth=30\nHeight=30\n"));
    Flood(0, 52, 64, 12);
    ASSERT_TRUE(LaunchReinforcementTeam(game.House(Player), VehicleKinds[VehicleId::Mtnk],
                                        &VehicleKinds[VehicleId::Lst], TeamMission::Guard, 1));
    ASSERT_TRUE(game.RunUntil([&] { return game.Count(VehicleId::Lst) == 0; }));
    ASSERT_EQ(game.Count(VehicleId::Mtnk), 1);
    EXPECT_EQ(RowOf(game.Find(VehicleId::Mtnk)->Coord.Cell()), 51);
}

TEST_F(VehicleField, TankDrivesOntoTheRepairBayAndIsMended) {
    Structure& bay = Put(StructureId::Fix, CellAt(20, 20));
    Put(StructureId::Nuke, CellAt(10, 10));
    game.House(Player).AddCredits(1000);
    GroundVehicle& tank = Put(VehicleId::Mtnk, CellAt(26, 26));
    tank.Strength = 300;
    ASSERT_EQ(tank.ActionOnObject(bay), CursorAction::Enter);
    tank.OrderOnObject(CursorAction::Enter, bay);
    EXPECT_TRUE(game.RunUntil([&] { return tank.Strength >= 400; }));
}

// No frame runs here: SetDestination itself makes contact with the bay. The second tank is refused
// at once, is left without a target, and does not push the first out of its contact.
TEST_F(VehicleField, ABusyRepairBayTurnsTheNextVehicleAway) {
    Structure& bay = Put(StructureId::Fix, CellAt(20, 20));
    GroundVehicle& first = Put(VehicleId::Mtnk, CellAt(26, 26));
    GroundVehicle& second = Put(VehicleId::Mtnk, CellAt(14, 26));
    first.SetDestination(bay.ToTargetRef());
    ASSERT_EQ(bay.Contact, &first);
    EXPECT_EQ(first.NavTarget, bay.ToTargetRef());

    second.SetDestination(bay.ToTargetRef());
    EXPECT_EQ(second.NavTarget, TargetRef::None);
    EXPECT_EQ(bay.Contact, &first);
}

}  // namespace
