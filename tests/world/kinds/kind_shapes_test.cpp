/*
 * Feeds made-up picture files to the loaders of the kind tables and reads back what each kind took
 * from them: image, size, frame counts, icon, occupied cells and radar pixels. The tables are
 * global and filled in place, so a fixture test serves its files first, then calls a loader, then
 * reads the table. The fixture loads the tables again afterwards.
 */
#include "world/kinds/kind_shapes.h"

#include "world/kinds/radar_icon.h"

#include <gmock/gmock.h>

#include <optional>

#include "tests/support/game_folder.h"
#include "tests/support/served_files.h"
#include "tools/formats/icon_set_writer.h"
#include "tools/formats/shape_set_writer.h"
#include "world/game_state.h"
#include "world/kinds/effect_anim_kind.h"
#include "world/kinds/infantry_kind.h"
#include "world/kinds/overlay_kind.h"
#include "world/kinds/structure_kind.h"
#include "world/kinds/terrain_kind.h"
#include "world/kinds/tile_set_kind.h"
#include "world/kinds/vehicle_kind.h"
#include "world/options.h"

namespace {

using testing::ElementsAre;

// Widening to int makes bytes compare and print as numbers.
template <class Element> std::vector<int> Listed(std::span<const Element> elements) {
    return {elements.begin(), elements.end()};
}

// Frame n is all of colour 10 + n.
ByteBuffer PlainShapes(int width, int height, int frameCount) {
    formats::ShapeSetSource source{.Width = width, .Height = height};
    for (int frame = 0; frame < frameCount; ++frame) source.Frames.emplace_back(width * height, 10 + frame);
    return formats::WriteShapeSet(source);
}

class KindShapes : public testing::Test {
protected:
    // The tables must not keep pointing into the served files.
    ~KindShapes() override {
        // The files go first: a load while they were still served would point the tables at them
        // again. The optional allows them to be dropped before the members are destroyed.
        files.reset();
        LoadKindShapes();
        LoadTheaterKindShapes(Theater::Jungle);
    }

    GameFolder folder;
    std::optional<ServedFiles> files{std::in_place};
};

TEST_F(KindShapes, UnitsTakeTheirPicturesAndSizes) {
    files->Add("HTNK.SHP", PlainShapes(40, 48, 1));
    files->Add("MLRS.SHP", PlainShapes(48, 48, 1));
    files->Add("TREX.SHP", PlainShapes(48, 48, 1));
    files->Add("HTNKICON.SHP", "tank");
    files->Add("BOATICON.SHP", "boat");
    files->Add("VANDICON.SHP", "civilian");
    LoadKindShapes();

    // 36 is three quarters of the longer side, 48. The picture doesn't settle every size: Mlrs has
    // one of 48 by 48, yet a MaxSize of 26, and Jeep, with no file, has 8.
    EXPECT_EQ(VehicleKinds[VehicleId::Htnk].SelectBoxSize(), (SelectBox{36, 36}));
    EXPECT_EQ(VehicleKinds[VehicleId::Mlrs].MaxSize, 26);
    EXPECT_EQ(VehicleKinds[VehicleId::Jeep].MaxSize, 8);
    EXPECT_EQ(TextOf(VehicleKinds[VehicleId::Htnk].BuildIcon()), "tank");
    EXPECT_TRUE(VehicleKinds[VehicleId::Boat].BuildIcon().empty());
    EXPECT_EQ(TextOf(InfantryKinds[InfantryId::Vandrek].BuildIcon()), "civilian");

    EXPECT_TRUE(VehicleKinds[VehicleId::Trex].Image.empty());
    // The switches are read while loading, so the picture appears only after another load. Both
    // are back at their old values before the fixture's destructor loads the tables again.
    const ScopedValue<Flags<Special>> options(SpecialOptions, Special::Creatures);
    const ScopedValue hidden(HiddenModeFlag, true);
    LoadVehicleKindShapes();
    EXPECT_FALSE(VehicleKinds[VehicleId::Trex].Image.empty());
}

TEST_F(KindShapes, ABuildUpOfAnyLengthPlays) {
    files->Add("PROCMAKE.SHP", PlainShapes(4, 4, 20));
    files->Add("FACTMAKE.SHP", PlainShapes(4, 4, 76));
    LoadStructureKindShapes();

    const auto& refinery = StructureKinds[StructureId::Proc].AnimControls;
    // The second figure follows the frames in the file, and the third falls as they grow: 3 for 20
    // frames, 1 for 76.
    EXPECT_EQ(refinery[StructureAnim::BuildUp], (AnimControl{0, 20, 3}));
    EXPECT_EQ(refinery[StructureAnim::Unloading], (AnimControl{19, 5, 4}));
    const auto& yard = StructureKinds[StructureId::Fact].AnimControls;
    EXPECT_EQ(yard[StructureAnim::BuildUp], (AnimControl{0, 76, 1}));
    EXPECT_EQ(yard[StructureAnim::Docking], (AnimControl{0, 0, 0}));
    EXPECT_EQ(yard[StructureAnim::Leaving], (AnimControl{0, 1, 0}));
}

TEST_F(KindShapes, ALooseFileReplacesAnEffectsPicture) {
    files->Add("FBALL1.SHP", PlainShapes(4, 4, 3));
    files->Add("BURN-L.SHP", PlainShapes(4, 4, 67));
    folder.Write("FBALL1.SHP", PlainShapes(4, 4, 9));
    LoadEffectAnimShapes();

    EXPECT_EQ(EffectAnimKinds[EffectId::Fball1].FrameCount(), 9);
    EXPECT_EQ(EffectAnimKinds[EffectId::Fball1].LoopEnd(), 9);
    EXPECT_EQ(EffectAnimKinds[EffectId::BurnL].FrameCount(), 67);
    // This loop end stays at 62 whatever lies beyond it in the file's 67 frames, whereas that of
    // Fball1 follows the file.
    EXPECT_EQ(EffectAnimKinds[EffectId::BurnL].LoopEnd(), 62);
    EXPECT_EQ(EffectAnimKinds[EffectId::Piff].FrameCount(), 0);
}

TEST_F(KindShapes, ATemplateCoversTheCellsThatHaveATileInItsTheater) {
    const ByteBuffer tile(24 * 24, 7);
    // The template is three cells wide: icons 0 to 2 lie on cells 0 to 2, icons 3 to 5 on 64 to
    // 66. The empty icon 1 leaves cell 1 free.
    const ByteBuffer holed = formats::WriteIconSet({.Icons = {tile, {}, tile, tile, tile, tile}});
    files->Add("SH16.TEM", holed);
    files->Add("SH16.DES", holed);
    files->Add("SH16.WIN", "damaged");
    const TileSetKind& shore = TileSetKinds[TileSetId::Sh16];

    LoadTheaterKindShapes(Theater::Temperate);
    EXPECT_THAT(Listed(shore.OccupiedCells()), ElementsAre(0, 2, 64, 65, 66));
    // A desert file is served, but the template isn't used in that theater, so the load also has
    // to drop the picture left by the temperate one.
    LoadTheaterKindShapes(Theater::Desert);
    EXPECT_TRUE(shore.Image.empty());
    EXPECT_TRUE(shore.OccupiedCells().empty());
    LoadTheaterKindShapes(Theater::Winter);
    EXPECT_TRUE(shore.OccupiedCells().empty());
}

TEST(RadarIcon, RoundsToWholeCellsAndLeavesMissingFramesTransparent) {
    // Widths round at half a cell of 24 pixels: (35 + 12) / 24 is 1, (36 + 12) / 24 is 2. The
    // leading bytes, cells across and cells down, are there even when the icon is no cell wide.
    for (const auto& [width, cells] : {std::pair{11, 0}, {12, 1}, {30, 1}, {35, 1}, {36, 2}}) {
        const ByteBuffer icon = BuildRadarIcon(PlainShapes(width, 24, 1), 0, -1);
        ASSERT_GE(icon.size(), 2u) << width;
        EXPECT_EQ(icon[0], cells) << width;
        EXPECT_EQ(icon[1], 1) << width;
    }

    // Frame 1 is not in the set: its cell is written, and transparent, not a copy of frame 0.
    const ByteBuffer icon = BuildRadarIcon(PlainShapes(24, 24, 1), 0, 2);
    // Two bytes of size, then 3 by 3 pixels for the single cell of each of the two frames.
    ASSERT_EQ(icon.size(), 2u + 2 * 9);
    EXPECT_EQ(Listed(RadarIconCell(icon, 0, 0, 0)), std::vector(9, 10));
    EXPECT_EQ(Listed(RadarIconCell(icon, 1, 0, 0)), std::vector(9, 0));
}

TEST_F(KindShapes, RadarPixelsAreSampledAndNeverReadBeyondTheIcon) {
    ByteBuffer tree(40 * 24, 0);
    tree[4 * 40 + 28] = 31;  // at the first sample point of the second cell
    tree[12 * 40 + 28] = 4;  // a shadow, so the pixel below and to the right serves
    tree[13 * 40 + 29] = 32;
    tree[19 * 40 + 35] = 33;  // above and to the left of a transparent point
    tree[20 * 40 + 28] = 4;   // shadow all round is shadow
    tree[19 * 40 + 27] = 4;
    files->Add("T01.TEM", formats::WriteShapeSet({.Width = 40, .Height = 24, .Frames = {tree}}));
    files->Add("XN1.TEM", PlainShapes(24, 24, 2));
    LoadTheaterKindShapes(Theater::Temperate);

    const TerrainKind& kind = TerrainKinds[TerrainId::T01];
    // Samples lie at 4, 12 and 20 within a cell, so here at x 28, 36 and 44. The picture ends at
    // 40, which makes the third of each row 0. The point (36, 20) is transparent and takes 33 from
    // its upper left.
    EXPECT_THAT(Listed(kind.RadarPixels(1, 0)), ElementsAre(31, 0, 0, 32, 0, 0, 4, 33, 0));
    EXPECT_TRUE(kind.RadarPixels(2, 0).empty());
    EXPECT_TRUE(kind.RadarPixels(-1, 0).empty());
    EXPECT_TRUE(kind.RadarPixels(0, 1).empty());

    const OverlayKind& resource = OverlayKinds[OverlayId::Xn1];
    EXPECT_EQ(Listed(resource.RadarPixels(1)), std::vector(9, 11));
    EXPECT_TRUE(resource.RadarPixels(2).empty());
    EXPECT_TRUE(OverlayKinds[OverlayId::Xn2].RadarPixels(0).empty());
}

}  // namespace
