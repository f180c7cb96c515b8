/*
 * Flies aircraft through a running game and checks where they end up, what they carry and what
 * they leave behind in the map's cells. Cases typically put an aircraft on the ground or in the
 * air, give it an order or a mission, and run frames until a state is reached, with later checks
 * building on that state. The object pools, the map and the houses are global, so the game has to
 * be set up before an aircraft is launched. A reference to an aircraft is still read after its
 * end, to see that it is no longer active.
 */
#include "simulation/units/air_unit.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/test_game.h"

namespace {

AirUnit& Launch(AircraftId kind, CellNumber cell, int altitude, HouseId house = HouseId::GoodGuy) {
    AirUnit& aircraft = *AirUnitPool.Allocate(kind, house);
    // The altitude must be set before the aircraft is put on the map, because that decides whether
    // it is entered in the cells: one on the ground is, one at flying height is not.
    aircraft.Altitude = altitude;
    const SetupScope setup;
    EXPECT_TRUE(aircraft.PutOnMap(CentreOfCell(cell)));
    return aircraft;
}

// Needed after the game is set up and before aircraft look for a place to fire from or are sent
// against a distant building, so that unexplored ground does not influence the result.
void LiftShroud() {
    for (CellNumber cell = 0; cell < MapCellCount; ++cell) WorldMap.RevealCell(cell, LocalHouse);
}

// How many cells know of the aircraft, as their occupier or as overlapping them.
int EntriesOf(const AirUnit& aircraft) {
    int count = 0;
    for (CellNumber number = 0; number < MapCellCount; ++number) {
        MapCell& cell = WorldMap[number];
        // Both comparisons add 0 or 1, so an aircraft listed twice in a cell would show as a
        // higher total.
        count += cell.FirstOccupier() == &aircraft;
        for (const MapEntity* overlapper : cell.Overlappers) count += overlapper == &aircraft;
    }
    return count;
}

// Altitude alone would not do, since an aircraft that is about to take off or is still unloading
// is on the ground too.
bool IsParked(const AirUnit& aircraft) {
    return aircraft.Altitude == 0 && aircraft.Mission == MissionId::Guard;
}

TEST(Aircraft, IsHarderToHurtAloftAndLeavesNoTraceInTheCells) {
    TestGame game("");
    AirUnit& landed = Launch(AircraftId::Heli, CellAt(10, 10), 0);
    AirUnit& flying = Launch(AircraftId::Heli, CellAt(20, 20), AirUnit::FlyingHeight);
    for (AirUnit* aircraft : {&landed, &flying}) {
        int damage = 21;
        aircraft->ApplyDamage(damage, 0, WarheadId::Laser, nullptr);
    }
    // On the ground the full 21 points count; in the air they are halved and rounded down to 10,
    // leaving 115 of 125.
    EXPECT_EQ(landed.Strength, 125 - 21);
    EXPECT_EQ(flying.Strength, 125 - 10);
    // Nine entries match a block of three by three cells. They must vanish on takeoff, return on
    // landing and vanish again on destruction, or the cells would point to an aircraft that has
    // gone.
    EXPECT_EQ(EntriesOf(landed), 9);
    EXPECT_EQ(EntriesOf(flying), 0);

    game.OrderMove(landed, CellAt(30, 10));
    ASSERT_TRUE(game.RunUntil([&] { return landed.Altitude == AirUnit::FlyingHeight; }));
    EXPECT_EQ(EntriesOf(landed), 0);
    ASSERT_TRUE(game.RunUntil([&] { return IsParked(landed); }));
    EXPECT_EQ(landed.Coord.Cell(), CellAt(30, 10));
    EXPECT_EQ(EntriesOf(landed), 9);

    int damage = 1000;
    EXPECT_EQ(landed.ApplyDamage(damage, 0, WarheadId::Laser, nullptr), DamageResult::Destroyed);
    EXPECT_FALSE(landed.Active);
    EXPECT_EQ(EntriesOf(landed), 0);
    EXPECT_TRUE(game.FindEffect(EffectId::Fball1));
}

TEST(Aircraft, SlowsDownLinearlyNearItsGoalAndStopsOnIt) {
    TestGame game("");
    AirUnit& helicopter = Launch(AircraftId::Heli, CellAt(20, 20), AirUnit::FlyingHeight);
    const CellNumber goal = CellAt(30, 20);
    helicopter.SetDestination(CellRef(goal));
    const struct {
        // Speed is a third of the distance, held between 32 and 255: 600 gives 200 and 120 gives
        // 40, while 60 would give 20 and is raised to 32. From 15 down the aircraft has arrived,
        // and both speed and reported distance are 0.
        int Distance, Speed;
    } cases[] = {{2000, 255}, {766, 255}, {765, 255}, {600, 200}, {120, 40},
                 {96, 32},    {60, 32},   {16, 32},   {15, 0}};
    for (const auto& test : cases) {
        helicopter.Coord = CentreOfCell(goal).Moved(-test.Distance, 0);
        EXPECT_EQ(helicopter.Approach(), test.Distance > 15 ? test.Distance : 0) << test.Distance;
        EXPECT_EQ(helicopter.SpeedFraction, test.Speed) << test.Distance;
    }
}

TEST(Aircraft, FiresFromTheNearSideOfItsReachAndNotWhereAnotherIsBound) {
    TestGame game("");
    LiftShroud();
    const AirUnit& helicopter = Launch(AircraftId::Heli, CellAt(20, 30), AirUnit::FlyingHeight);
    AirUnit& other = Launch(AircraftId::Heli, CellAt(20, 40), AirUnit::FlyingHeight);
    const TargetRef target = CellRef(CellAt(40, 30));
    // The search keeps one and a half cells, 384 units, inside the weapon's reach. The check below
    // allows one cell more, because the spot is rounded to a whole cell.
    const int ring = helicopter.WeaponReach(WeaponSlot::Primary) - 384;
    ASSERT_GT(ring, 384);

    const auto spots = [&] {
        std::set<CellNumber> cells;
        // The choice between the two best cells is random, so it is drawn forty times to make both
        // turn up.
        for (int i = 0; i < 40; ++i) cells.insert(TargetRefToCell(helicopter.FindFiringSpot(target)));
        return cells;
    };
    const std::set<CellNumber> chosen = spots();
    EXPECT_EQ(chosen.size(), 2u) << "the nearest and the runner-up";
    for (const CellNumber cell : chosen) {
        EXPECT_LT(ColumnOf(cell), 40);
        EXPECT_LE(CoordinateDistance(CentreOfCell(cell), CentreOfCell(CellAt(40, 30))), ring + CellUnits);
    }

    // A cell that another aircraft is heading for is ruled out, although that aircraft is still
    // far away from it.
    other.SetDestination(CellRef(*chosen.begin()));
    EXPECT_FALSE(spots().contains(*chosen.begin()));
}

TEST(Aircraft, TwoSentToOneCellLandApart) {
    TestGame game("");
    AirUnit& first = Launch(AircraftId::Tran, CellAt(10, 10), 0);
    AirUnit& second = Launch(AircraftId::Tran, CellAt(10, 14), 0);
    game.OrderMove(first, CellAt(30, 12));
    game.OrderMove(second, CellAt(30, 12));
    // Both start out parked, so without these frames the wait could end before either has taken
    // off. Their starts lie two rows above and below the goal, so they arrive at about the same
    // time and one must give way to a neighbouring cell.
    game.Run(30);
    ASSERT_TRUE(game.RunUntil([&] { return IsParked(first) && IsParked(second); }));
    EXPECT_EQ(CellDistance(first.Coord.Cell(), second.Coord.Cell()), 1);
}

TEST(Aircraft, StrikesReturnsToItsPadAndRearms) {
    for (const AircraftId kind : {AircraftId::Vtol, AircraftId::Heli}) {
        TestGame game(R"(
            [STRUCTURES]
            0=GoodGuy,HPAD,256,650,0,None
            1=GoodGuy,NUKE,256,654,0,None
            2=BadGuy,TMPL,256,2600,0,None
        )");
        LiftShroud();
        const Structure& target = *game.Find(StructureId::Tmpl);
        const Structure& pad = *game.Find(StructureId::Hpad);
        const int strength = target.Strength;

        // The pad comes with an aircraft, which must make room.
        game.Run(200);
        // Looked up before the test launches its own aircraft, because in the first round both are
        // of the same kind. It is then destroyed so that the pad is free.
        AirUnit& gift = *game.Find(AircraftId::Vtol);
        EXPECT_TRUE(IsParked(gift));
        EXPECT_EQ(pad.Contact, &gift);
        gift.Destroy();

        AirUnit& aircraft = Launch(kind, CellAt(14, 16), 0);
        game.OrderAttack(aircraft, target);
        ASSERT_TRUE(game.RunUntil([&] { return aircraft.AmmoLeft == 0; }));
        ASSERT_TRUE(game.RunUntil([&] { return aircraft.Altitude == 0; }));
        EXPECT_LT(target.Strength, strength);
        EXPECT_EQ(aircraft.Contact, &pad);
        // The tolerance of 15 is the distance at which an approach counts as finished.
        EXPECT_LE(CoordinateDistance(aircraft.Coord, pad.MidpointCoord()), 15);
        EXPECT_TRUE(game.RunUntil([&] { return aircraft.AmmoLeft == aircraft.Kind().AmmoCapacity; }));

        game.OrderAttack(aircraft, target);
        EXPECT_TRUE(game.RunUntil([&] { return aircraft.AmmoLeft == 0; }));
        // Leaving for the second attack must release the pad, or it would stay reserved for an
        // aircraft that is away.
        EXPECT_EQ(pad.Contact, nullptr);
    }
}

// Sets up three soldiers in a column at column 10 and a landed transport five columns to the east.
// Load() sends them aboard and must succeed before a case goes on.
class Airlift : public testing::Test {
protected:
    bool Load() {
        for (const Infantry& soldier : InfantryPool) {
            game_.Order(soldier, MissionId::Enter, TargetRef::None, transport_.ToTargetRef());
        }
        return game_.RunUntil([&] { return transport_.Cargo.Count() == 3; });
    }

    // Declared before the transport because members are initialised in this order, and launching
    // needs a running game.
    TestGame game_{R"(
        [INFANTRY]
        0=GoodGuy,E1,256,1290,0,Guard,0,None
        1=GoodGuy,E2,256,1354,0,Guard,0,None
        2=GoodGuy,E3,256,1418,0,Guard,0,None
    )"};
    AirUnit& transport_ = Launch(AircraftId::Tran, CellAt(15, 20), 0);
};

TEST_F(Airlift, LoadsFliesAndUnloads) {
    ASSERT_TRUE(Load());
    const CellNumber zone = CellAt(45, 40);
    game_.OrderMove(transport_, zone);
    ASSERT_TRUE(game_.RunUntil([&] { return IsParked(transport_) && transport_.Coord.Cell() == zone; }));

    game_.Order(transport_, MissionId::Unload);
    ASSERT_TRUE(game_.RunUntil([&] { return transport_.Cargo.IsEmpty(); }));
    // The cargo is empty as soon as the last soldier is out, but he still has to step clear of the
    // transport. Only then is each one cell from it and the tether released.
    game_.Run(100);
    ASSERT_EQ(InfantryPool.Count(), 3);
    for (const Infantry& soldier : InfantryPool) EXPECT_EQ(CellDistance(soldier.Coord.Cell(), zone), 1);
    EXPECT_FALSE(transport_.Tethered);
    EXPECT_FALSE(WorldMap[CellAt(15, 20)].Occupancy.HasAny({Occupant::AnySpot, Occupant::Vehicle}));
}

TEST_F(Airlift, KeepsItsPassengersWhileItIsHemmedIn) {
    ASSERT_TRUE(Load());
    const auto hemIn = [&](bool blocked) {
        for (const CompassDirection side : AllOf<CompassDirection>) {
            // Only the occupancy marks are set, without real vehicles, so they can be taken away
            // again. The unload order must survive the wait and resume without being repeated.
            WorldMap[transport_.Coord].Adjacent(side).Occupancy.Set(Occupant::Vehicle, blocked);
        }
    };
    hemIn(true);
    game_.Order(transport_, MissionId::Unload);
    game_.Run(100);
    EXPECT_EQ(transport_.Cargo.Count(), 3);

    hemIn(false);
    EXPECT_TRUE(game_.RunUntil([&] { return transport_.Cargo.IsEmpty(); }));
    EXPECT_EQ(InfantryPool.Count(), 3);
}

TEST_F(Airlift, ShutsItsDoorToFleeAndUnloadsWithoutADropZone) {
    ASSERT_TRUE(Load());
    transport_.SpreadOut({}, true);
    ASSERT_TRUE(game_.RunUntil([&] { return transport_.Altitude == AirUnit::FlyingHeight; }, 100));
    // No place is named and the transport is in the air, so it has to find somewhere to land by
    // itself.
    game_.Order(transport_, MissionId::Unload);
    EXPECT_TRUE(game_.RunUntil([&] { return transport_.Cargo.IsEmpty(); }));
    EXPECT_EQ(InfantryPool.Count(), 3);
}

TEST(Aircraft, ATransportCarriesACivilianOffTheMap) {
    TestGame game("[INFANTRY]\n0=GoodGuy,VANDREK,256,1290,0,Guard,0,None\n");
    const AirUnit& transport = Launch(AircraftId::Tran, CellAt(15, 20), 0);
    game.Order(*game.Find(InfantryId::Vandrek), MissionId::Enter, TargetRef::None, transport.ToTargetRef());
    // Nobody orders the transport away: it must leave on its own once the civilian is aboard, and
    // neither of them may remain in the house's count.
    ASSERT_TRUE(game.RunUntil([&] { return !transport.Active; }));
    EXPECT_TRUE(game.House(HouseId::GoodGuy).CivilianEvacuated);
    EXPECT_EQ(game.House(HouseId::GoodGuy).UnitCount, 0);
}

TEST(Aircraft, APlaneStrafesInThreePassesAndLeaves) {
    TestGame game("[STRUCTURES]\n0=BadGuy,TMPL,256,2080,0,None\n");
    Structure& target = *game.Find(StructureId::Tmpl);
    const int strength = target.Strength;
    AirUnit& plane = Launch(AircraftId::A10, CellAt(5, 32), AirUnit::FlyingHeight);
    plane.SetTarget(target.ToTargetRef());
    plane.QueueMission(MissionId::Hunt);

    // The plane turns to Retreat only when its passes are used up, which is why 0 are left at this
    // moment.
    ASSERT_TRUE(game.RunUntil([&] { return plane.Mission == MissionId::Retreat; }));
    EXPECT_EQ(plane.PassesLeft, 0);
    EXPECT_LT(target.Strength, strength);
    EXPECT_TRUE(game.RunUntil([&] { return !plane.Active; }));
}

TEST(Aircraft, ACargoPlaneDeliversAtTheAirfieldOrPaysBack) {
    for (const bool hasAirfield : {true, false}) {
        TestGame game(hasAirfield ? "[STRUCTURES]\n0=GoodGuy,AFLD,256,2080,0,None\n" : "");
        LiftShroud();
        game.Run(2);
        // Read after the first frames, so that only what the plane itself causes shows up in the
        // difference: nothing on delivery, the tank's full cost without an airfield.
        const int credits = game.House(HouseId::GoodGuy).Credits;
        AirUnit& plane = Launch(AircraftId::C17, CellAt(60, 33), AirUnit::FlyingHeight);
        plane.BodyFacing.SetBoth(FacingWest);
        plane.Cargo.Attach(GroundVehiclePool.Allocate(VehicleId::Ltnk, HouseId::GoodGuy));
        plane.QueueMission(MissionId::Unload);

        ASSERT_TRUE(game.RunUntil([&] { return !plane.Active; }));
        EXPECT_EQ(game.Count(VehicleId::Ltnk), hasAirfield ? 1 : 0);
        EXPECT_EQ(game.House(HouseId::GoodGuy).Credits - credits,
                  hasAirfield ? 0 : VehicleKinds[VehicleId::Ltnk].Cost());
    }
}

}  // namespace
