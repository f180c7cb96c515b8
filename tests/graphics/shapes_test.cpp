/*
 * Checks the readers of shape sets, packed shapes, icon sets and delta animations, together with
 * the blitter that draws shapes with effects. For each format, small files worked out by hand pin
 * down both the reader and the writer, and damaged copies then check that reading and drawing stay
 * within bounds. Expected pictures are text, with a point for colour 0 and letters for colours
 * from 10 up. Animations are opened by name, so their files must be served before the call.
 */
#include <gtest/gtest.h>

#include <random>

#include "core/archive.h"
#include "graphics/delta_anim.h"
#include "graphics/drawing.h"
#include "graphics/icon_set.h"
#include "graphics/packed_shape.h"
#include "graphics/shape_blitter.h"
#include "graphics/shape_set.h"
#include "tests/support/served_files.h"
#include "tests/support/sketch.h"
#include "tools/formats/delta_anim_writer.h"
#include "tools/formats/icon_set_writer.h"
#include "tools/formats/packed_shape_writer.h"
#include "tools/formats/shape_set_writer.h"

namespace {

// Hands over the file cut short at every length, and with every byte spoilt in a few ways. Each version
// has a block of its own, so that the sanitizer sees any read past its end.
template <class Use> void ForEachDamaged(const ByteBuffer& file, Use use) {
    // The shortened copies run from empty to one byte short; the complete file is not among them.
    for (size_t at = 0; at < file.size(); ++at) {
        use(ByteBuffer(file.begin(), file.begin() + at));
        for (const uint8_t value : {0x00, 0x01, 0x21, 0x80, 0xFF}) {
            ByteBuffer spoilt = file;
            spoilt[at] = value;
            use(spoilt);
        }
    }
}

// A zero is drawn like any colour unless Transparent is set. Centring takes half the size off the
// position, rounded down: a 3 x 2 shape at (2, 2) starts at (1, 1).
TEST(ShapeBlitter, ClipsAndCentres) {
    const struct {
        Point at;
        ShapeDrawFlags flags;
        const char* picture;
    } cases[] = {{{-1, -1}, {}, ".6zz zzzz zzzz"},
                 {{2, 1}, ShapeDraw::Transparent, "zzzz zz12 zz4z"},
                 {{2, 2}, ShapeDraw::Centred, "zzzz z123 z4.6"},
                 {{4, 0}, {}, "zzzz zzzz zzzz"}};
    for (const auto& [at, flags, picture] : cases) {
        const SketchedCanvas canvas("zzzz zzzz zzzz");
        BlitShapeWithEffects({at.X, at.Y, 3, 2}, PixelsOf("123 4.6"), canvas, flags);
        // Five pixels are too few for 3 x 2, so this call must leave the canvas as the first one
        // left it.
        BlitShapeWithEffects({0, 0, 3, 2}, PixelsOf("short"), canvas, flags);
        EXPECT_EQ(SketchOf(canvas), picture);
    }
}

// The table starts with a class for each colour, followed by one remap row per class. Colour 1
// over a 5 gives 15, shown as f, and fading twice makes it 17, h. Colour 3 is drawn as it is, for
// want of a row. The fade count wraps at 64: 64 fades nothing and 65 fades once.
TEST(ShapeBlitter, BlendsAndThenFades) {
    // Colour 1 is of class 0, which adds 10 to what lies beneath; colour 3's class has no row.
    ByteBuffer translucency(RemapTableSize, OpaqueClass);
    translucency[1] = 0;
    translucency[3] = 1;
    const ByteBuffer row = TableAdding(10);
    translucency.insert(translucency.end(), row.begin(), row.end());
    const ByteBuffer fade = TableAdding(1);

    const ShapeDrawFlags all = {ShapeDraw::Transparent, ShapeDraw::Translucent, ShapeDraw::Fade};
    const struct {
        ShapeDrawFlags flags;
        int count;
        const char* picture;
    } cases[] = {{ShapeDraw::Translucent, 1, ".f23"},
                 {ShapeDraw::Fade, 3, "3456"},
                 {all, 2, "5h45"},
                 {all, 64, "5f23"},
                 {all, 65, "5g34"}};
    for (const auto& [flags, count, picture] : cases) {
        const SketchedCanvas canvas("5555");
        BlitShapeWithEffects(canvas.Bounds(), PixelsOf(".123"), canvas, flags,
                             {.TranslucencyTable = translucency, .FadeTable = fade, .FadeCount = count});
        EXPECT_EQ(SketchOf(canvas), picture);
    }
}

// A distorted pixel is replaced by one from further along the canvas. With step 0 the distances
// are 1, 3, 2, 5, 2, 3, 4, 1; step 9 starts at the second of them, as 1 would. Step -8 looks near
// the pixel beneath: the first gets d, 12 places on, in a row of 13. At rate 128 every second
// pixel is distorted, and the distances advance just for those. Rate 256 distorts none, as though
// it were 0.
TEST(ShapeBlitter, DistortsWithPixelsFromTheRightOrFromBelow) {
    const ShapeDrawFlags plain = {ShapeDraw::Transparent, ShapeDraw::Distort};
    const ShapeDrawFlags rated = plain | ShapeDraw::DistortRate;
    const struct {
        ShapeDrawFlags flags;
        int step, rate;
        const char* drawn;
    } cases[] = {{plain, 0, 0, "255979b9"},
                 {plain, 9, 0, "44868a89"},
                 {plain, -8, 0, "dcecgfhk"},
                 {rated, 0, 128, "z3z7z8zd"},
                 {rated, 0, 256, "zzzzzzzz"}};
    for (const auto& [flags, step, rate, drawn] : cases) {
        const SketchedCanvas canvas("123456789abcd efghijklmnopq");
        const MemoryView view(canvas, 0, 0, 8, 1);
        BlitShapeWithEffects(view.Bounds(), PixelsOf("zzzzzzzz"), view, flags,
                             {.DistortStep = step, .DistortRate = rate});
        EXPECT_EQ(SketchOf(view), drawn) << step << " " << rate;
    }
}

// The second pixel is moved by the first distance, 1, so the transparent one before it used none
// up. The last two would read from index 6, past the five pixels, and keep what they had.
TEST(ShapeBlitter, DistortionPassesOverTransparentPixelsAndStopsAtTheCanvassEnd) {
    const SketchedCanvas canvas("12345");
    BlitShapeWithEffects(canvas.Bounds(), PixelsOf(".z.zz"), canvas,
                         {ShapeDraw::Transparent, ShapeDraw::Distort});
    EXPECT_EQ(SketchOf(canvas), "13345");
}

// Wide pictures are drawn word by word: this one has clear runs of every length, at every alignment, and
// is drawn with every mix of effects, cut at each edge. The figure is what drawing pixel by pixel gave.
TEST(ShapeBlitter, WidePicturesDrawAsPixelByPixel) {
    constexpr int Width = 45;
    constexpr int Height = 7;
    std::minstd_rand random;
    ByteBuffer picture;
    // Runs are 0 to 19 pixels long and alternate between clear and coloured; an empty run lets its
    // neighbours join.
    for (bool clear = true; picture.size() < size_t{Width * Height}; clear = !clear) {
        for (int run = static_cast<int>(random() % 20); run > 0; --run)
            picture.push_back(clear ? TransparentColour : static_cast<uint8_t>(1 + random() % 40));
    }
    picture.resize(Width * Height);

    // Colours 1 to 4 are of classes 0 to 3; class 3 has no row.
    ByteBuffer translucency(RemapTableSize, OpaqueClass);
    // Colour 4 gets class 3, for which no row follows, so translucency leaves it as it is.
    for (uint8_t colour = 1; colour <= 4; ++colour) translucency[colour] = colour - 1;
    for (int row = 0; row < 3; ++row) {
        const ByteBuffer adding = TableAdding(10 * (row + 1));
        translucency.insert(translucency.end(), adding.begin(), adding.end());
    }
    const ByteBuffer fade = TableAdding(7);

    ByteBuffer drawn;
    for (uint32_t mix = 0; mix < 16; ++mix) {
        ShapeDrawFlags flags = ShapeDraw::DistortRate;
        if (mix & 1) flags.Set(ShapeDraw::Transparent);
        if (mix & 2) flags.Set(ShapeDraw::Distort);
        if (mix & 4) flags.Set(ShapeDraw::Translucent);
        if (mix & 8) flags.Set(ShapeDraw::Fade);
        // At (-3, -2) the picture loses its left and top edges, and at (13, 6) its last row, as 6
        // + 7 = 13 exceeds the canvas height of 12. The different x values also shift it against
        // word boundaries.
        for (const Point at : {Point{-3, -2}, {0, 0}, {5, 3}, {8, 1}, {13, 6}, {-11, 2}}) {
            MemoryCanvas canvas(60, 12);
            // Translucency and distortion use what lies on the canvas, so it starts as noise
            // rather than one colour.
            for (uint8_t& pixel : canvas.Reach()) pixel = static_cast<uint8_t>(random());
            BlitShapeWithEffects({at.X, at.Y, Width, Height}, picture, canvas, flags,
                                 {.TranslucencyTable = translucency,
                                  .FadeTable = fade,
                                  .FadeCount = 2,
                                  .DistortStep = at.X - 4,
                                  .DistortRate = 100 + at.Y});
            drawn.insert(drawn.end(), canvas.Reach().begin(), canvas.Reach().end());
        }
    }
    // The figure covers 16 mixes at 6 places, and the noise comes from one generator with its
    // default seed. Any change to the number or order of random calls, drawings or places changes
    // it, even if the blitter still works.
    EXPECT_EQ(RotateAddChecksum(drawn), 3703429143u);
}

// Three frames of 2 x 2, one of each kind.
// clang-format off
const ByteBuffer HandMadeSet = {
    3, 0,  0, 0,  0, 0,  2, 0,  2, 0,  8, 0,  0, 0,
    38, 0, 0, 0x80,   0, 0, 0, 0,
    44, 0, 0, 0x40,  38, 0, 0, 0,
    52, 0, 0, 0x20,   1, 0, 0, 0,
    0x84, 1, 2, 3, 4, 0x80,
    0x04, 4, 4, 4, 12, 0x80, 0, 0,
    0x04, 1, 2, 4, 1, 0x80, 0, 0,
};
// clang-format on
const std::vector<ByteBuffer> HandMadeFrames = {{1, 2, 3, 4}, {5, 6, 7, 8}, {4, 4, 3, 9}};

// The result is cut to the length that UnpackShapeFrame returns, so a frame that cannot be
// unpacked comes back empty.
ByteBuffer FrameOf(Bytes set, int frame, size_t room = 1000) {
    ByteBuffer pixels(room);
    pixels.resize(UnpackShapeFrame(set, frame, pixels));
    return pixels;
}

TEST(ShapeSet, MatchesBytesWorkedOutByHand) {
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(FrameOf(HandMadeSet, frame), HandMadeFrames[frame]);
    // Just the low 16 bits of the frame number count, so 0x10001 is frame 1.
    EXPECT_EQ(FrameOf(HandMadeSet, 0x10001), HandMadeFrames[1]);
    EXPECT_EQ(formats::WriteShapeSet(
                  {2,
                   2,
                   HandMadeFrames,
                   {ShapeFrameKind::Key, ShapeFrameKind::AgainstKey, ShapeFrameKind::AgainstPrevious}}),
              HandMadeSet);

    ByteBuffer withPalette = HandMadeSet;
    withPalette[12] = 1;
    withPalette[25] = 0;  // a kind of 0 is a difference from a key frame
    // The palette goes in front of the frames' data while the offsets in the table stay unchanged,
    // so the reader has to allow for its 768 bytes itself.
    withPalette.insert(withPalette.begin() + 38, 768, 0xEE);
    EXPECT_EQ(FrameOf(withPalette, 1), HandMadeFrames[1]);
    EXPECT_EQ(FrameOf(withPalette, 2), HandMadeFrames[2]);
}

TEST(ShapeSet, GivesNothingForMissingFramesSmallBuffersAndDamage) {
    EXPECT_EQ(ShapeSetFrameCount({}), 0);
    EXPECT_TRUE(FrameOf(HandMadeSet, 3).empty());
    // A frame has 2 x 2 = 4 pixels; with room for 3, nothing is given rather than a part.
    EXPECT_TRUE(FrameOf(HandMadeSet, 0, 3).empty());
    EXPECT_TRUE(FrameOf(Bytes(HandMadeSet).first(55), 2).empty());
    ForEachDamaged(HandMadeSet, [](Bytes set) {
        for (int frame = 0; frame < 4; ++frame) EXPECT_LE(FrameOf(set, frame, 4).size(), 4u);
    });
}

// Each frame changes one pixel of the one before, and the contents are irregular enough not to
// pack well on their own. Twenty full frames would take 12000 pixels; the limit allows the palette
// and the space of three.
TEST(ShapeSet, WriterStoresSimilarFramesAsDifferences) {
    formats::ShapeSetSource source{.Width = 30, .Height = 20, .Palette = ByteBuffer(768)};
    ByteBuffer pixels(600);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * i / 7);
    for (int frame = 0; frame < 20; ++frame) {
        ++pixels[frame * 29];
        source.Frames.push_back(pixels);
    }
    const ByteBuffer set = formats::WriteShapeSet(source);
    EXPECT_LT(set.size(), 768u + 3 * 600);
    EXPECT_EQ(ShapeSetFrameWidth(set), 30);
    EXPECT_EQ(ShapeSetFrameHeight(set), 20);
    for (int frame = 0; frame < 20; ++frame) EXPECT_EQ(FrameOf(set, frame), source.Frames[frame]) << frame;
}

// clang-format off
const ByteBuffer HandMadeShapes = {
    2, 0,  8, 0, 0, 0,  24, 0, 0, 0,
    0, 0,  2,  3, 0,  2,  16, 0,  4, 0,  0x84, 7, 0, 4, 9, 0x80,
    3, 0,  1,  4, 0,  1,  30, 0,  4, 0,  0, 20, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  1, 2, 0, 2,
};
// clang-format on

ByteBuffer PixelsOfShape(Bytes shape, size_t scratchSize = 8) {
    ByteBuffer scratch(scratchSize);
    // Sized for at most 6 pixels, so a damaged header cannot ask for a huge buffer. The 0xEE
    // filling makes pixels that were not written stand out.
    ByteBuffer pixels(std::min(PackedShapeWidth(shape) * PackedShapeHeight(shape), 6), 0xEE);
    return UnpackPackedShape(shape, scratch, pixels) ? pixels : ByteBuffer();
}

TEST(PackedShape, MatchesBytesWorkedOutByHand) {
    const ByteBuffer first = {7, 0, 0, 0, 0, 9};
    const ByteBuffer second = {20, 30, 0, 0};
    EXPECT_EQ(PixelsOfShape(ShapeFromFile(HandMadeShapes, 0)), first);
    EXPECT_EQ(PixelsOfShape(ShapeFromFile(HandMadeShapes, 1)), second);
    EXPECT_EQ(formats::WritePackedShapeFile({{3, 2, first}, {4, 1, second, false, true}}), HandMadeShapes);
}

TEST(PackedShape, RefusesWhatIsMissingOrDamaged) {
    EXPECT_TRUE(ShapeFromFile(HandMadeShapes, 2).empty());
    EXPECT_TRUE(ShapeFromFile(HandMadeShapes, -1).empty());
    // With 3 bytes of scratch space the shape is refused; the 8 given by default are enough for
    // it.
    EXPECT_TRUE(PixelsOfShape(ShapeFromFile(HandMadeShapes, 0), 3).empty());
    ByteBuffer badIndex = HandMadeShapes;
    // A colour index out of range makes the whole shape fail, rather than giving some of its
    // pixels.
    badIndex[52] = 16;
    EXPECT_TRUE(PixelsOfShape(ShapeFromFile(badIndex, 1)).empty());
    ForEachDamaged(HandMadeShapes, [](Bytes file) {
        for (const int index : {0, 1, 2}) PixelsOfShape(ShapeFromFile(file, index));
    });
}

// clang-format off
const ByteBuffer HandMadeIcons = {
    2, 0,  2, 0,  2, 0,  0, 0,  46, 0, 0, 0,  32, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0,  44, 0, 0, 0,  40, 0, 0, 0,
    1, 2, 3, 4,  5, 0, 0, 6,
    0, 255, 1, 0,
    0, 1,
};
// clang-format on

TEST(IconSet, MatchesBytesWorkedOutByHand) {
    // The first and last icons look alike and share tile 0, and the empty one gets no tile, so
    // four icons need two stored tiles.
    EXPECT_EQ(formats::WriteIconSet({2, 2, {PixelsOf("1234"), {}, PixelsOf("5..6"), PixelsOf("1234")}}),
              HandMadeIcons);
    const Bytes map = IconSetMap(HandMadeIcons);
    EXPECT_EQ(ByteBuffer(map.begin(), map.end()), (ByteBuffer{0, NoIconTile, 1, 0}));
    EXPECT_TRUE(IconSetMap({}).empty());
}

// Positions count from the corner of the clip rectangle, (1, 1): icon 3 at x = -1 starts in column
// 0 and shows just its second column, 2 and 4. Transparency is decided after the remap, so with 1
// taken off, the pixel that was 1 becomes 0 and is not drawn. An icon without a tile and one past
// the end draw nothing.
TEST(IconSet, DrawsThroughItsMapInsideTheClipRectangle) {
    const struct {
        int icon, x, y;
        ByteBuffer remap;
        const char* picture;
    } cases[] = {{3, -1, 0, {}, "zzzz z2zz z4zz"}, {0, 1, 1, {}, "zzzz zzzz zz1z"},
                 {2, 0, 0, {}, "zzzz z5zz zz6z"},  {0, 0, 0, TableAdding(-1), "zzzz zz1z z23z"},
                 {1, 0, 0, {}, "zzzz zzzz zzzz"},  {4, 0, 0, {}, "zzzz zzzz zzzz"}};
    for (const auto& [icon, x, y, remap, picture] : cases) {
        const SketchedCanvas canvas("zzzz zzzz zzzz");
        DrawTileIcon(canvas, HandMadeIcons, icon, x, y, remap, {1, 1, 2, 9});
        EXPECT_EQ(SketchOf(canvas), picture) << icon;
    }
}

TEST(IconSet, NoticesAnotherSetAtTheSameAddressAndSurvivesDamage) {
    const SketchedCanvas canvas("zz zz");
    ByteBuffer set = HandMadeIcons;
    DrawTileIcon(canvas, set, 0, 0, 0, {}, canvas.Bounds());
    // The set is changed in place, so its address alone does not tell that it is another one. With
    // the old flags kept, the zeros of the second icon would be skipped and the picture would be
    // 52 36.
    set[24] = 40;  // the flags now say that no tile is see-through
    set[41] = 0;
    DrawTileIcon(canvas, set, 2, 0, 0, {}, canvas.Bounds());
    EXPECT_EQ(SketchOf(canvas), "5. .6");

    // The clip rectangle reaches beyond the canvas on purpose; drawing must stay inside the canvas
    // as well.
    ForEachDamaged(HandMadeIcons, [&](Bytes damaged) {
        for (int icon = -1; icon < 5; ++icon) DrawTileIcon(canvas, damaged, icon, 0, 0, {}, {-1, -1, 99, 99});
    });
}

// Two frames of 2 x 1 at (1, 0), and the loop delta.
// clang-format off
const ByteBuffer HandMadeAnim = {
    2, 0,  1, 0,  0, 0,  2, 0,  1, 0,  47, 0,  0, 0,
    30, 0, 0, 0,  40, 0, 0, 0,  48, 0, 0, 0,  56, 0, 0, 0,
    0x88, 0x80, 2, 0x80, 1, 2, 0x80, 0, 0, 0x80,
    0x86, 0x02, 4, 5, 0x80, 0, 0, 0x80,
    0x86, 0x02, 4, 5, 0x80, 0, 0, 0x80,
};
// clang-format on

// Frame k has colour k + 1 in column k.
formats::DeltaAnimSource MovingDot(bool loops) {
    formats::DeltaAnimSource source{
        .X = 1, .Y = 1, .Width = 5, .Height = 2, .Palette = ByteBuffer(768, 33), .Loops = loops};
    // The new frame starts as ten zeros. Pixels are numbered through both rows of five, so frame 7
    // has colour 8 in the third column of the second row.
    for (uint8_t frame = 0; frame < 10; ++frame) source.Frames.emplace_back(10)[frame] = frame + 1;
    return source;
}

TEST(DeltaAnim, MatchesBytesWorkedOutByHand) {
    EXPECT_EQ(
        formats::WriteDeltaAnim({.X = 1, .Width = 2, .Height = 1, .Frames = {{1, 2}, {5, 7}}, .Loops = true}),
        HandMadeAnim);

    const ServedFiles files{{"HAND.DLT", HandMadeAnim}};
    const DeltaAnimHandle animation = OpenFrameDeltaFile("HAND.DLT", {.DrawDirect = true});
    const SketchedCanvas canvas("zzzz");
    EXPECT_EQ(DeltaAnimFrameCount(animation), 2);
    EXPECT_FALSE(DrawDeltaAnimFrame(animation, canvas, 2));
    // The animation's own x of 1, the offset of 2 and the width of 2 make 5, one more than the
    // canvas has.
    EXPECT_FALSE(DrawDeltaAnimFrame(animation, canvas, 0, 2, 0)) << "reaches past the view";
    EXPECT_FALSE(DrawDeltaAnimFrame(nullptr, canvas, 0));
    // The first frame shown is number 1, so the animation must work its way through frame 0
    // itself. The refused calls before it have left no trace.
    EXPECT_TRUE(DrawDeltaAnimFrame(animation, canvas, 1));
    EXPECT_EQ(SketchOf(canvas), "z57z");
}

TEST(DeltaAnim, ShowsFramesInAnyOrderHoweverItIsStored) {
    ByteBuffer memory(4000, 0xEE);
    ByteBuffer palette(768);
    // The ways to store an animation differ in where the picture is built and how much memory they
    // may use. What they show has to be the same.
    const DeltaAnimOptions storages[] = {{},
                                         {.DrawDirect = true, .Palette = palette},
                                         {.DrawDirect = true, .AlwaysStream = true},
                                         {.SizeLimit = 1},
                                         {.Memory = memory},
                                         {.Memory = MutableBytes(memory).first(120)}};
    for (const bool loops : {false, true}) {
        const formats::DeltaAnimSource source = MovingDot(loops);
        const ServedFiles files{{"DOT.DLT", formats::WriteDeltaAnim(source)}};
        for (const DeltaAnimOptions& options : storages) {
            const DeltaAnimHandle animation = OpenFrameDeltaFile("DOT.DLT", options);
            ClearView(VideoPage, 35);
            // Repeats a frame, steps forward and back, and jumps both ways, which takes the
            // looping animation across its end.
            for (const int frame : {2, 2, 8, 9, 0, 5, 1, 9, 3}) {
                // Looping animations are drawn to a view and the others to the screen, so both
                // calls are used with every storage.
                ASSERT_TRUE(loops ? DrawDeltaAnimFrame(animation, VideoPage, frame, 3, 0)
                                  : DrawDeltaAnimFrameToScreen(animation, ScreenPage, frame, 3, 0));
                EXPECT_EQ(PixelsOf(SketchOf(MemoryView(VideoPage, 4, 1, 5, 2))), source.Frames[frame]);
            }
            // Frames use colours 0 to 10, so the background of 35 must survive everywhere outside
            // the 5 x 2 rectangle.
            EXPECT_EQ(std::count(VideoPage.Data().begin(), VideoPage.Data().end(), 35), 64000 - 10);
        }
        EXPECT_FALSE(OpenFrameDeltaFile("DOT.DLT", {.Memory = MutableBytes(memory).first(40)}));
    }
    EXPECT_EQ(palette, ByteBuffer(768, 33));
}

TEST(DeltaAnim, GoesTheShorterWayRoundTheLoop) {
    // With its loop delta emptied, an animation shows whether it went that way.
    ByteBuffer file = formats::WriteDeltaAnim(MovingDot(true));
    // Gives the end of the loop delta the same offset as its start. From frame 2 to 7 both ways
    // take five steps, and the direct one is chosen, so the picture is right. To 8 it is six
    // forward but four back. The way back does nothing between frames 0 and 9, so the 1 of frame 0
    // stays, and the step from 9 to 8 adds both their dots, 9 and a.
    std::copy_n(&file[14 + 4 * 10], 4, &file[14 + 4 * 11]);
    const ServedFiles files{{"DOT.DLT", file}};
    const struct {
        int to;
        const char* picture;
    } cases[] = {{7, "..... ..8.."}, {8, "1.... ...9a"}};
    for (const auto& [to, picture] : cases) {
        const DeltaAnimHandle animation = OpenFrameDeltaFile("DOT.DLT", {});
        const MemoryCanvas canvas(5, 2);
        // The offsets of -1 cancel the animation's own position of (1, 1), so the picture fills
        // the 5 x 2 canvas.
        DrawDeltaAnimFrame(animation, canvas, 2, -1, -1);
        DrawDeltaAnimFrame(animation, canvas, to, -1, -1);
        EXPECT_EQ(SketchOf(canvas), picture);
    }
}

// Frames differ by exclusive or: from 2 to 1 the difference is 3. A stored first frame replaces
// the canvas and ends as 1. One combined with the canvas gives 8 ^ 2 = 10 and then 10 ^ 3 = 9.
// Without a first frame the difference meets the 8 directly: 8 ^ 3 = 11, shown as b.
TEST(DeltaAnim, MayStartFromThePictureBeneath) {
    using Start = formats::DeltaAnimSource::Start;
    const struct {
        Start start;
        const char* picture;
    } cases[] = {{Start::Stored, "1."}, {Start::Xored, "98"}, {Start::Absent, "b8"}};
    for (const auto& [start, picture] : cases) {
        const ServedFiles files{
            {"A.DLT", formats::WriteDeltaAnim(
                          {.Width = 2, .Height = 1, .Frames = {{2, 0}, {1, 0}}, .FirstFrame = start})}};
        const SketchedCanvas canvas("88");
        DrawDeltaAnimFrame(OpenFrameDeltaFile("A.DLT", {.DrawDirect = true}), canvas, 1);
        EXPECT_EQ(SketchOf(canvas), picture);
    }
}

TEST(DeltaAnim, HoldsAWholeScreenOfNoise) {
    formats::DeltaAnimSource source{
        .Width = 320, .Height = 200, .Frames = {ByteBuffer(64000), ByteBuffer(64000)}};
    uint32_t noise = 1;
    for (ByteBuffer& frame : source.Frames) {
        // The first 9000 pixels stay 0 and the rest is noise, which hardly packs. The generator
        // runs on into the second frame, so nearly everything there differs from the first.
        for (uint8_t& pixel : MutableBytes(frame).subspan(9000))
            pixel = static_cast<uint8_t>((noise = noise * 1664525 + 1013904223) >> 24);
    }
    const ServedFiles files{{"A.DLT", formats::WriteDeltaAnim(source)}};
    ByteBuffer pixels(64000);
    DrawDeltaAnimFrame(OpenFrameDeltaFile("A.DLT", {.AlwaysStream = true}), MemoryCanvas(320, 200, pixels),
                       1);
    EXPECT_TRUE(pixels == source.Frames[1]);
}

TEST(DeltaAnim, DamagedFilesStayInsideTheViewAndGiveTheirHandlesBack) {
    const SketchedCanvas canvas("zzzzz zzzzz");
    ForEachDamaged(HandMadeAnim, [&](Bytes file) {
        const ServedFiles files{{"BAD.DLT", file}};
        for (const bool streams : {false, true}) {
            // The handle needs no check, since drawing with an empty one is refused, as tested
            // above.
            const DeltaAnimHandle animation =
                OpenFrameDeltaFile("BAD.DLT", {.DrawDirect = streams, .AlwaysStream = streams});
            for (const int frame : {1, 0})
                DrawDeltaAnimFrame(animation, MemoryView(canvas, 0, 0, 4, 1), frame);
        }
    });
    // The view covers the first four pixels, where damage may show; the fifth and the second row
    // must be untouched.
    EXPECT_EQ(SketchOf(canvas).substr(4), "z zzzzz");

    ByteBuffer huge = HandMadeAnim;
    // Makes the picture 8194 x 8193, about 67 million pixels, for a file that holds a few bytes of
    // them.
    huge[7] = huge[9] = 0x20;  // the high bytes of width and height
    const ServedFiles files{{"HAND.DLT", HandMadeAnim}, {"HUGE.DLT", huge}};
    // Opening a good file still works after the many damaged ones, so failed openings have not
    // used up the file handles.
    EXPECT_TRUE(OpenFrameDeltaFile("HAND.DLT", {}));
    EXPECT_FALSE(OpenFrameDeltaFile("HUGE.DLT", {}));
}

}  // namespace
