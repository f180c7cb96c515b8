/*
 * Checks the drawing routines against small pictures written as text, one character per pixel.
 * Views, boxes, lines, copies and scaling are first tried in plain memory, with rectangles that
 * hang over the edges. The Screen fixture then sends one scene both through PageDrawTable and
 * through the in-memory routines, which serve as the model for the screen. Display mode, font and
 * input are global state, so the fixture sets up what it needs and undoes it afterwards.
 */
#include "graphics/drawing.h"

#include <gtest/gtest.h>

#include <random>

#include "graphics/font.h"
#include "graphics/keyboard.h"
#include "graphics/mouse.h"
#include "graphics/page_table.h"
#include "graphics/video_mode.h"
#include "tests/support/sketch.h"
#include "tests/support/test_machine.h"
#include "tools/formats/font_writer.h"
#include "tools/formats/packed_shape_writer.h"

namespace {

// A corner outside the parent moves to the nearest pixel inside, and the size is cut afterwards.
// So (-5, -7) keeps its 10 x 10 at (0, 0), while (330, 250) lands on the last pixel with 1 x 1
// left.
TEST(MemoryView, MovesItsCornerIntoTheParentAndThenCutsItsSize) {
    const MemoryCanvas canvas(320, 200);
    const struct {
        Rect asked, got;
    } cases[] = {{{-5, -7, 10, 10}, {0, 0, 10, 10}},
                 {{330, 250, 10, 10}, {319, 199, 1, 1}},
                 {{300, 8, 40, 20}, {300, 8, 20, 20}}};
    for (const auto& [asked, got] : cases) {
        const MemoryView view(canvas, asked);
        EXPECT_EQ((Rect{view.X(), view.Y(), view.Width(), view.Height()}), got);
        EXPECT_EQ(view.Address(), canvas.Address() + got.Y * 320 + got.X);
        EXPECT_EQ(view.XAdd(), 320 - got.Width);
    }
}

TEST(MemoryView, KeepsTheCanvassPitchInsideAnotherViewAndStaysInsideBorrowedMemory) {
    ByteBuffer memory(14);
    const MemoryCanvas canvas(4, 5, memory);
    // The inner view starts at (2, 1) of the canvas. The 14 bytes hold three full rows and two
    // pixels of the fourth, so clearing must stop after row 2: pixel (2, 3) would be byte 14, one
    // past the end.
    ClearView(MemoryView(MemoryView(canvas, 1, 0, 3, 9), 1, 1, 9, 9), 7);
    EXPECT_EQ(memory, PixelsOf(".... ..77 ..77 .."));
}

TEST(DrawPage, SectionsNest) {
    MemoryView* const before = DrawPage;
    {
        const DrawingOn outer(BackPage);
        // The page selected inside the section is not put back by hand; the end of the section
        // restores the one from before it.
        EXPECT_EQ(SetDrawPage(&VideoPage), &BackPage);
    }
    EXPECT_EQ(DrawPage, before);
}

TEST(Geometry, ClipsAndKeepsRectanglesInside) {
    const struct {
        Rect rect;
        Clipping result;
        Rect clipped;
    } cases[] = {{{0, 0, 320, 200}, Clipping::Inside, {0, 0, 320, 200}},
                 {{-4, 190, 24, 24}, Clipping::Clipped, {0, 190, 20, 10}},
                 {{-30, 0, 24, 24}, Clipping::Outside},
                 {{320, 0, 24, 24}, Clipping::Outside}};
    // Taken by copy, because ClipRectToArea changes its argument.
    for (auto [rect, result, clipped] : cases) {
        EXPECT_EQ(ClipRectToArea(rect, 320, 200), result);
        EXPECT_TRUE(result == Clipping::Outside || rect == clipped);
    }

    Rect rect{300, -3, 50, 50};
    // The rectangle is moved, not cut: x goes from 300 to 320 - 50 = 270 and y from -3 to 0. The
    // second call has nothing to move, yet returns true because y is 0.
    EXPECT_TRUE(KeepRectInside(rect, 320, 200));
    EXPECT_EQ(rect, (Rect{270, 0, 50, 50}));
    EXPECT_TRUE(KeepRectInside(rect, 320, 200)) << "touching the top edge counts as moved";
    rect.Y = 1;
    EXPECT_FALSE(KeepRectInside(rect, 320, 200));
}

TEST(Drawing, BoxesAndPixelsStayInsideTheirView) {
    const MemoryCanvas canvas(6, 5);
    const MemoryView view(canvas, 1, 1, 4, 3);
    FillBox(view, 9, 1, 2, -9, 1);
    FillBox(view, -5, 0, -1, 2, 2);
    // The picture shows a single 3, in column 0 of the view, so 0x10000 counts as 0, as if cut to
    // 16 bits. Taken at full size it would have filled the row.
    FillBox(view, 0x10000, 2, 0, 2, 3);
    RemapBox(view, {3, 1, 9, 9}, TableAdding(4));
    RemapBox(view, view.Bounds(), {});
    WritePixel(view, 4, 0, 9);
    EXPECT_EQ(SketchOf(canvas), "...... ...11. ...15. .3..4. ......");
    EXPECT_EQ(ReadPixel(view, 3, 1), 5);
    // The canvas holds 1 at (3, 1), but the view is 3 wide, so column 3 is outside it and reads as
    // 0.
    EXPECT_EQ(ReadPixel(MemoryView(canvas, 0, 0, 3, 3), 3, 1), 0);
}

// A line is clipped first and then drawn afresh from its upper end down, so swapping the ends
// gives the same picture. From (-2, 0) to (7, 3) the ends become (0, 0) and (4, 2), and the steps
// fall where a line between those two has them. The last line misses the canvas although its
// bounding box does not.
TEST(Drawing, LinesRunDownwardFromTheirClippedEnds) {
    const struct {
        int x1, y1, x2, y2;
        const char* picture;
    } cases[] = {{-10, 1, 400, 1, "..... 11111 ..... ....."}, {2, 9, 2, 2, "..... ..... ..1.. ..1.."},
                 {0, 0, 4, 1, "111.. ...11 ..... ....."},     {4, 1, 0, 0, "111.. ...11 ..... ....."},
                 {0, 3, 1, 0, ".1... .1... 1.... 1...."},     {-3, -3, 9, 9, "1.... .1... ..1.. ...1."},
                 {-2, 0, 7, 3, "11... ..11. ....1 ....."},    {-5, 0, -1, 3, "..... ..... ..... ....."},
                 {-3, 1, 1, -3, "..... ..... ..... ....."}};
    for (const auto& [x1, y1, x2, y2, picture] : cases) {
        const MemoryCanvas canvas(5, 4);
        DrawLine(canvas, x1, y1, x2, y2, 1);
        EXPECT_EQ(SketchOf(canvas), picture) << x1 << "," << y1 << " to " << x2 << "," << y2;
    }

    const MemoryCanvas canvas(5, 4);
    DrawRectOutline(canvas, {1, 0, 5, 3}, 2);
    EXPECT_EQ(SketchOf(canvas), ".2222 .2... .2222 .....");
}

// Source and target are one canvas, so a copy must not read pixels that it has already
// overwritten. In the third case the 0 of the middle row is skipped and the 7 there stays, giving
// 5577. Cutting two columns off the source moves the target two columns right, giving 9a12.
TEST(BlitView, ClipsBothSidesAndSurvivesOverlap) {
    const struct {
        Rect from;
        Point to;
        Transparency transparency;
        const char* picture;
    } cases[] = {{{0, 0, 4, 3}, {0, 1}, Transparency::Opaque, "1234 1234 5.78"},
                 {{0, 1, 4, 3}, {0, 0}, Transparency::Opaque, "5.78 9abc 9abc"},
                 {{0, 0, 4, 3}, {1, 0}, Transparency::SkipColourZero, "1123 5577 99ab"},
                 {{-2, 0, 4, 1}, {0, 2}, Transparency::Opaque, "1234 5.78 9a12"},
                 {{0, 0, 4, 3}, {-3, -2}, Transparency::Opaque, "c234 5.78 9abc"}};
    for (const auto& [from, to, transparency, picture] : cases) {
        const SketchedCanvas canvas("1234 5.78 9abc");
        BlitView(canvas, canvas, from, to, transparency);
        EXPECT_EQ(SketchOf(canvas), picture);
    }
}

// Stretching two columns to four reads columns 0, 0, 1, 1 but rows 0, 0, 0, 1: the step to the
// next row comes one row late. Halving shows no delay and reads rows 0 and 2. A source without
// width draws nothing.
TEST(ScaleBlit, SamplesColumnsEvenlyAndRowsOneLate) {
    const SketchedCanvas source("1234 5.78 9abc defg");
    const struct {
        Rect from, to;
        const char* picture;
    } cases[] = {{{0, 0, 2, 2}, {0, 0, 4, 4}, "1122 1122 1122 55.."},
                 {{0, 0, 4, 4}, {1, 1, 2, 2}, "zzzz z13z z9bz zzzz"},
                 {{-1, 0, 2, 1}, {0, 0, 4, 1}, "zz11 zzzz zzzz zzzz"},
                 {{0, 0, 4, 1}, {-4, 3, 8, 5}, "zzzz zzzz zzzz 3344"},
                 {{0, 0, 0, 4}, {0, 0, 4, 4}, "zzzz zzzz zzzz zzzz"}};
    for (const auto& [from, to, picture] : cases) {
        const SketchedCanvas canvas("zzzz zzzz zzzz zzzz");
        ScaleBlit(source, canvas, from, to);
        EXPECT_EQ(SketchOf(canvas), picture);
    }

    const SketchedCanvas canvas("zzz");
    // Transparency is decided before the remap: of the pixels 5, 0 and 7, the 0 is skipped rather
    // than turned into a 1 and drawn.
    ScaleBlit(source, canvas, {0, 1, 3, 1}, canvas.Bounds(), Transparency::SkipColourZero, TableAdding(1));
    EXPECT_EQ(SketchOf(canvas), "6z8");
}

TEST(ScaleBlit, NeverReadsOutsideItsSource) {
    // The nines surround the source within its own memory, so a read one pixel astray would carry
    // a 9 onto the canvas.
    const SketchedCanvas frame("99999 91119 91119 99999");
    const MemoryView source(frame, 1, 1, 3, 2);
    std::mt19937 random(1);
    const auto rect = [&] {
        const auto pick = [&](int low, int count) { return low + static_cast<int>(random() % count); };
        return Rect{pick(-9, 14), pick(-9, 14), pick(1, 20), pick(1, 20)};
    };
    const MemoryCanvas canvas(7, 6);
    for (int i = 0; i < 20000; ++i) {
        // Drawn before the call because C++ does not fix the order in which arguments are
        // evaluated; this keeps the sequence of rectangles the same.
        const Rect from = rect();
        ScaleBlit(source, canvas, from, rect());
        ASSERT_EQ(std::count(canvas.Data().begin(), canvas.Data().end(), 9), 0);
    }
}

TEST(LinearBuffers, HoldTheWholeRectangleAndMustReachItsLastVisibleRow) {
    const SketchedCanvas canvas("123 456");
    ByteBuffer buffer = PixelsOf("zzz zzz zzz");
    // The rectangle's last visible row ends at byte 9, so 8 bytes are too few, and then nothing is
    // copied, not even the rows that would fit.
    CopyViewToLinear(canvas, {-1, -1, 3, 3}, MutableBytes(buffer).first(8));
    EXPECT_EQ(buffer, PixelsOf("zzz zzz zzz"));
    CopyViewToLinear(canvas, {-1, -1, 3, 3}, buffer);
    EXPECT_EQ(buffer, PixelsOf("zzz z12 z45"));

    // Two rows lie above the canvas, so its row 0 gets the buffer's third row, z45, whose last
    // pixel falls off the right edge.
    CopyLinearToView({1, -2, 3, 3}, buffer, canvas);
    CopyLinearToView({0, 0, 3, 2}, {}, canvas);
    EXPECT_EQ(SketchOf(canvas), "1z4 456");
}

class Screen : public testing::Test {
protected:
    Screen() {
        ForgetDisplayModes();
        SwitchDisplayMode(GameDisplayMode);
        FontXSpacing = FontYSpacing = 0;
        SelectFont(font_);
    }
    // This body runs before the members are destroyed, so the font is deselected while font_ still
    // exists. The mouse stops before the keyboard, the reverse of how they are started.
    ~Screen() override {
        MouseShutdown();
        KeyboardShutdown();
        CurrentFont = {};
        ForgetDisplayModes();
        UseLinearPageRoutines();
    }

    // Colours 0 to 4 give sparse copies some zeros to skip, and the fixed seed repeats the same
    // noise on each run.
    static void FillWithNoise(const MemoryCanvas& canvas) {
        std::minstd_rand random(7);
        for (uint8_t& pixel : canvas.Data()) pixel = static_cast<uint8_t>(random() % 5);
    }

    // Draws one scene through the table and in memory. In a mode 640 wide, the first bank ends at (256, 102).
    static void ExpectTheTableToDrawAsInMemory(const ScreenView& screen) {
        const MemoryCanvas model(screen.Width(), screen.Height());
        const MemoryCanvas noise(300, 150);
        FillWithNoise(noise);
        const ByteBuffer remap = TableAdding(16);
        const PageRoutines& table = PageDrawTable;
        const auto opaque = Transparency::Opaque;
        const auto sparse = Transparency::SkipColourZero;
        const auto expectSame = [&](const char* step) {
            EXPECT_TRUE(platform::ShownPicture().Pixels ==
                        ByteBuffer(model.Data().begin(), model.Data().end()))
                << step;
        };

        table.ClearScreen(screen, 9);
        ClearView(model, 9);
        table.CopyToScreen(noise, screen, {-3, -3, 400, 400}, {100, 80}, opaque);
        BlitView(noise, model, {-3, -3, 400, 400}, {100, 80});
        expectSame("clear and copy");

        table.ScaleToScreen(noise, screen, {5, 5, 70, 50}, {-20, 60, 700, 170}, sparse, remap);
        ScaleBlit(noise, model, {5, 5, 70, 50}, {-20, 60, 700, 170}, sparse, remap);
        expectSame("scale");

        table.BufferToScreen({200, -40, 300, 150}, noise.Data(), screen);
        CopyLinearToView({200, -40, 300, 150}, noise.Data(), model);
        table.PrintToScreen(screen, "AAAA", 250, 101, 40, 41);
        PrintIntoBuffer(model, "AAAA", 250, 101, 40, 41);
        table.PutScreenPixel(screen, 257, 102, 42);
        // One column past the right edge. The model gets no such write, so a pixel spilling into
        // the next row would show up as a difference.
        table.PutScreenPixel(screen, screen.Width(), 0, 42);
        WritePixel(model, 257, 102, 42);
        expectSame("buffer, text and pixel");
        EXPECT_EQ(table.GetScreenPixel(screen, 257, 102), 42);
        EXPECT_EQ(table.GetScreenPixel(screen, -1, 102), 0);

        // The first copy moves right and down, the second left and up, so overlap is tried in both
        // directions.
        for (const Point to : {Point{103, 57}, Point{91, 41}}) {
            const Transparency transparency = to.X > 100 ? opaque : sparse;
            table.CopyWithinScreen(screen, screen, {100, 50, 300, 120}, to, transparency);
            BlitView(model, model, {100, 50, 300, 120}, to, transparency);
        }
        table.ScaleWithinScreen(screen, screen, {240, 90, 40, 30}, {0, 0, 90, 50}, sparse, remap);
        ScaleBlit(model, model, {240, 90, 40, 30}, {0, 0, 90, 50}, sparse, remap);
        expectSame("within the screen");

        const MemoryCanvas read(40, 30);
        const MemoryCanvas wanted(40, 30);
        // The rectangle contains (256, 102), so in a mode 640 wide it has to be read from two
        // banks.
        table.ScreenToBuffer(screen, {240, 90, 40, 30}, read.Data());
        CopyViewToLinear(model, {240, 90, 40, 30}, wanted.Data());
        table.CopyFromScreen(screen, read, {250, 100, 10, 5}, {-1, 0}, opaque);
        BlitView(model, wanted, {250, 100, 10, 5}, {-1, 0});
        table.ScaleFromScreen(screen, read, {250, 100, 10, 5}, {0, 20, 50, 9}, opaque, {});
        ScaleBlit(model, wanted, {250, 100, 10, 5}, {0, 20, 50, 9});
        EXPECT_EQ(SketchOf(read), SketchOf(wanted));
    }

    TestMachine machine_;
    const ByteBuffer font_ =
        formats::WriteFont({.Height = 3, .Glyphs = {{'A', {5, PixelsOf("..... 1.1.1 .11..")}}}});
};

TEST_F(Screen, LinearRoutinesDrawAsInMemory) {
    ExpectTheTableToDrawAsInMemory(ScreenPage);
}

TEST_F(Screen, BankedRoutinesDrawAsInMemory) {
    ASSERT_TRUE(SwitchDisplayMode(0x101));
    ExpectTheTableToDrawAsInMemory(ScreenCanvas(640, 480));
}

TEST_F(Screen, BankedCopiesAreOpaqueAndBankedTextNeverWraps) {
    ASSERT_TRUE(SwitchDisplayMode(0x101));
    const ScreenCanvas screen(640, 480);
    PageDrawTable.ClearScreen(screen, 9);
    // The source pixel is 0 and is copied in spite of SkipColourZero, so (0, 0) changes from 9 to
    // 0.
    PageDrawTable.CopyToScreen(MemoryCanvas(1, 1), screen, {0, 0, 1, 1}, {}, Transparency::SkipColourZero);
    // The carriage return leads to column 0, one glyph height of 3 further down, so the second A
    // has its middle row at y = 14.
    PageDrawTable.PrintToScreen(screen, "A\rA", 20, 10, 1, 2);
    // The first A ends at column 636. The second would need columns 637 to 641 and is left out,
    // neither cut off nor moved to the next line.
    PageDrawTable.PrintToScreen(screen, "AA", 632, 20, 1, 2);

    const platform::Picture shown = platform::ShownPicture();
    EXPECT_EQ(shown.At(0, 0), 0);
    EXPECT_EQ(shown.At(0, 14), 1);
    EXPECT_EQ(shown.At(20, 14), 9);
    EXPECT_EQ(shown.At(636, 21), 1);
    EXPECT_EQ(shown.At(637, 21), 9);
    EXPECT_EQ(shown.At(632, 24), 9);
}

TEST_F(Screen, DifferencesAreWrittenInUnitsOfFourAndTheRestSingly) {
    const MemoryCanvas page(ScreenWidth, ScreenHeight);
    const Rect area{2, 1, 11, 2};
    ByteBuffer shadow(22);
    ClearView(VideoPage, 9);
    WritePixel(page, 7, 1, 1);
    WritePixel(page, 11, 1, 2);

    // Columns 0 to 7 of the area are handled in two groups of four, and columns 8 to 10 singly.
    // The 1 in column 5 therefore takes its three neighbours along, turning their 9 into 0,
    // whereas the 2 in column 9 is written alone. The shadow ends up equal to the page.
    CopyDifferencesToScreen(area, page, ScreenPage, shadow);
    EXPECT_EQ(SketchOf(MemoryView(VideoPage, area)), "9999.1..929 99999999999");
    EXPECT_EQ(shadow, PixelsOf(".....1...2. ..........."));
}

TEST_F(Screen, DifferencesGoBeneathTheCursor) {
    const ByteBuffer cursor = formats::WritePackedShape({2, 2, PixelsOf("77 77"), false});
    KeyboardStartup();
    ASSERT_TRUE(MouseStartup(32, 24));
    SetCursorShape(1, 1, cursor);
    MoveCursor(2, 2);
    ShowCursor();

    const MemoryCanvas page(ScreenWidth, ScreenHeight);
    const MemoryCanvas shadow(ScreenWidth, ScreenHeight);
    FillBox(page, 0, 1, 3, 1, 1);
    // Row 1 changes on both sides of the cursor and under it. The new pixels must end up beneath
    // its shape, so hiding it uncovers 1111.
    CopyDifferencesToScreen(page.Bounds(), page, ScreenPage, shadow.Data());
    const MemoryView corner(VideoPage, 0, 0, 4, 3);
    EXPECT_EQ(SketchOf(corner), ".... 1771 .77.");
    HideCursor();
    EXPECT_EQ(SketchOf(corner), ".... 1111 ....");
}

}  // namespace
