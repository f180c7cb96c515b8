// Vehicles on the move and in a fight.
#include <algorithm>

#include "simulation/paths/path_search.h"
#include "tests/simulation/units/vehicle_field.h"
#include "world/options.h"

namespace {

using VehicleDriving = VehicleField;
using VehicleFighting = VehicleField;

// Puts vehicles on the open map, sets their fields or gives them an order, steps time and checks
// what is left in the vehicle, its house and the map. Time moves either by the vehicle's own
// Think, when single frames matter, or by Run and RunUntil, when the whole game must take part.
// The pools and the map are shared by all rounds of a loop, so a round that uses Middle again
// first destroys the vehicle that stood there. Claimed cells are counted besides positions,
// because a claim can stay behind when the vehicle itself is in the right place. The last test
// needs no field and reads vehicles from scenario text.
constexpr CellNumber Middle = CellAt(30, 30);

// Each path is three steps with two bends between them, and each bend runs from two eighths left
// to two eighths right. The number 0 to 24 holds both bends as base-five digits: 7 gives 7 / 5 - 2
// = -1 for the first and 7 % 5 - 2 = 0 for the second.
TEST_F(VehicleDriving, FollowsAnyWindingPathSmoothlyOntoItsCell) {
    for (const CompassDirection first : AllOf<CompassDirection>) {
        for (int bends = 0; bends < 25; ++bends) {
            SCOPED_TRACE(testing::Message() << "heading " << ToInt(first) << ", bends " << bends);
            const CompassDirection second = Turned(first, bends / 5 - 2);
            const CompassDirection third = Turned(second, bends % 5 - 2);
            const CellNumber goal = NeighbourCell(NeighbourCell(NeighbourCell(Middle, first), second), third);
            GroundVehicle& jeep = Put(VehicleId::Jeep, Middle, FacingOf(first));
            // Target and path are written by hand, so no path search can pick a shorter way and
            // the vehicle must drive exactly these bends.
            jeep.NavTarget = CellRef(goal);
            jeep.Path[0] = first;
            jeep.Path[1] = second;
            jeep.Path[2] = third;

            // Its 19 units a frame are two steps, and two more where one track follows another.
            for (int frame = 0; frame < 100 && (jeep.Driving || IsValidTarget(jeep.NavTarget)); ++frame) {
                const Coordinate before = jeep.Coord;
                jeep.Think();
                // The distance is checked every frame, because a jump between two tracks would not
                // show in the final position.
                ASSERT_LE(CoordinateDistance(before, jeep.Coord), 42);
            }
            EXPECT_EQ(jeep.Coord, CentreOfCell(goal));
            EXPECT_EQ(jeep.BodyFacing.Current, FacingOf(third));
            // One claimed cell at the end means that the cells passed on the way were all given
            // back.
            EXPECT_EQ(CellsClaimedByVehicles(), 1);
            jeep.Destroy();
        }
    }
}

// Two steps in the first frame leave a credit of 10. That rest is carried over, so the second
// frame manages three steps and TrackStep goes from 2 to 5.
TEST_F(VehicleDriving, SpendsItsSpeedInWholeStepsAndKeepsTheRest) {
    GroundVehicle& jeep = Put(VehicleId::Jeep, Middle);
    jeep.SetDestination(CellRef(CellAt(30, 20)));
    jeep.SetSpeed(255);
    jeep.Think();
    EXPECT_EQ(jeep.TrackStep, 2);
    EXPECT_EQ(jeep.MoveCredit, 10);
    jeep.Think();
    EXPECT_EQ(jeep.TrackStep, 5);

    // A carried flag slows the jeep: two frames now bring three steps, from 5 to 8, where the two
    // frames before brought five.
    jeep.PickUpFlag(Computer);
    jeep.Think();
    jeep.Think();
    EXPECT_EQ(jeep.TrackStep, 8);
}

// The tank's full strength is 400, so 200 is exactly half and still gives the full 112, while 199
// gives three quarters of it, 84. The speed is read before any frame has run, so SetDestination
// itself must have set it.
TEST_F(VehicleDriving, SlowsDownBelowHalfStrength) {
    for (const auto& [strength, speed] : {std::pair(200, 112), std::pair(199, 84)}) {
        GroundVehicle& tank = Put(VehicleId::Mtnk, Middle);
        tank.Strength = static_cast<uint16_t>(strength);
        tank.SetDestination(CellRef(CellAt(30, 20)));
        EXPECT_EQ(tank.SpeedFraction, speed);
        tank.Destroy();
    }
}

// The goal lies due east, at facing 64 of 256. The starts include facings between the eight
// compass directions, such as 20 and 140, from which a turn has to work as well.
TEST_F(VehicleDriving, MakesThreePointTurnsFromAnyFacing) {
    SpecialOptions.Set(Special::ThreePointTurns);
    for (const int start : {0, 20, 50, 128, 140, 250}) {
        SCOPED_TRACE(start);
        GroundVehicle& jeep = Put(VehicleId::Jeep, Middle);
        jeep.BodyFacing.SetBoth(static_cast<Facing>(start));
        game.OrderMove(jeep, CellAt(36, 30));
        EXPECT_TRUE(Arrives(jeep, CellAt(36, 30)));
        jeep.Destroy();
    }
}

// With this option a turn on the spot is itself a short drive along a track, so Driving is set
// although the vehicle has nowhere to go. It must come back to the centre of its cell, in the new
// facing.
TEST_F(VehicleDriving, TurnsOnTheSpotByEachTrackAndStandsAsItWasInTheNewFacing) {
    SpecialOptions.Set(Special::ThreePointTurns);
    for (const CompassDirection from : AllOf<CompassDirection>) {
        for (const int bend : {-2, -1, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "heading " << ToInt(from) << ", bend " << bend);
            const Facing facing = FacingOf(Turned(from, bend));
            GroundVehicle& jeep = Put(VehicleId::Jeep, Middle, FacingOf(from));
            jeep.TurnBody(facing);
            ASSERT_TRUE(jeep.TurningInPlace && jeep.Driving);

            int frames = 0;
            // The limit of 100 keeps a turn that never ends from hanging the test; the checks
            // after the loop would then fail instead.
            for (; frames < 100 && jeep.Driving; ++frames) {
                jeep.Think();
                // The vehicle may shift within its cell during the turn, but must not cross the
                // border, since it claims no other cell.
                ASSERT_EQ(jeep.Coord.Cell(), Middle);
            }
            EXPECT_EQ(jeep.Coord, CentreOfCell(Middle));
            EXPECT_EQ(jeep.BodyFacing.Current, facing);
            EXPECT_GE(frames, 7) << "two or three steps a frame";
            EXPECT_EQ(CellsClaimedByVehicles(), 1);
            jeep.Destroy();
        }
    }
}

// The jeep faces north and the path leads east, so AdjustPath puts a step north in front. The path
// is already one short of the usual length, and the added step must not use up the place that the
// closing None needs.
TEST_F(VehicleDriving, AThreePointTurnDoesNotLengthenAFullPath) {
    SpecialOptions.Set(Special::ThreePointTurns);
    CellPath path{.Start = Middle, .Length = CellPath::UsualLength - 1};
    path.Steps.fill(CompassDirection::East);
    Put(VehicleId::Jeep, Middle).AdjustPath(path);

    EXPECT_EQ(path.Steps[0], CompassDirection::North);
    // Length is used as an index in the next check, so the test has to stop here if it is too
    // large.
    ASSERT_LT(path.Length, CellPath::UsualLength);
    EXPECT_EQ(path.Steps[path.Length], CompassDirection::None);
}

// The first carrier has no radio contact, so SetDestination must cope with none and still take the
// target. The second has a soldier on the radio, and both ends of that contact must be cleared,
// not just the carrier's.
TEST_F(VehicleDriving, ACarrierBoundForABuildingSignsOffFromItsPassengerIfItHasOne) {
    const TargetRef tower = Put(StructureId::Gtwr, CellAt(40, 30)).ToTargetRef();
    GroundVehicle& alone = Put(VehicleId::Apc, CellAt(30, 20));
    alone.SetDestination(tower);
    EXPECT_EQ(alone.NavTarget, tower);

    GroundVehicle& carrier = Put(VehicleId::Apc, Middle);
    Infantry& soldier = Put(InfantryId::E1, CellAt(30, 33));
    // Roger shows that the contact was made; without it the last check could pass with nothing to
    // sign off from.
    ASSERT_EQ(soldier.SendRadioTo(Radio::ComeIn, &carrier), Radio::Roger);
    carrier.SetDestination(tower);
    EXPECT_FALSE(carrier.Contact || soldier.Contact);
}

TEST_F(VehicleDriving, GivesUpAPlaceThatItCannotReach) {
    // Columns 20 and 21 become water over all 64 rows, so there is no way round from column 15 to
    // column 30.
    Flood(20, 0, 2, 64);
    GroundVehicle& tank = Put(VehicleId::Mtnk, CellAt(15, 30));
    game.OrderMove(tank, Middle);
    // These frames let the move order take hold, so that the wait ends on the Guard the tank falls
    // back to and not on a mission it had before.
    game.Run(5);
    EXPECT_TRUE(game.RunUntil([&] { return tank.Mission == MissionId::Guard; }));
    EXPECT_LT(ColumnOf(tank.Coord.Cell()), 20);
}

// Left of east is north, but the tank does not step straight sideways: it goes one cell ahead and
// one to the left, from (30, 30) to (31, 29).
TEST_F(VehicleDriving, StepsAsideToTheLeftOfItsHeading) {
    GroundVehicle& tank = Put(VehicleId::Mtnk, Middle, FacingEast);
    tank.SpreadOut({}, true);
    EXPECT_EQ(tank.NavTarget, CellRef(CellAt(31, 29)));
}

// Three vehicles judge the same row of cells, because the answer depends on who asks. Enemy
// infantry is Destroyable for the jeep but Free for the tank and the harvester, which may drive
// over it, and an enemy tank is Impossible for the harvester alone.
TEST_F(VehicleDriving, JudgesACellByWhatStandsOnIt) {
    GroundVehicle& jeep = Put(VehicleId::Jeep, CellAt(10, 10));
    GroundVehicle& tank = Put(VehicleId::Mtnk, CellAt(11, 10));
    GroundVehicle& harvester = Put(VehicleId::Harv, CellAt(12, 10));
    Put(InfantryId::E1, CellAt(20, 10), Computer);
    Put(VehicleId::Ltnk, CellAt(21, 10), FacingNorth, Computer);
    Put(VehicleId::Stnk, CellAt(22, 10), FacingNorth, Computer).CloakState = Cloaking::Cloaked;
    Put(InfantryId::E1, CellAt(23, 10));
    // The carrier has somewhere to go, which makes its cell WillClear, while the soldier without a
    // target in the cell before it counts as a StandingFriend.
    Put(VehicleId::Apc, CellAt(24, 10)).NavTarget = CellRef(Middle);
    Put(StructureId::Gtwr, CellAt(25, 10));
    Flood(26, 10, 1, 1);

    using enum EntryResult;
    // The last two rows are no cells at all: the map has 64 by 64 cells, so 4096 is one past the
    // end and -1 is before the start. CheckCellEntry has to refuse them before it looks anything
    // up.
    const struct {
        CellNumber cell;
        EntryResult jeep, tank, harvester;
    } cases[] = {
        {CellAt(19, 10), Free, Free, Free},
        {CellAt(20, 10), Destroyable, Free, Free},
        {CellAt(21, 10), Destroyable, Destroyable, Impossible},
        {CellAt(22, 10), CloakedEnemy, CloakedEnemy, CloakedEnemy},
        {CellAt(23, 10), StandingFriend, StandingFriend, StandingFriend},
        {CellAt(24, 10), WillClear, WillClear, WillClear},
        {CellAt(25, 10), Impossible, Impossible, Impossible},
        {CellAt(26, 10), Impossible, Impossible, Impossible},
        {CellAt(0, 10), Impossible, Impossible, Impossible},
        {4096, Impossible, Impossible, Impossible},
        {-1, Impossible, Impossible, Impossible},
    };
    for (const auto& expected : cases) {
        EXPECT_EQ(jeep.CheckCellEntry(expected.cell), expected.jeep) << expected.cell;
        EXPECT_EQ(tank.CheckCellEntry(expected.cell), expected.tank) << expected.cell;
        EXPECT_EQ(harvester.CheckCellEntry(expected.cell), expected.harvester) << expected.cell;
    }
}

// The victim stands on the straight way north from row 30 to row 26. Its death must be credited to
// the truck and charged to its house, and the cell must be empty of both once the truck has gone
// on.
TEST_F(VehicleDriving, CrushesEnemyInfantryInItsWay) {
    SpecialOptions.Set(Special::Easy);
    Infantry& victim = Put(InfantryId::E6, CellAt(30, 28), Computer);
    GroundVehicle& truck = Put(VehicleId::Mcv, Middle);
    game.OrderMove(truck, CellAt(30, 26));
    ASSERT_TRUE(Arrives(truck, CellAt(30, 26)));
    EXPECT_FALSE(victim.Active);
    EXPECT_EQ(truck.Kills, 1);
    EXPECT_EQ(game.House(Computer).UnitsLost, 1);
    EXPECT_TRUE(WorldMap[CellAt(30, 28)].Occupancy.IsEmpty());
}

// The boat turns one column outside the window, but never beyond the map. A window of 12 columns
// from 10 gives 9 and 22; from 0 the west end is held at 0 instead of -1, and from 52 the east end
// at 63 instead of 64.
TEST_F(VehicleDriving, GunboatPatrolsItsRowFromSideToSide) {
    const struct {
        int windowX, start, westEnd, eastEnd;
    } cases[] = {{10, 15, 9, 22}, {0, 5, 0, 12}, {52, 57, 51, 63}};
    for (const auto& test : cases) {
        ASSERT_TRUE(game.Start(
            Formatted("[MAP]\nX=%d\nY=10\nWidth=12\nHeight=12\n[UNITS]\n0=GoodGuy,BOAT,256,%d,0,Guard\n",
                      test.windowX, CellAt(test.start, 15))));
        ASSERT_EQ(WorldMap.Window().X, test.windowX);
        // The scenario puts the boat on dry ground, so its row and the rows beside it are flooded
        // before the first frame runs.
        Flood(0, 14, 64, 3);
        const GroundVehicle& boat = *game.Find(VehicleId::Boat);
        // West, east and west again makes the boat turn round at both ends.
        for (const int column : {test.westEnd, test.eastEnd, test.westEnd}) {
            ASSERT_TRUE(game.RunUntil([&] { return boat.Coord.Cell() == CellAt(column, 15); })) << column;
        }
        EXPECT_TRUE(boat.Active);
    }
}

// The lakes cover columns 15 to 17 in rows 10 to 39 and columns 32 to 34 in rows 22 to 51. Both
// lie across the straight way from column 4 to column 55, so the tanks have to go round each.
TEST_F(VehicleFighting, TanksCrossTheMapRoundLakesAndWin) {
    Flood(15, 10, 3, 30);
    Flood(32, 22, 3, 30);
    std::vector<GroundVehicle*> tanks;
    for (int i = 0; i < 5; ++i) tanks.push_back(&Put(VehicleId::Mtnk, CellAt(4, 26 + i), FacingEast));
    for (int i = 0; i < 2; ++i) Put(VehicleId::Ltnk, CellAt(58, 30 + i), FacingWest, Computer);
    for (GroundVehicle* tank : tanks) game.OrderMove(*tank, CellAt(55, 30));

    // Besides answering whether the enemy is gone, this checks at each call that no living tank
    // stands in water, which would show a short cut through a lake.
    const auto hasWon = [&] {
        for (const GroundVehicle* tank : tanks) {
            EXPECT_TRUE(!tank->Active || WorldMap[tank->Coord].Land() != LandClass::Water);
        }
        return game.Count(VehicleId::Ltnk) == 0;
    };
    EXPECT_TRUE(game.RunUntil(hasWon, 6000));
    EXPECT_GE(game.Count(VehicleId::Mtnk), 3);

    // The tanks get time to come to rest, since the count holds only when each survivor claims a
    // single cell. A higher count would mean a claim left by a lost tank or along the way.
    game.Run(1000);
    EXPECT_EQ(CellsClaimedByVehicles(), game.Count(VehicleId::Mtnk));
}

// The target is due north, so the facing set is also the error of aim. Each pair of rows sits on
// either side of a limit: 8 for the tank, 32 for the bike and 16 for the flame tank. The last two
// rows aim perfectly and differ only in whether the kind may fire while it has somewhere to go.
TEST_F(VehicleFighting, FiresOnlyWhenAimedWellEnough) {
    const TargetRef north = CellRef(CellAt(30, 28));
    const struct {
        VehicleId kind;
        int offAim;
        bool travelling;
        FireResult result;
    } cases[] = {
        {VehicleId::Mtnk, 7, false, FireResult::Ready},  {VehicleId::Mtnk, 8, false, FireResult::NotFacing},
        {VehicleId::Bike, 31, false, FireResult::Ready}, {VehicleId::Bike, 32, false, FireResult::NotFacing},
        {VehicleId::Ftnk, 15, false, FireResult::Ready}, {VehicleId::Ftnk, 16, false, FireResult::NotFacing},
        {VehicleId::Mtnk, 0, true, FireResult::Ready},   {VehicleId::Mlrs, 0, true, FireResult::Travelling},
    };
    for (const auto& [kind, offAim, travelling, result] : cases) {
        GroundVehicle& vehicle = Put(kind, Middle);
        // Where there is a turret, its facing decides the aim; otherwise the whole body has to
        // point at the target.
        HeadingPair& aim = vehicle.Kind().HasTurret ? vehicle.TurretFacing : vehicle.BodyFacing;
        aim.SetBoth(static_cast<Facing>(offAim));
        if (travelling) vehicle.NavTarget = north;
        EXPECT_EQ(vehicle.ReadyToFire(north, WeaponSlot::Primary), result)
            << ToInt(kind) << " off by " << offAim;
        vehicle.Destroy();
    }
}

// The tank faces north, so the difference in X is the muzzle's sideways offset. Firing once moves
// it from 40 on the left to 40 on the right.
TEST_F(VehicleFighting, TwinBarrelsFireInTurn) {
    GroundVehicle& tank = Put(VehicleId::Htnk, Middle);
    const auto offsetEast = [&] { return tank.MuzzleCoord(WeaponSlot::Primary).X() - tank.Coord.X(); };
    EXPECT_NEAR(offsetEast(), -40, 1);
    ASSERT_TRUE(tank.Fire(CellRef(CellAt(30, 27)), WeaponSlot::Primary));
    EXPECT_NEAR(offsetEast(), 40, 1);
}

// The stage is set by hand and no frame runs, so the answers depend on the stage alone: 3 is still
// Busy and 4 is Ready.
TEST_F(VehicleFighting, ACreatureStrikesOnlyPartWayThroughItsLunge) {
    GroundVehicle& creature = Put(VehicleId::Trex, Middle);
    const TargetRef prey = CellRef(CellAt(30, 29));
    EXPECT_EQ(creature.ReadyToFire(prey, WeaponSlot::Primary), FireResult::Busy);
    creature.AnimCounter.Stage = 3;
    EXPECT_EQ(creature.ReadyToFire(prey, WeaponSlot::Primary), FireResult::Busy);
    creature.AnimCounter.Stage = 4;
    EXPECT_EQ(creature.ReadyToFire(prey, WeaponSlot::Primary), FireResult::Ready);
    EXPECT_EQ(creature.BodyFrame(), 84);
}

// Shots leave nearer to north than the turret points. East of north the facing falls, from 64 to
// 48, and west of north it rises towards 256, from 192 to 208. Due north and due south stay as
// they are.
TEST_F(VehicleFighting, LauncherLeansItsRocketsNorthward) {
    GroundVehicle& launcher = Put(VehicleId::Mlrs, Middle);
    for (const auto& [turret, shot] :
         {std::pair(64, 48), {192, 208}, {96, 84}, {32, 28}, {0, 0}, {128, 128}}) {
        launcher.TurretFacing.SetBoth(static_cast<Facing>(turret));
        EXPECT_EQ(launcher.FireFacing(), shot) << turret;
    }
}

// The frame goes up by 32 for each missing rocket: 32 with both, 64 with one and 96 with none. The
// timer of 450 brings the first rocket in frame 451, not before.
TEST_F(VehicleFighting, LauncherRearmsOneRocketAtATimeAndShowsIt) {
    GroundVehicle& launcher = Put(VehicleId::Mlrs, Middle);
    EXPECT_EQ(launcher.TurretFrame(), 32);
    launcher.AmmoLeft = 0;
    launcher.RearmTimer.Start(450);
    game.Run(450);
    EXPECT_EQ(launcher.TurretFrame(), 96);
    game.Run(1);
    EXPECT_EQ(launcher.TurretFrame(), 64);

    // After the order to move, 500 frames pass without a second rocket, although that is longer
    // than the first one took; it comes only later.
    game.OrderMove(launcher, CellAt(30, 10));
    game.Run(500);
    EXPECT_EQ(launcher.AmmoLeft, 1);
    EXPECT_TRUE(game.RunUntil([&] { return launcher.AmmoLeft == 2; }));
}

// The tank gains one point in 16 frames, so 80 frames make 295 of 290. Another 20 such spans would
// lead to 315, but mending stops at 300.
TEST_F(VehicleFighting, HeavyTankMendsItselfUpToHalf) {
    GroundVehicle& tank = Put(VehicleId::Htnk, Middle);
    tank.Strength = 290;
    game.Run(5 * 16);
    EXPECT_EQ(tank.Strength, 295);
    game.Run(20 * 16);
    EXPECT_EQ(tank.Strength, 300);
}

// The first hit only sets the tank on fire; the second destroys it. Nothing else here can hurt the
// jeep, so its loss of strength comes from the blast.
TEST_F(VehicleFighting, FlameTankSmokesAndThenTakesItsNeighboursWithIt) {
    GroundVehicle& tank = Put(VehicleId::Ftnk, Middle);
    GroundVehicle& neighbour = Put(VehicleId::Jeep, CellAt(31, 30));
    EXPECT_EQ(Hit(tank, 200), DamageResult::BelowHalf);
    EXPECT_TRUE(tank.Burning);
    EXPECT_EQ(Hit(tank, 200), DamageResult::Destroyed);
    EXPECT_FALSE(tank.Active);
    EXPECT_LT(neighbour.Strength, 150);
    EXPECT_FALSE(WorldMap[Middle].Occupancy.Has(Occupant::Vehicle));
}

// The deck fire dies down by stages, and keeps burning the hull while it does.
TEST_F(VehicleFighting, GunboatBelowHalfCatchesAFireThatDiesDown) {
    // The boat stands in water of five by five cells with Middle at its centre.
    Flood(28, 28, 5, 5);
    GroundVehicle& boat = Put(VehicleId::Boat, Middle, FacingWest);
    // One point above half, so that even this light hit takes the boat across the mark.
    boat.Strength = boat.Kind().FullStrength / 2 + 1;
    EXPECT_EQ(Hit(boat, 10, nullptr, WarheadId::Piercing), DamageResult::BelowHalf);

    std::vector<EffectId> fires;
    for (const EffectAnim& effect : EffectAnimPool) {
        if (effect.Attached == &boat) fires.push_back(effect.Kind().Index);
    }
    // Sorting makes the comparison independent of the order in the pool. The whole list is
    // compared, so a further effect on the boat would fail as well.
    std::ranges::sort(fires);
    EXPECT_EQ(fires, (std::vector{EffectId::SmokeM, EffectId::DwindlingBurnM}));
}

// The bike takes the enemy's flag by driving onto its cell, and wins by bringing it to the cell of
// its own house's flag.
TEST_F(VehicleFighting, CarriesTheEnemysFlagHomeToEndHim) {
    game.House(Player).PlantFlag(true, CellAt(30, 32));
    game.House(Computer).PlantFlag(true, CellAt(30, 27));
    GroundVehicle& first = Put(VehicleId::Bike, Middle);
    game.OrderMove(first, CellAt(30, 27));
    ASSERT_TRUE(game.RunUntil([&] { return first.FlagHouse == Computer; }));

    // However the carrier goes, the flag stays in the game.
    first.Destroy();
    // The flag need not lie where it was planted, so its cell is asked of the house before the
    // second bike is sent.
    const CellNumber dropped = TargetRefToCell(game.House(Computer).FlagLocation);
    ASSERT_TRUE(WorldMap[dropped].HasFlag);

    GroundVehicle& second = Put(VehicleId::Bike, Middle);
    game.OrderMove(second, dropped);
    ASSERT_TRUE(game.RunUntil([&] { return second.CarriesFlag(); }));
    game.OrderMove(second, CellAt(30, 32));
    EXPECT_TRUE(game.RunUntil([&] { return game.House(Computer).SelfDestructing; }));
}

TEST(UnitsSection, ReadsGoodLinesAndSkipsBadOnes) {
    TestGame game(R"(
        [Triggers]
        boom=Destroyed,Win,0,None,None,0
        [UNITS]
        0=GoodGuy,MTNK,128,1300,70,Area Guard,boom
        1=BadGuy,LTNK,9999,2000,0
        2=Nobody,MTNK,256,1301,0,Guard,None
        3=GoodGuy,NOPE,256,1302,0,Guard,None
        4=GoodGuy,JEEP,256,66839,0,Guard,boom
        5=GoodGuy,JEEP,256,-1,0,Guard,boom
        6=GoodGuy,JEEP,256
    )");
    ASSERT_EQ(GroundVehiclePool.Count(), 2);
    const GroundVehicle& tank = *game.Find(VehicleId::Mtnk);
    EXPECT_EQ(tank.Coord, CentreOfCell(1300));
    EXPECT_EQ(tank.Strength, 200);
    EXPECT_EQ(tank.BodyFacing.Current, FacingEast);
    EXPECT_EQ(tank.Mission, MissionId::AreaGuard);
    ASSERT_NE(tank.Trigger, nullptr);
    EXPECT_EQ(tank.Trigger->AttachCount, 1);
    EXPECT_EQ(game.Find(VehicleId::Ltnk)->Strength, 300);
}

}  // namespace
