/*
 * Tests what lies on the ground: templates, overlays, smudges and terrain objects, and with them
 * how kinds create objects and find a factory. A test starts a TestGame from scenario text, stamps
 * or plants something through the same calls that the game uses, and then reads the cells of
 * WorldMap. Many tests also count a pool, because a piece that was refused or has been merged into
 * its cell must not keep its slot. ScopedValue puts changed options and pictures back at the end
 * of their scope, so that later tests find them as before.
 */
#include <gtest/gtest.h>

#include "tests/support/test_game.h"
#include "tools/formats/shape_set_writer.h"

namespace {

// Some tiles and trees exist in certain theaters only. Scenarios here that name no theater play in
// the desert, so tests of temperate pieces need this text.
constexpr std::string_view Temperate = "[MAP]\nTheater=TEMPERATE\n";
constexpr CellNumber Middle = CellAt(20, 20);

MapCell& Cell(int column, int row) {
    return WorldMap[CellAt(column, row)];
}

// The damage is passed by value on purpose: ApplyDamage writes the amount done back into its
// argument, and here that ends in Hit's own copy.
DamageResult Hit(MapEntity& object, int damage, WarheadId warhead) {
    return object.ApplyDamage(damage, 0, warhead, nullptr);
}

// Makes a picture set of one-pixel key frames, for tests in which the number of frames matters and
// their content does not.
ByteBuffer Shapes(size_t frames) {
    return formats::WriteShapeSet({.Width = 1,
                                   .Height = 1,
                                   .Frames = std::vector(frames, ByteBuffer(1, 1)),
                                   .Kinds = std::vector(frames, ShapeFrameKind::Key)});
}

TEST(Templates, GiveTheirCellsIconsAndLandAndAreClippedToTheWindow) {
    TestGame game(Temperate);
    ASSERT_TRUE(StampTemplate(TileSetId::Sh1, Middle));
    EXPECT_EQ(Cell(21, 21).Template, TileSetId::Sh1);
    // Icons count row by row through the template. One column and one row in, icon 4 means a
    // template three icons wide: 1 * 3 + 1. In the same way icon 20 of the bridge below, four rows
    // down in its first column, means a width of five.
    EXPECT_EQ(Cell(21, 21).Icon, 4);
    EXPECT_EQ(Cell(21, 21).Land(), LandClass::Shore);
    EXPECT_EQ(Cell(21, 22).Land(), LandClass::Water);

    // Clear ground is stored as no template at all, so stamping Clear1 wipes what was there.
    ASSERT_TRUE(StampTemplate(TileSetId::Clear1, CellAt(21, 22)));
    EXPECT_EQ(Cell(21, 22).Template, TileSetId::None);
    EXPECT_EQ(Cell(21, 22).Land(), LandClass::Open);

    // EndX is one past the last column. The bridge hangs over the right edge: the stamp still
    // succeeds and fills the column inside, but must leave the next one alone.
    const int lastColumn = WorldMap.Window().EndX() - 1;
    ASSERT_TRUE(StampTemplate(TileSetId::Bridge2, CellAt(lastColumn, 30)));
    EXPECT_EQ(Cell(lastColumn, 34).Icon, 20);
    EXPECT_EQ(Cell(lastColumn + 1, 30).Template, TileSetId::None);
}

TEST(GroundSections, SkipBadLinesAndReadTheRest) {
    // The map has 64 * 64 cells, so 4096 is the first number beyond it. 65836 is 65536 + 300 and
    // would land on cell 300 if it were cut to 16 bits, which is why that cell is checked. The
    // line for 203 shows that names may be in lower case and that surplus fields do no harm.
    TestGame game(R"(
        [TEMPLATE]
        200=W2
        4096=W1
        65836=W1
        202=NOTHING
        203=w1,extra
        [OVERLAY]
        63=BRIK
        64=BRIK
        4032=BRIK
        4033=BRIK
        1234=XN5
        1240=WCRATE
        1241=NOTHING
        [SMUDGE]
        a=SC1
        b=SC1,4096
        c=CR3,500,2
        d=CR1,502,3
        e=SC4,504
        [Triggers]
        tree=Attacked,Win,0,None,None,0
        [TERRAIN]
        -1=T04,tree
        4096=T04,tree
        700=T01,tree
        702=T04,tree
        704=ROCK2,none
        706=T08
    )");
    EXPECT_EQ(WorldMap[200].Template, TileSetId::None) << "the desert has no W2";
    EXPECT_EQ(WorldMap[300].Template, TileSetId::None);
    EXPECT_EQ(WorldMap[203].Template, TileSetId::W1);

    // Overlays are taken from cell 64, the start of the second row, up to 4032, the start of the
    // last row; the cells 63 and 4033 just outside these bounds are refused.
    EXPECT_FALSE(WorldMap[63].HasWall() || WorldMap[4033].HasWall());
    EXPECT_TRUE(WorldMap[64].HasWall() && WorldMap[4032].HasWall());
    EXPECT_EQ(WorldMap[1234].Land(), LandClass::Xeronite);
    EXPECT_EQ(CrateCount, 1);

    // The CR3 line ends as a Cr1 of size 0 and its 2 is not used, while the CR1 line keeps its 3.
    // The unary plus makes the stored size an int, so that both pairs have the same type.
    EXPECT_EQ(std::pair(WorldMap[500].Smudge, +WorldMap[500].SmudgeData), std::pair(SmudgeId::Cr1, 0));
    EXPECT_EQ(std::pair(WorldMap[502].Smudge, +WorldMap[502].SmudgeData), std::pair(SmudgeId::Cr1, 3));
    EXPECT_EQ(WorldMap[504].Smudge, SmudgeId::Sc4);

    // Left are the lines for 702, 704 and 706. Two of the others name cells off the map, and T01
    // does not grow in the desert. The refused lines name the trigger as well, so its attach count
    // of 1 shows that they did not hold on to it.
    ASSERT_EQ(TerrainFeaturePool.Count(), 3);
    EXPECT_EQ(WorldMap[702].FindTerrainObject()->Trigger, TriggerFromName("tree"));
    EXPECT_EQ(TriggerFromName("tree")->AttachCount, 1);
    // The rock was placed at 704 and is found from the cell to its right, which it also covers.
    EXPECT_EQ(WorldMap[705].FindTerrainObject()->Trigger, nullptr);
}

TEST(GroundSections, LeaveCratesOutOfALinkedGame) {
    TestGame game("", LinkedGame());
    // Compared with the count at the start rather than with 0, so that crates set out by the game
    // itself would not matter. The wall on the next line proves that reading goes on after the
    // crate.
    const int crates = CrateCount;
    ReadOverlaySection("[OVERLAY]\r\n1240=WCRATE\r\n1241=SBAG\r\n");
    EXPECT_EQ(CrateCount, crates);
    EXPECT_TRUE(WorldMap[1241].HasWall());
}

TEST(Overlays, WallsJoinTakeTheirOwnerAndNeedClearGround) {
    TestGame game("");
    EXPECT_TRUE(StampOverlay(OverlayId::Brik, Middle, HouseId::BadGuy));
    EXPECT_TRUE(StampOverlay(OverlayId::Brik, CellAt(21, 20)));
    // The first wall was stamped before it had a neighbour, so the second stamp must have brought
    // its join up to date.
    EXPECT_EQ(Cell(20, 20).OverlayData, 2) << "joined to the east";
    EXPECT_EQ(Cell(20, 20).Owner, HouseId::BadGuy);
    EXPECT_EQ(Cell(21, 20).Owner, HouseId::None);
    EXPECT_EQ(Cell(21, 20).Land(), LandClass::Walled);

    StampOverlay(OverlayId::Fpls, CellAt(30, 20));
    StampTemplate(TileSetId::W1, CellAt(31, 20));
    PlantTerrain(TerrainId::T04, CellAt(32, 20));
    // The four columns hold a wall, another overlay, water and a tree, in this order; each is
    // reason enough to refuse a wall.
    for (const int column : {20, 30, 31, 32}) {
        EXPECT_FALSE(StampOverlay(OverlayId::Sbag, CellAt(column, 20))) << column;
        EXPECT_NE(Cell(column, 20).Overlay, OverlayId::Sbag) << column;
    }
    // An overlay piece lives on in its cell's fields, so both the stamped and the refused ones
    // must have given their slots back.
    EXPECT_EQ(OverlayPiecePool.Count(), 0);
}

TEST(Overlays, RoadsTakeTwoLayersAndASquishLeavesNothing) {
    TestGame game("");
    // The first stamp lays layer 0, the second raises it to 1, and the third changes nothing.
    for (const int layer : {0, 1, 1}) {
        StampOverlay(OverlayId::Road, Middle);
        EXPECT_EQ(Cell(20, 20).Overlay, OverlayId::Road);
        EXPECT_EQ(Cell(20, 20).OverlayData, layer);
    }
    StampOverlay(OverlayId::Squish, CellAt(22, 20));
    EXPECT_EQ(Cell(22, 20).Overlay, OverlayId::None);
}

TEST(Overlays, ConcreteComesInPairsOfColumns) {
    TestGame game("");
    StampSmudge(SmudgeId::Sc1, CentreOfCell(CellAt(21, 20)));
    StampOverlay(OverlayId::Conc, CellAt(20, 20));
    StampOverlay(OverlayId::Conc, CellAt(31, 20));
    // A pair starts at an even column: a stamp on 20 also paves 21, and one on 31 also paves 30.
    // Columns 19, 22, 29 and 32 must stay bare.
    for (int column = 19; column <= 32; ++column) {
        const bool paved = column == 20 || column == 21 || column == 30 || column == 31;
        EXPECT_EQ(Cell(column, 20).Land() == LandClass::Paved, paved) << column;
    }
    EXPECT_EQ(Cell(21, 20).Smudge, SmudgeId::None);

    // With this option set, no concrete is laid.
    const ScopedValue options(SpecialOptions, SpecialOptions | Special::CrushMarks);
    StampOverlay(OverlayId::Conc, CellAt(40, 20));
    EXPECT_EQ(Cell(40, 20).Overlay, OverlayId::None);
}

TEST(Smudges, CratersGrowAndNothingElseIsWrittenOver) {
    TestGame game("");
    // A crater stamped again in its cell grows by one size up to 4 and stays there. The scorch
    // mark stamped after it in each round must change neither kind nor size.
    for (const int size : {0, 1, 2, 3, 4, 4}) {
        StampSmudge(SmudgeId::Cr6, CornerOfCell(Middle).Moved(30, 30));
        StampSmudge(SmudgeId::Sc2, CentreOfCell(Middle));
        EXPECT_EQ(Cell(20, 20).Smudge, SmudgeId::Cr2);
        EXPECT_EQ(Cell(20, 20).SmudgeData, size);
    }
    // The other way round, a crater neither replaces a scorch mark nor makes it grow.
    StampSmudge(SmudgeId::Sc2, CentreOfCell(CellAt(22, 20)));
    StampSmudge(SmudgeId::Cr1, CentreOfCell(CellAt(22, 20)));
    EXPECT_EQ(Cell(22, 20).Smudge, SmudgeId::Sc2);
    EXPECT_EQ(Cell(22, 20).SmudgeData, 0);
    EXPECT_FALSE(StampSmudge(SmudgeId::Sc1, Coordinate::At(-5, 300)));
    EXPECT_EQ(SmudgeMarkPool.Count(), 0);
}

TEST(Smudges, ABibCoversAllAndIsClearedExceptUnderWalls) {
    TestGame game("");
    // The bib is four cells wide and two high, so from 100 it covers 100 to 103 and 164 to 167.
    // The crater and the sandbags lie inside, to show that neither keeps a cell out; the pieces
    // are numbered row by row from 0 to 7.
    StampSmudge(SmudgeId::Cr1, CentreOfCell(101));
    StampOverlay(OverlayId::Sbag, 167);
    StampSmudge(SmudgeId::Bib1, CentreOfCell(100), HouseId::BadGuy);
    int piece = 0;
    for (const CellNumber cell : {100, 101, 102, 103, 164, 165, 166, 167}) {
        EXPECT_EQ(WorldMap[cell].Smudge, SmudgeId::Bib1);
        EXPECT_EQ(WorldMap[cell].SmudgeData, piece++);
        EXPECT_EQ(WorldMap[cell].Owner, HouseId::BadGuy);
    }

    SmudgeMark::ClearFootprint(SmudgeId::Bib1, 100);
    EXPECT_EQ(WorldMap[166].Smudge, SmudgeId::None);
    EXPECT_EQ(WorldMap[166].Owner, HouseId::None);
    // Clearing takes the owner from bare cells but not from the one with sandbags, since the wall
    // there still needs an owner.
    EXPECT_EQ(WorldMap[167].Owner, HouseId::BadGuy);
    // From the last cell nearly the whole footprint lies off the map; clearing must cope with
    // that.
    SmudgeMark::ClearFootprint(SmudgeId::Bib1, MapCellCount - 1);

    const int lastColumn = WorldMap.Window().EndX() - 1;
    StampSmudge(SmudgeId::Bib1, CentreOfCell(CellAt(lastColumn - 1, 30)));
    EXPECT_EQ(Cell(lastColumn, 31).Smudge, SmudgeId::Bib1);
    EXPECT_EQ(Cell(lastColumn + 1, 30).Smudge, SmudgeId::None);
    EXPECT_EQ(Cell(lastColumn + 1, 31).Smudge, SmudgeId::None);
}

TEST(Terrain, NeedsItsTheaterAndFreeCellsOnTheMap) {
    TestGame game(Temperate);
    EXPECT_TRUE(PlantTerrain(TerrainId::T01, Middle));
    // The tree is planted at (20, 20) but stands on the cell below. That is why the same kind is
    // refused in row 63, the last one: its trunk would be in row 64.
    EXPECT_TRUE(Cell(20, 21).Occupancy.Has(Occupant::Terrain));
    EXPECT_FALSE(PlantTerrain(TerrainId::T10, CellAt(19, 20)));
    EXPECT_FALSE(PlantTerrain(TerrainId::T01, CellAt(20, 63)));
    EXPECT_FALSE(PlantTerrain(TerrainId::Rock1, CellAt(30, 30)));
    EXPECT_EQ(TerrainFeaturePool.Count(), 1);
}

TEST(Terrain, ShrugsOffBulletsAndWhileAblazeAllButFire) {
    TestGame game("");
    // The rock takes no damage even from fire, the one warhead that always harms the tree below.
    EXPECT_EQ(Hit(*PlantTerrain(TerrainId::Rock1, CellAt(30, 30)), 500, WarheadId::Fire), DamageResult::None);

    TerrainFeature& tree = *PlantTerrain(TerrainId::T04, Middle);
    Hit(tree, 100, WarheadId::Bullet);
    EXPECT_EQ(tree.Strength, 600);
    Hit(tree, 100, WarheadId::Blast);
    EXPECT_EQ(tree.Strength, 525);
    // A blast of 100 took 75 off the tree. From 525, the two fires take 100 each and the blast
    // between them nothing, as the tree is already ablaze: 525 - 200 = 325.
    Hit(tree, 100, WarheadId::Fire);
    Hit(tree, 100, WarheadId::Blast);
    Hit(tree, 100, WarheadId::Fire);
    EXPECT_EQ(tree.Strength, 325);
    EXPECT_EQ(EffectAnimPool.Count(), 2);
}

TEST(Terrain, AFelledTreeCrumblesWhateverPicturesItHas) {
    TestGame game("");
    // Pairs of the number of pictures and the frames until the tree is gone. With ten pictures it
    // must be there after 17 frames and gone after 18; with one or none it still has to end, after
    // 2.
    for (const auto& [pictures, frames] : {std::pair(10, 18), std::pair(1, 2), std::pair(0, 2)}) {
        // The buffer has to be declared before the scoped picture. Locals end in reverse order, so
        // the kind gets its old picture back before these bytes are freed.
        const ByteBuffer shapes = pictures ? Shapes(pictures) : ByteBuffer();
        const ScopedValue<Bytes> image(TerrainKinds[TerrainId::T04].Image, shapes);
        TerrainFeature& tree = *PlantTerrain(TerrainId::T04, Middle);
        ASSERT_EQ(Hit(tree, 2000, WarheadId::Blast), DamageResult::Destroyed);
        game.Run(frames - 1);
        EXPECT_TRUE(tree.Active) << pictures;
        game.RunFrame();
        // The reference names a slot in the pool, which can still be read after the tree has
        // ended; Active tells whether it is in use.
        ASSERT_FALSE(tree.Active) << pictures;
        EXPECT_TRUE(Cell(20, 20).IsClearToPlace());
    }
}

TEST(Terrain, ATreeThatDiesAblazeStandsUntilItsFireEnds) {
    TestGame game("");
    TerrainFeature& tree = *PlantTerrain(TerrainId::T04, Middle);
    ASSERT_EQ(Hit(tree, 2000, WarheadId::Fire), DamageResult::Destroyed);
    game.Run(30);
    EXPECT_TRUE(tree.Ablaze && !tree.Crumbling);
    ASSERT_TRUE(game.RunUntil([&] { return tree.Crumbling; }));
    EXPECT_TRUE(game.FindEffect(EffectId::SmokeM));
    EXPECT_TRUE(game.RunUntil([&] { return !tree.Active; }));
    EXPECT_FALSE(EffectAnim::IsAnyAttachedTo(tree));

    while (StartEffect(EffectId::Smokland, CentreOfCell(CellAt(40, 40)))) continue;
    // The loop above starts effects until no slot is left, so this tree dies by fire but its
    // flames cannot start. It must not wait for the end of a fire that never began.
    TerrainFeature& unlit = *PlantTerrain(TerrainId::T04, Middle);
    Hit(unlit, 2000, WarheadId::Fire);
    EXPECT_TRUE(game.RunUntil([&] { return !unlit.Active; })) << "there was no room for its fires";
}

TEST(Terrain, ABlossomTreeRipensBeforeItsPollenHurts) {
    // Cell 1365 is 21 * 64 + 21, so the soldier stands at (21, 21), diagonally next to the tree.
    TestGame game("[INFANTRY]\n0=GoodGuy,E1,256,1365,0,Sleep,0,None");
    const ByteBuffer shapes = Shapes(55);
    const ScopedValue<Bytes> image(TerrainKinds[TerrainId::Split3].Image, shapes);
    TerrainFeature& tree = *PlantTerrain(TerrainId::Split3, Middle);
    const Infantry& soldier = *game.Find(InfantryId::E1);
    const int strength = soldier.Strength;
    // Calls the tree's Think alone instead of running the game, so nothing else can hurt or move
    // the soldier. The limit on the rounds turns a condition that never comes true into a failure
    // rather than an endless loop.
    const auto thinkUntil = [&](auto condition) {
        for (int frame = 0; frame < 200'000 && !condition(); ++frame) tree.Think();
        return condition();
    };

    ASSERT_TRUE(thinkUntil([&] { return tree.Bursting; }));
    EXPECT_EQ(tree.Counter.Stage, 22);
    // Stage 53 must be awaited before 30, because the counter passes 30 on its way up from 22 as
    // well. The harm of 5 falls between the two waits, once the burst has run up to its last
    // pictures.
    ASSERT_TRUE(thinkUntil([&] { return tree.Counter.Stage == 53; }));
    EXPECT_EQ(soldier.Strength, strength);
    ASSERT_TRUE(thinkUntil([&] { return tree.Counter.Stage == 30; }));
    EXPECT_EQ(soldier.Strength, strength - 5);
    EXPECT_TRUE(thinkUntil([&] { return !tree.Bursting && tree.Counter.Rate == 0; }));
}

TEST(CreateAt, FreesWhatCannotBePlaced) {
    TestGame game("");
    const PlayerHouse& house = game.House(HouseId::GoodGuy);
    // A cell holds five soldiers. The sixth is created, finds no place and must be freed again, so
    // the pool stays at 5.
    for (int soldier = 0; soldier < 6; ++soldier) {
        EXPECT_EQ(InfantryKinds[InfantryId::E1].CreateAt(HouseId::GoodGuy, Middle), soldier < 5);
    }
    EXPECT_EQ(InfantryPool.Count(), 5);

    const CellNumber water = CellAt(30, 30);
    StampTemplate(TileSetId::W1, water);
    const EntityKind* const kinds[] = {&VehicleKinds[VehicleId::Mtnk], &StructureKinds[StructureId::Gun],
                                       &InfantryKinds[InfantryId::E1], &TerrainKinds[TerrainId::T04]};
    // Every kind is tried on water, off the map and on a land cell of its own, so that one object
    // does not block the next.
    CellNumber land = CellAt(40, 40);
    for (const EntityKind* kind : kinds) {
        EXPECT_FALSE(kind->CreateAt(HouseId::GoodGuy, water)) << kind->Name.View();
        EXPECT_FALSE(kind->CreateAt(HouseId::GoodGuy, MapCellCount)) << kind->Name.View();
        EXPECT_TRUE(kind->CreateAt(HouseId::GoodGuy, land++)) << kind->Name.View();
    }
    EXPECT_FALSE(AircraftKinds[AircraftId::Heli].CreateAt(HouseId::GoodGuy, land));
    EXPECT_EQ(GroundVehiclePool.Count() + StructurePool.Count() + TerrainFeaturePool.Count(), 3);
    EXPECT_EQ(house.BuildingCount, 1);
    // Five soldiers from the start, then the tank and one more soldier. The refused objects must
    // have left the house's counts again.
    EXPECT_EQ(house.UnitCount, 5 + 2);
    EXPECT_EQ(StructureKinds[StructureId::Gun].CreateObject(nullptr)->OwningHouse(), HouseId::Neutral);
}

TEST(FindFactory, TakesThePrimaryOrElseTheNewestThatCanServe) {
    TestGame game(R"(
        [STRUCTURES]
        0=GoodGuy,WEAP,256,650,0,None
        1=GoodGuy,WEAP,256,660,0,None
        2=BadGuy,WEAP,256,3000,0,None
        3=GoodGuy,FACT,256,1300,0,None
        4=GoodGuy,FACT,256,1310,0,None
    )");
    const auto factories = game.All(StructureId::Weap);
    const auto yards = game.All(StructureId::Fact);
    const auto factoryFor = [](const EntityKind& kind) {
        return kind.FindFactory(HouseId::GoodGuy, false, true);
    };
    const VehicleKind& tank = VehicleKinds[VehicleId::Mtnk];

    EXPECT_EQ(factoryFor(tank), factories[1]);
    factories[0]->Primary = yards[0]->Primary = true;
    EXPECT_EQ(factoryFor(tank), factories[0]);
    // The first yard is marked as primary too, yet the newer one is taken: for yards the mark does
    // not count.
    EXPECT_EQ(factoryFor(StructureKinds[StructureId::Nuke]), yards[1]);
    // A building that is being sold cannot serve even as the primary, so the choice falls back to
    // the other factory.
    factories[0]->ForceMission(MissionId::Selling);
    EXPECT_EQ(factoryFor(tank), factories[1]);

    EXPECT_EQ(factoryFor(VehicleKinds[VehicleId::Ltnk]), nullptr) << "the other side's";
    EXPECT_EQ(factoryFor(InfantryKinds[InfantryId::E1]), nullptr);
    EXPECT_EQ(VehicleKinds[VehicleId::Htnk].FindFactory(HouseId::GoodGuy, true, true), nullptr);
}

}  // namespace
