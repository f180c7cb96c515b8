/*
 * Checks the ground art of the theaters and the ground layer laid from a plan. The first test
 * builds the files and compares them with the game's tables of tile sets and terrain. The second
 * feeds LayGround a deliberately ragged plan, turns each resulting tile into a TileLook and
 * compares neighbours, so that a seam between two tiles shows up as a mismatch.
 */
#include "tools/datagen/land/land.h"

#include <gtest/gtest.h>

#include "graphics/shape_set.h"
#include "tools/datagen/chance.h"
#include "tools/datagen/land/ground_catalogue.h"
#include "tools/datagen/steps.h"
#include "world/kinds/terrain_kind.h"
#include "world/kinds/theater.h"

namespace datagen {
namespace {

TEST(Land, EachTheaterHasTheFilesThatTheGameAsksFor) {
    Build build(KORVANE_DATA_SOURCES, FrenchEdition);
    AddLand(build);
    EXPECT_TRUE(build.Problems().empty());
    const DataSet& files = build.Files();

    EXPECT_EQ(files.Find(Archive::Local, "TEMPERAT.PAL").size(), 768u);
    EXPECT_EQ(files.Find(Archive::Winter, "WINTER.PAL").size(), 768u);
    EXPECT_EQ(files.Find(Archive::Desert, "DTRANS.MRF").size(), 3328u);
    EXPECT_EQ(files.Find(Archive::Jungle, "JSHADOW.MRF").size(), 1280u);
    EXPECT_EQ(files.Find(Archive::Temperate, "TCLOCK.MRF").size(), 512u);

    const struct {
        Archive Home;
        const char* Name;
        int Frames;
    } shapes[] = {{Archive::Main, "SHADOW.SHP", 12}, {Archive::Main, "BRIK.SHP", 48},
                  {Archive::Main, "CONC.SHP", 12},   {Archive::Main, "ROAD.SHP", 2},
                  {Archive::Jungle, "XN12.JUN", 12}, {Archive::Desert, "CR1.DES", 5},
                  {Archive::Winter, "BIB1.WIN", 8}};
    for (const auto& shape : shapes) {
        EXPECT_EQ(ShapeSetFrameCount(files.Find(shape.Home, shape.Name)), shape.Frames) << shape.Name;
    }

    for (const Theater theater : AllOf<Theater>) {
        const auto find = [&](std::string_view name) {
            return files.Find(ArchiveOf(theater), TheaterFileName(name, theater));
        };
        // Both sides are yes or no, and they must differ: a piece has a file exactly in the
        // theaters it is listed for, so a surplus file fails too.
        for (const TileSetKind& piece : TileSetKinds) {
            EXPECT_NE(find(piece.Name).empty(), piece.Theaters.Has(theater)) << piece.Name.View();
        }
        for (const TerrainKind& kind : TerrainKinds) {
            // Blossoms is asked first, so a kind that is both blossoming and immune needs 32
            // frames. For terrain a file in a theater it is not listed for goes unnoticed.
            const int needed = kind.Blossoms ? 32 : kind.Immune ? 1 : 3;
            if (!kind.Theaters.Has(theater)) continue;
            EXPECT_GE(ShapeSetFrameCount(find(kind.Name)), needed) << kind.Name.View();
        }
    }
}

// Blots of each ground, with every outline that chance can give.
GroundPlan TangledPlan() {
    constexpr Ground Grounds[] = {Ground::Water, Ground::Rock, Ground::Road, Ground::Ford};
    GroundPlan plan{};
    for (CellNumber cell = 0; cell < MapCellCount; ++cell) {
        // About three cells in four get a ground and the rest keep the zero value of Ground. The
        // rows fall into bands of 16: water in 0 to 15, rock in 16 to 31, road in 32 to 47 and
        // fords below. Scramble gets fixed arguments, so the plan does not change between runs.
        if (Scramble(cell, 0, 1) % 4 != 0) plan[cell] = Grounds[RowOf(cell) / 16];
    }
    return plan;
}

TEST(LayGround, GivesEachCellItsPlannedLandAndJoinsEveryOutline) {
    const GroundPlan plan = TangledPlan();
    for (const Theater theater : {Theater::Desert, Theater::Temperate, Theater::Winter}) {
        const ByteBuffer layer = LayGround(plan, theater, 1);
        // Two bytes for each of 4096 cells, the tile set and then the icon within it. Stopping
        // here on a wrong size keeps the reads below inside the layer.
        ASSERT_EQ(layer.size(), 8192u);
        std::vector<TileLook> looks(MapCellCount);
        for (int cell = 0; cell < MapCellCount; ++cell) {
            const TileSetKind* piece = TileSetKindByIndex(static_cast<TileSetId>(layer[2 * cell]));
            const int icon = layer[2 * cell + 1];
            // Roads, fords and bare cells all count as open land.
            const LandClass wanted = plan[cell] == Ground::Water  ? LandClass::Water
                                     : plan[cell] == Ground::Rock ? LandClass::Stone
                                                                  : LandClass::Open;
            // A cell without a piece is plain ground: it counts as open, and its look stays the
            // default one, which the neighbours are still compared with.
            ASSERT_EQ(piece ? piece->LandAt(icon) : LandClass::Open, wanted) << cell;
            ASSERT_TRUE(!piece || piece->Theaters.Has(theater)) << cell;
            if (piece) looks[cell] = LookOf(*piece, icon);
        }

        // Down to the fords, which only come straight.
        for (int cell = 0; cell < 47 * MapSide; ++cell) {
            // In the last column the next cell number is the first cell of the following row, not
            // a neighbour to the east.
            if (cell % MapSide == MapSide - 1) continue;
            const TileLook &here = looks[cell], &east = looks[cell + 1], &south = looks[cell + MapSide];
            // The corners are numbered top left, top right, bottom left, bottom right, so corner 1
            // here and corner 0 to the east are the same point on the map.
            ASSERT_EQ(here.Corners[1], east.Corners[0]) << cell;
            ASSERT_EQ(here.Corners[3], east.Corners[2]) << cell;
            ASSERT_EQ(here.Corners[2], south.Corners[0]) << cell;
            // The two directions are different bits, so the negation reduces each to yes or no
            // before they are compared.
            ASSERT_EQ(!(here.Links & join::E), !(east.Links & join::W)) << cell;
            ASSERT_EQ(!(here.Links & join::S), !(south.Links & join::N)) << cell;
        }
    }
}

}  // namespace
}  // namespace datagen
