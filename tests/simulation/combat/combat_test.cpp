/*
 * Checks how damage is scaled and spread, how projectiles fly and burst, and how effect animations
 * burn, scorch and end. Most cases set up a TestGame, put tanks or buildings near one middle cell,
 * start a shot or an effect, and drive that single object with PlayOut while the rest of the map
 * stands still. The outcome is read from lost strength, from effects left in the pool, or from
 * marks on the map. The pools, the map and GameFrame are shared globals, so an earlier burst must
 * be dropped before the same kind of effect is looked for again.
 */
#include <gtest/gtest.h>

#include "simulation/combat/damage.h"
#include "tests/support/test_game.h"
#include "world/saved_record.h"

namespace {

constexpr CellNumber MiddleCell = CellAt(20, 20);
constexpr Coordinate Middle = CentreOfCell(MiddleCell);

// Allocation and placing both happen inside the setup scope, which ends before the caller gets the
// tank. Without a house the tank is BadGuy's, and the kill count in the ion cannon test relies on
// that.
GroundVehicle& PlaceTank(Coordinate where, HouseId house = HouseId::BadGuy) {
    const SetupScope setup;
    GroundVehicle& tank = *GroundVehiclePool.Allocate(VehicleId::Mtnk, house);
    tank.PutOnMap(where);
    return tank;
}

int Wounds(const MapEntity& object) {
    return object.Kind().FullStrength - object.Strength;
}

// Target, shooter and strength are set before PutOnMap. When this returns, the aim point, speed
// and climb rate are already settled, so tests can read them without a single Think. The wounds
// expected below follow from the strength of 60.
Projectile& Launch(ProjectileId kind, Coordinate from, TargetRef target, CombatObject* shooter = nullptr,
                   Facing facing = FacingEast) {
    Projectile& shot = *ProjectilePool.Allocate(kind);
    shot.SetTarget(target);
    shot.Shooter = shooter;
    shot.Strength = 60;
    shot.PutOnMap(from, facing);
    return shot;
}

// Lets the object alone think, and counts its frames.
int PlayOut(MapEntity& object) {
    // The frame in which the object ends is counted too, so a shot that bursts at once gives 1.
    // The cap keeps an object that never ends from hanging the test; such a run gives 5000.
    int frames = 0;
    for (; object.Active && frames < 5000; ++frames, ++GameFrame) object.Think();
    return frames;
}

// Each Destroy lowers the count, so index 0 serves until none is left. An index that climbed while
// the count fell would stop halfway.
void DropEffects() {
    while (EffectAnimPool.Count() > 0) EffectAnimPool.ActiveAt(0).Destroy();
}

int ScorchedCells() {
    int count = 0;
    // Counts Sc1 and whatever follows it in SmudgeId, so the result depends on the order of that
    // enumeration.
    for (CellNumber cell = 0; cell < MapCellCount; ++cell) count += WorldMap[cell].Smudge >= SmudgeId::Sc1;
    return count;
}

// At distance 8 a bare target takes a quarter of 100, at 3 still all of it, and a negative
// distance counts as none. Huge damage is capped at 65535, yet distance 384 brings even a million
// down to 0. Pollen ignores distance here: its 5 is still 5 at 383.
TEST(ScaleDamage, RoundsByArmourAndHalvesWithDistance) {
    const ScopedValue options(SpecialOptions, {});
    const struct {
        int Damage;
        WarheadId Warhead;
        ArmourClass Armour;
        int Distance;
        int Taken;
    } cases[] = {
        {100, WarheadId::Bullet, ArmourClass::Wood, 0, 50},
        {100, WarheadId::Bullet, ArmourClass::Bare, 3, 100},
        {100, WarheadId::Bullet, ArmourClass::Bare, 8, 25},
        {100, WarheadId::Bullet, ArmourClass::Bare, -40, 100},
        {1'000'000, WarheadId::Bullet, ArmourClass::Bare, 0, 65535},
        {1'000'000, WarheadId::Bullet, ArmourClass::Bare, 384, 0},
        {5, WarheadId::Pollen, ArmourClass::Bare, 383, 5},
        {100, WarheadId::None, ArmourClass::Bare, 0, 0},
    };
    for (const auto& [damage, warhead, armour, distance, taken] : cases) {
        EXPECT_EQ(ScaleDamage(damage, warhead, armour, distance), taken) << damage << " at " << distance;
    }
    // The same hit would take the full 100 without this option.
    SpecialOptions.Set(Special::NoDamage);
    EXPECT_EQ(ScaleDamage(100, WarheadId::Bullet, ArmourClass::Bare, 0), 0);
}

// The tank one cell east loses 50, while the one a cell away on both axes is already out of reach.
// The source stands at the very centre and loses nothing.
TEST(BlastDamage, ReachesACellAndAHalfAndSparesItsSource) {
    TestGame game("");
    GroundVehicle& source = PlaceTank(Middle, HouseId::GoodGuy);
    const GroundVehicle& beside = PlaceTank(Middle.Moved(CellUnits, 0));
    const GroundVehicle& diagonal = PlaceTank(Middle.Moved(CellUnits, CellUnits));
    BlastDamage(Middle, 400, &source, WarheadId::Fire);
    EXPECT_EQ(Wounds(source), 0);
    EXPECT_EQ(Wounds(beside), 50);
    EXPECT_EQ(Wounds(diagonal), 0);
    // Nothing is expected of this blast off the map except that the call returns.
    BlastDamage(Coordinate::At(-1, -1), 400, nullptr, WarheadId::Fire);
}

TEST(BlastDamage, HitsABuildingOnceAndInFullWhereverItIsStruck) {
    TestGame game("[STRUCTURES]\n0=BadGuy,FACT,256,1300,0,None");
    // Cell 1300 of the scenario is column 20, row 20, since 20 * 64 + 20 = 1300, so the blast
    // lands on the corner of the building's own first cell. The loss of exactly 100 shows that
    // neither the distance to its centre nor the number of cells it covers changes the hit.
    BlastDamage(CornerOfCell(MiddleCell), 100, nullptr, WarheadId::Laser);
    EXPECT_EQ(Wounds(*game.Find(StructureId::Fact)), 100);
}

TEST(BlastDamage, HurtsAtMostThirtyTwo) {
    TestGame game("");
    // Each of the nine cells is filled until CreateAt refuses, which gives five soldiers a cell
    // and 45 in all, more than one blast may hurt.
    for (const int16_t offset : CellList::Block(3, 3, CellAt(19, 19))) {
        while (InfantryKinds[InfantryId::E1].CreateAt(HouseId::BadGuy, offset)) continue;
    }
    ASSERT_EQ(InfantryPool.Count(), 45);
    // With everybody at the point of the blast, distance cannot be what spares the other thirteen.
    for (Infantry& soldier : InfantryPool) soldier.Coord = Middle;

    // Strength is restored before each round, so the second blast shows that the limit holds
    // afresh for every call.
    for (int blast = 0; blast < 2; ++blast) {
        for (Infantry& soldier : InfantryPool) soldier.Strength = soldier.Kind().FullStrength;
        BlastDamage(Middle, 5, nullptr, WarheadId::Pollen);
        int hurt = 0;
        for (const Infantry& soldier : InfantryPool) hurt += Wounds(soldier) > 0;
        EXPECT_EQ(hurt, 32);
    }
}

TEST(BlastDamage, WearsDownResourceAndTheWallsThatItsWarheadCan) {
    TestGame game("");
    StampOverlay(OverlayId::Xn1, MiddleCell);
    WorldMap[MiddleCell].OverlayData = 9;
    // The overlay loses one step for each full ten points of damage: 39 / 10 = 3, and 9 - 3 = 6.
    BlastDamage(Middle, 39, nullptr, WarheadId::Bullet);
    EXPECT_EQ(WorldMap[MiddleCell].OverlayData, 6);

    const struct {
        OverlayId Wall;
        WarheadId Warhead;
        bool Stands;
    } cases[] = {{OverlayId::Sbag, WarheadId::Blast, false},
                 {OverlayId::Sbag, WarheadId::Fire, true},
                 {OverlayId::Wood, WarheadId::Fire, false},
                 {OverlayId::Wood, WarheadId::Bullet, true}};
    CellNumber cell = CellAt(30, 30);
    for (const auto& [wall, warhead, stands] : cases) {
        // Moving on by two cells before each stamp gives every wall a spot of its own, with a gap
        // to the one blasted before.
        cell = OffsetCell(cell, 2);
        StampOverlay(wall, cell);
        BlastDamage(CentreOfCell(cell), 100, nullptr, warhead);
        EXPECT_EQ(WorldMap[cell].HasWall(), stands) << cell;
    }
}

TEST(Projectile, AShellBurstsOnItsAimPointUnlessAHighWallIsInTheWay) {
    TestGame game("");
    const GroundVehicle& tank = PlaceTank(Middle);
    // The gun is 600 units to the west, in column 18, which leaves column 19 free for the wall of
    // the second shot.
    const Coordinate gun = Middle.Moved(-600, 0);
    EXPECT_LE(PlayOut(Launch(ProjectileId::TankShell, gun, tank.ToTargetRef())), 10);
    EXPECT_EQ(game.FindEffect(EffectId::VehHit3)->Coord, Middle);
    EXPECT_EQ(Wounds(tank), 60);

    // The first burst is still in the pool, and FindEffect could return it instead of the new one.
    DropEffects();
    StampOverlay(OverlayId::Brik, CellAt(19, 20));
    PlayOut(Launch(ProjectileId::TankShell, gun, tank.ToTargetRef()));
    EXPECT_EQ(game.FindEffect(EffectId::VehHit3)->Coord, CentreOfCell(CellAt(19, 20)));
}

TEST(Projectile, ABulletStrikesAtOnceAndItsPuffLandsBeside) {
    TestGame game("");
    const GroundVehicle& tank = PlaceTank(Middle);
    EXPECT_EQ(PlayOut(Launch(ProjectileId::Bullet, Middle.Moved(-900, 0), tank.ToTargetRef())), 1);
    // Of the shot's 60 the tank's armour lets a quarter through. The tank shell above took all 60.
    EXPECT_EQ(Wounds(tank), 15);
    EXPECT_NEAR(CoordinateDistance(game.FindEffect(EffectId::Piff)->Coord, Middle), 33, 4);
}

TEST(Projectile, AnArcingShellClimbsByItsDistanceAndClearsWalls) {
    TestGame game("");
    StampOverlay(OverlayId::Brik, CellAt(17, 20));
    Projectile& shell = Launch(ProjectileId::ArtilleryShell, Middle.Moved(-1024, 0), CellRef(MiddleCell));
    // The distance is taken to the fuse's own aim point, since the flight is worked out from that.
    // For a distance of 1024 the speed would be 30 + 32 = 62 and the climb rate 3 * (512 / 63) =
    // 24, both in whole numbers.
    const int distance = CoordinateDistance(shell.Fuse.Target(), shell.Coord);
    const int speed = 30 + distance / 32;
    EXPECT_EQ(shell.Flight.Speed(), speed);
    EXPECT_EQ(shell.ClimbRate, 3 * (distance / 2 / (speed + 1)));
    PlayOut(shell);
    // The shell starts in column 16, right before the wall in 17, so a burst further east means
    // that it passed over.
    EXPECT_GT(ColumnOf(game.FindEffect(EffectId::ArtExp1)->Coord.Cell()), 17);
}

TEST(Projectile, ABombletFallsStraightDownInTwentyFourFrames) {
    TestGame game("");
    // The target lies five cells to the east and has no pull on the bomblet, which lands where it
    // was released.
    EXPECT_EQ(PlayOut(Launch(ProjectileId::Bomblet, Middle, CellRef(CellAt(25, 20)))), 24);
    EXPECT_EQ(game.FindEffect(EffectId::Napalm2)->Coord, Middle);
}

TEST(Projectile, AScatteredShellOvershootsButNotBeyondItsShootersReach) {
    TestGame game("");
    GroundVehicle& tank = PlaceTank(Middle.Moved(-1100, 0));
    int furthest = 0;
    for (int round = 0; round < 30; ++round) {
        Projectile& shell = Launch(ProjectileId::TankShell, tank.Coord, CellRef(MiddleCell), &tank);
        // The shot goes due east, so the X axis alone shows how far it overshoots. The aim point
        // is fixed at launch, and the shell can be destroyed unflown.
        const int overshoot = shell.Fuse.Target().X() - Middle.X();
        EXPECT_GE(overshoot, 0);
        furthest = std::max(furthest, overshoot);
        shell.Destroy();
    }
    // The tank stands 1100 units away and its shells go no further than about 1216, which leaves
    // 116 of overshoot. The best of thirty rounds has to come within 6 of that.
    EXPECT_NEAR(furthest, 1216 - 1100, 6);
}

TEST(Projectile, ARocketHomesOnAnAircraftAndHitsItHarder) {
    TestGame game("");
    const auto woundsFrom = [](ProjectileId kind) {
        AirUnit& aircraft = *AirUnitPool.Allocate(AircraftId::Heli, HouseId::BadGuy);
        aircraft.PutOnMap(Middle);
        // The rocket sets out facing east with the aircraft 200 units north of that line, so it
        // has to turn to hit.
        PlayOut(Launch(kind, Middle.Moved(-1000, 200), aircraft.ToTargetRef()));
        const int wounds = Wounds(aircraft);
        aircraft.Destroy();
        return wounds;
    };

    // An aircraft in flight takes half of any hit.
    const ArmourClass armour = AircraftKinds[AircraftId::Heli].Armour;
    // Launch gives 60, but the aircraft is hit with a third more by this rocket and with half more
    // by the next, 80 and 90. The halving for flight comes before the armour is applied.
    EXPECT_EQ(woundsFrom(ProjectileId::LightRocket), ScaleDamage(80 / 2, WarheadId::Piercing, armour, 0));
    EXPECT_EQ(woundsFrom(ProjectileId::SamMissile), ScaleDamage(90 / 2, WarheadId::Piercing, armour, 0));
    EXPECT_TRUE(game.FindEffect(EffectId::Smokey));
}

TEST(Projectile, OutlivesItsShooterAndTargetAndVanishesAtTheEdge) {
    TestGame game("");
    GroundVehicle& shooter = PlaceTank(Middle);
    GroundVehicle& target = PlaceTank(Middle.Moved(1000, 0));
    Projectile& rocket = Launch(ProjectileId::LightRocket, Middle, target.ToTargetRef(), &shooter);
    shooter.Destroy();
    target.Destroy();
    // Destroying an object clears the references that a shot holds to it. The rocket still flies
    // to its aim point and bursts there.
    EXPECT_EQ(rocket.Shooter, nullptr);
    EXPECT_EQ(rocket.Target, TargetRef::None);
    PlayOut(rocket);
    EXPECT_TRUE(game.FindEffect(EffectId::VehHit2));

    DropEffects();
    PlayOut(
        Launch(ProjectileId::HeavyRocket, Coordinate::At(5000, 100), TargetRef::None, nullptr, FacingNorth));
    // A shot that leaves the map ends without a burst, and its place in the pool is free again.
    EXPECT_FALSE(game.FindEffect(EffectId::Frag1));
    EXPECT_EQ(ProjectilePool.Count(), 0);
}

TEST(EffectAnim, WaitsOutItsDelayAndPlaysItsLoops) {
    TestGame game("");
    const int pass = EffectAnimKinds[EffectId::Fire4].FrameCount();
    // One frame to start, fifteen of delay, then six for each frame of a pass over the two loops.
    EXPECT_EQ(PlayOut(*StartEffect(EffectId::Fire4, Middle, 15, 2)), 1 + 15 + 6 * pass);
    EXPECT_EQ(PlayOut(*StartEffect(EffectId::MinigunEast, Middle, 0, 3)), 1 + 6);
}

TEST(EffectAnim, ADwindlingFireBurnsItsHostThroughEverySmallerKind) {
    TestGame game("[STRUCTURES]\n0=BadGuy,FACT,256,1300,0,None");
    Structure& yard = *game.Find(StructureId::Fact);
    EffectAnim& fire = *StartEffect(EffectId::DwindlingBurnL, yard.MidpointCoord());
    fire.AttachTo(&yard);
    // The first Think adds no damage, so eleven of them make ten stages: 10 * 24 = 240, short of a
    // whole point of 256. The twelfth brings 264 and costs the building 1.
    for (int frame = 0; frame < 11; ++frame) fire.Think();
    EXPECT_EQ(Wounds(yard), 0);
    fire.Think();
    EXPECT_EQ(Wounds(yard), 1) << "eleven stages of 24/256";

    std::vector<EffectId> kinds = {fire.Kind().Index};
    for (int frame = 0; fire.Active && frame < 1000; ++frame) {
        fire.Think();
        if (kinds.back() != fire.Kind().Index) kinds.push_back(fire.Kind().Index);
    }
    EXPECT_EQ(kinds, (std::vector{EffectId::DwindlingBurnL, EffectId::DwindlingBurnM,
                                  EffectId::DwindlingBurnS, EffectId::SmokeM}));
    EXPECT_FALSE(yard.Burning);
}

TEST(EffectAnim, MovesAndEndsWithItsHost) {
    TestGame game("");
    GroundVehicle& tank = PlaceTank(Middle);
    EffectAnim& smoke = *StartEffect(EffectId::SmokeM, Middle.Moved(-20, -30));
    smoke.AttachTo(&tank);
    EXPECT_TRUE(tank.Burning);
    tank.StepOneCell(CompassDirection::East);
    // The smoke keeps its offset of (-20, -30) from the host instead of its place on the map.
    EXPECT_EQ(smoke.MidpointCoord(), Middle.Moved(CellUnits - 20, -30));

    tank.Destroy();
    EXPECT_EQ(PlayOut(smoke), 1);
    for (const SortedLayer& layer : RenderLayers) EXPECT_TRUE(layer.IsEmpty());
}

TEST(EffectAnim, ASprayScorchesAheadAndNeverSetsFiresUnderATree) {
    TestGame game("");
    const Coordinate nozzle = Middle.Moved(100, 0);
    PlantTerrain(TerrainId::T04, CellAt(22, 20));
    int fires = 0;
    for (int spray = 0; spray < 20; ++spray) {
        PlayOut(*StartEffect(EffectId::FlameEast, nozzle));
        // Only the spray was played out, so the fires it lit have not moved or ended and can be
        // counted. The range below allows for chance: some sprays light one, but not all twenty.
        for (const EffectAnim& fire : EffectAnimPool) EXPECT_EQ(fire.Coord.Cell(), CellAt(21, 20));
        fires += EffectAnimPool.Count();
        DropEffects();
    }
    EXPECT_GT(fires, 0);
    EXPECT_LT(fires, 20);
    EXPECT_EQ(WorldMap[CellAt(21, 20)].Smudge, SmudgeId::Sc1);
}

TEST(EffectAnim, ANuclearBlastIsSmallerInALinkedGameAndIsClippedToTheWindow) {
    TestGame game("");
    PlayOut(*StartEffect(EffectId::AtomSfx, Middle));
    EXPECT_EQ(ScorchedCells(), 9 * 9);
    PlayOut(*StartEffect(EffectId::AtomSfx, CentreOfCell(CellAt(1, 1))));
    // Four cells each way from column 1 would reach from -3 to 5. Only 1 to 5 lie in the window,
    // five by five, and none of them belongs to the first blast.
    EXPECT_EQ(ScorchedCells(), 9 * 9 + 5 * 5);

    // A new start wipes the earlier scorch marks, so the count begins at zero again.
    ASSERT_TRUE(game.Start(""));
    const ScopedValue linked(GameType, GameMode::Network);
    // Four cells from the centre, the tank is outside the 7 x 7 scorched square but still within
    // reach of the blast: 100 / 4 = 25, and 25 / 2 = 12.
    const GroundVehicle& atTheRim = PlaceTank(CentreOfCell(CellAt(24, 20)));
    PlayOut(*StartEffect(EffectId::AtomSfx, Middle));
    EXPECT_EQ(ScorchedCells(), 7 * 7);
    EXPECT_EQ(Wounds(atTheRim), 12) << "a quarter of 100, halved once";
}

TEST(EffectAnim, TheIonCannonsKillGoesToTheUplinkOrElseTheNewestObject) {
    TestGame game("[STRUCTURES]\n0=GoodGuy,EYE,256,2600,0,None");
    Structure& uplink = *game.Find(StructureId::Eye);
    const GroundVehicle& newest = PlaceTank(CentreOfCell(CellAt(50, 50)), HouseId::GoodGuy);
    // The beam is dropped on the object that should be its source. An object left unhurt must
    // therefore be the one that gets credit for the beam's kills.
    const auto strikeOn = [](const MapEntity& object) {
        EffectAnim& beam = *StartEffect(EffectId::IonSfx, object.MidpointCoord());
        beam.Owner = HouseId::GoodGuy;
        PlayOut(beam);
    };

    // A blast spares its source.
    strikeOn(uplink);
    EXPECT_EQ(Wounds(uplink), 0);
    uplink.Destroy();
    strikeOn(newest);
    EXPECT_EQ(Wounds(newest), 0);

    const GroundVehicle& enemy = PlaceTank(Middle);
    strikeOn(enemy);
    EXPECT_FALSE(enemy.Active);
    EXPECT_EQ(game.House(HouseId::GoodGuy).UnitKills[HouseId::BadGuy], 1);
}

TEST(EffectAnim, AFlareRevealsTheGroundUntilABuildingStandsOnIt) {
    TestGame game("");
    EffectAnim& flare = *StartEffect(EffectId::Smokland, Middle);
    EXPECT_TRUE(WorldMap[CellAt(23, 20)].Revealed);
    game.Run(400);
    ASSERT_TRUE(flare.Active);
    ASSERT_TRUE(StructureKinds[StructureId::Gun].CreateAt(HouseId::GoodGuy, MiddleCell));
    // The flare outlasted 400 frames on open ground, so its end in a single Think is due to the
    // building.
    EXPECT_EQ(PlayOut(flare), 1);
}

TEST(CombatRecords, HaveTheirSizesAndAnEffectCannotHangOnAnEffect) {
    TestGame game("");
    // Fields serves both directions: it writes when the record holds a writer and reads when it
    // holds a reader, so the sizes below are those of the saved layout.
    const auto bytesOf = [](MapEntity& object) {
        ByteWriter writer;
        SavedRecord record(writer);
        object.Fields(record);
        return writer.Release();
    };
    EffectAnim& smoke = *StartEffect(EffectId::SmokeM, Middle);
    EXPECT_EQ(bytesOf(smoke).size(), 46u);
    EXPECT_EQ(bytesOf(Launch(ProjectileId::Grenade, Middle, CellRef(0))).size(), 60u);
    EXPECT_EQ(bytesOf(*PlantTerrain(TerrainId::T04, MiddleCell)).size(), 38u);

    const auto reads = [&](const ByteBuffer& bytes) {
        ByteReader reader(bytes);
        SavedRecord record(reader);
        EffectAnim().Fields(record);
        return record.Ok();
    };
    EXPECT_TRUE(reads(bytesOf(smoke)));
    // The smoke now hangs on itself. Writing this succeeds, and it is the reading side that has to
    // refuse it.
    const ScopedValue<MapEntity*> ring(smoke.Attached, &smoke);
    EXPECT_FALSE(reads(bytesOf(smoke)));
}

}  // namespace
