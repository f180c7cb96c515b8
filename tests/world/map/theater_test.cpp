/*
 * Checks how SetTheater fills the global colour tables and palette from a theater's archive, and
 * how DrawObjectShape sends a shape through such tables onto a page. The first fixture writes
 * small archives into a folder of its own and reads the tables back. The second draws a shape of
 * two by two pixels and compares the page as text, in which digits are colours 1 to 9 and letters
 * go on from a as 10. Both hold the tables in a ScopedValue, so that no test leaves its colours to
 * the next.
 */
#include <gtest/gtest.h>

#include "core/archive.h"
#include "core/game_disc.h"
#include "core/loaded_data.h"
#include "core/retry_file.h"
#include "graphics/drawing.h"
#include "tests/support/game_folder.h"
#include "tests/support/sketch.h"
#include "tests/support/test_machine.h"
#include "tools/formats/archive_writer.h"
#include "tools/formats/shape_set_writer.h"
#include "world/game_state.h"
#include "world/kinds/theater.h"
#include "world/map/object_shape.h"

namespace {

class TheaterFiles : public testing::Test {
protected:
    TheaterFiles() { CloseTheaterArchive(); }
    // Runs before the members are destroyed, so the archive is closed while its folder still
    // exists.
    ~TheaterFiles() override { CloseTheaterArchive(); }

    // Each remap file is filled with `mark` plus its place in the list.
    void WriteTheater(const std::string& root, uint8_t mark, Bytes palette = {}) const {
        formats::ArchiveWriter archive;
        for (const char* table :
             {"GREEN", "YELLOW", "RED", "MOUSE", "TRANS", "WHITE", "SHADOW", "UNITS", "SHADE", "LIGHT"}) {
            // The root's first letter begins each name, as in TGREEN.MRF. With 4000 bytes a file
            // is longer than the largest table, 3328, so each table must take just its own length.
            ASSERT_TRUE(archive.Add(root.substr(0, 1) + table + ".MRF", ByteBuffer(4000, mark++)));
        }
        ASSERT_TRUE(palette.empty() || archive.Add(root + ".PAL", palette));
        folder_.Write(root + ".MIX", archive.Build());
    }

    TestMachine machine_;
    GameFolder folder_;
    ScopedValue<GameDisc> disc_{RequiredDisc, GameDisc::NoCheck};
    ScopedValue<TheaterColourTables> tables_{TheaterTables, {}};
};

TEST_F(TheaterFiles, FillEachTableFromItsOwnFile) {
    WriteTheater("TEMPERAT", 10);
    SetTheater(Theater::Temperate);

    const TheaterColourTables& t = TheaterTables;
    // Keeps the order of the files in WriteTheater, since the marks are counted in step. SHADOW
    // fills ShroudEdge, and UNITS fills UnitShadow.
    const std::pair<Bytes, size_t> tables[] = {
        {t.Green, 256}, {t.Yellow, 256},      {t.Red, 256},        {t.Mouse, 1280}, {t.Translucent, 3328},
        {t.White, 512}, {t.ShroudEdge, 1280}, {t.UnitShadow, 512}, {t.Shade, 256},  {t.Light, 256}};
    uint8_t mark = 10;
    for (const auto& [table, size] : tables) {
        EXPECT_EQ(ByteBuffer(table.begin(), table.end()), ByteBuffer(size, mark++));
    }

    WriteTheater("DESERT", 30);
    SetTheater(Theater::Desert);
    EXPECT_EQ(t.Green[195], 30);
    // Desert replaces this one entry of the green table after loading; the entry before it still
    // has the file's value.
    EXPECT_EQ(t.Green[196], 160);
}

TEST_F(TheaterFiles, KeepTheArchiveUntilTheTheaterChanges) {
    WriteTheater("WINTER", 10, ByteBuffer(768, 7));
    SetTheater(Theater::Winter);
    WriteTheater("WINTER", 50, ByteBuffer(768, 9));
    // The theater is the same, so the rewritten archive isn't opened and the old marks and palette
    // remain.
    SetTheater(Theater::Winter);
    EXPECT_EQ(TheaterTables.Green[0], 10);
    EXPECT_EQ(GamePalette[767], 7);
    EXPECT_EQ(TheaterPalette, GamePalette);

    WriteTheater("JUNGLE", 70);
    SetTheater(Theater::Jungle);
    EXPECT_EQ(FindArchiveByName("WINTER.MIX"), nullptr);
    EXPECT_EQ(GamePalette[767], 7) << "a theater without a palette keeps the last";
}

TEST_F(TheaterFiles, GiveShadowsTheDarkerOfTheLastSixteenColours) {
    ByteBuffer palette(768, 63);
    const auto setGrey = [&](int colour, uint8_t level) { std::fill_n(&palette[colour * 3], 3, level); };
    setGrey(12, 0);
    setGrey(100, 40);
    setGrey(245, 24);
    WriteTheater("DESERT", 0, palette);
    SetTheater(Theater::Desert);
    // The first 256 bytes give each colour its class, and a table of 256 for each class follows.
    // Class 0 thus begins at 256.
    EXPECT_EQ(TheaterTables.Ghost[100], 0);
    // Among colours 240 to 255 only 245 is darker than the grey of level 40. Colour 12 is darker
    // still but lies outside that range.
    EXPECT_EQ(TheaterTables.Ghost[256 + 100], 245);
}

class ObjectShape : public testing::Test {
protected:
    std::string Drawn(int frame, int x, int y, ShapeDrawFlags style, Bytes remap = {},
                      Bytes translucency = {}) {
        // The window covers the digits 1 to 8. The view adds a column and a row of nines around
        // it, so a pixel drawn outside would show.
        SketchedCanvas page("9999999999999999 9999999912345678 9999999912345678");
        const DrawingOn drawing(page);
        DrawObjectShape(shapes_, frame, x, y, style, remap, translucency);
        return SketchOf(MemoryView(page, 7, 0, 9, 3));
    }

    // The full stop is a transparent pixel, through which the page must show.
    ByteBuffer shapes_ = formats::WriteShapeSet({.Width = 2, .Height = 2, .Frames = {PixelsOf("ab .d")}});
    ScopedValue<TextWindow> window_{TextWindowTable[WindowId::Tactical],
                                    {.X = 1, .Y = 1, .Width = 1, .Height = 2}};
    ScopedValue<TheaterColourTables> tables_{TheaterTables, {}};
    ScopedValue<int32_t> frame_{GameFrame, 0};
};

TEST_F(ObjectShape, IsPlacedInTheWindowAndClippedToIt) {
    EXPECT_EQ(Drawn(0, 1, 0, ShapeStyle::Plain), "999999999 91ab45678 912d45678");
    // Centring on (0, 0) puts the shape's corner at (-1, -1), so only its last pixel, d, falls
    // inside the window.
    EXPECT_EQ(Drawn(0, 0, 0, ShapeStyle::Centred), "999999999 9d2345678 912345678");
    // The set has one frame, number 0. Either neighbour of it draws nothing.
    for (const int missing : {-1, 1}) {
        EXPECT_EQ(Drawn(missing, 1, 0, ShapeStyle::Plain), "999999999 912345678 912345678");
    }
}

TEST_F(ObjectShape, GoesThroughTheTablesOfItsStyle) {
    const ByteBuffer darker = TableAdding(20);
    std::copy(darker.begin(), darker.end(), TheaterTables.Ghost.begin() + 256);
    // A shadow darkens the page and ignores the shape's colours and the remap: 1 + 20 = 21 is l,
    // and 2 + 20 = 22 is m.
    EXPECT_EQ(Drawn(0, 1, 1, ShapeStyle::Shadow, TableAdding(1)), "999999999 9lm345678 91m345678");

    // Colour b is the picture's own shadow.
    ByteBuffer translucency(TheaterTables.Ghost.begin(), TheaterTables.Ghost.end());
    std::fill_n(translucency.begin(), 256, OpaqueClass);
    translucency[11] = 0;
    // Opaque colours just go through the remap, a to b and d to e. Under b the page's 2 is
    // darkened to 22 and then remapped to 23, which is n, so the remap comes last.
    EXPECT_EQ(Drawn(0, 1, 1, ShapeStyle::Object, TableAdding(1), translucency),
              "999999999 9bn345678 91e345678");
}

TEST_F(ObjectShape, IsUnpackedOnceForEachFrameUntilFileDataIsLoaded) {
    shapes_ =
        formats::WriteShapeSet({.Width = 2, .Height = 2, .Frames = {PixelsOf("ab .d"), PixelsOf("ef g.")}});
    NoteDataLoaded();  // it is made here, where another test's set may have lain
    const ByteBuffer repainted =
        formats::WriteShapeSet({.Width = 2, .Height = 2, .Frames = {PixelsOf("ij .l"), PixelsOf("ef g.")}});
    const uint8_t* const place = shapes_.data();
    {
        const UnpackedFrames frames;
        EXPECT_EQ(Drawn(0, 1, 0, ShapeStyle::Plain), "999999999 91ab45678 912d45678");
        EXPECT_EQ(Drawn(1, 1, 0, ShapeStyle::Plain), "999999999 91ef45678 91g345678");
        EXPECT_EQ(Drawn(2, 1, 0, ShapeStyle::Plain), "999999999 912345678 912345678");

        // Were the set changed in place, by anything but a load, the frame already unpacked would be drawn.
        shapes_.assign(repainted.begin(), repainted.end());
        ASSERT_EQ(shapes_.data(), place);
        EXPECT_EQ(Drawn(0, 1, 0, ShapeStyle::Plain), "999999999 91ab45678 912d45678");
    }
    {
        const UnpackedFrames nextDrawing;
        // What was unpacked outlives the scope in which it was made: only a load makes it stale,
        // not a new drawing.
        EXPECT_EQ(Drawn(0, 1, 0, ShapeStyle::Plain), "999999999 91ab45678 912d45678");
    }
    // Outside such a scope the frame is unpacked from the set as it is now, so the changed picture
    // appears.
    EXPECT_EQ(Drawn(0, 1, 0, ShapeStyle::Plain), "999999999 91ij45678 912l45678");

    // Loaded again where it was, the set shows its new pictures in the next drawing.
    const GameFolder folder;
    folder.Write(
        "REPAINT.SHP",
        formats::WriteShapeSet({.Width = 2, .Height = 2, .Frames = {PixelsOf("mn .p"), PixelsOf("ef g.")}}));
    // Reading the file is what counts as a load. It has to come before afterTheLoad is built, so
    // that the new drawing learns of it.
    const ByteBuffer loaded = RetryFile("REPAINT.SHP").ReadAll();
    shapes_.assign(loaded.begin(), loaded.end());
    ASSERT_EQ(shapes_.data(), place);
    const UnpackedFrames afterTheLoad;
    EXPECT_EQ(Drawn(0, 1, 0, ShapeStyle::Plain), "999999999 91mn45678 912p45678");
    EXPECT_EQ(Drawn(1, 1, 0, ShapeStyle::Plain), "999999999 91ef45678 91g345678");
}

TEST_F(ObjectShape, ShimmersFromTheSideThatHasRoom) {
    GameFrame = 1;
    // Shimmering shows the page's own pixels, shifted. At the left edge they come from the right:
    // 1 and 2 both become 4, from three and two pixels away.
    EXPECT_EQ(Drawn(0, 1, 2, ShapeStyle::Shimmer), "999999999 912345678 944345678");
    // At the right edge there is no room on that side, so the 8 is replaced by the 5 three pixels
    // to its left.
    EXPECT_EQ(Drawn(0, 7, 0, ShapeStyle::Shimmer), "999999999 912345675 912345678");
}

}  // namespace
