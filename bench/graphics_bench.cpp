/*
 * Measures three kinds of drawing: opaque tiles, remapped shapes with see-through edges, and a
 * copy to the screen of a page that has not changed. The two covering benchmarks make their
 * pictures before the timed loop and hand CoverPage a lambda, which it calls once for each place
 * of the grid. The generators keep their default seed, so that each run draws the same noise.
 */
#include <random>

#include "bench/bench.h"
#include "graphics/icon_set.h"
#include "graphics/page_table.h"
#include "graphics/shape_blitter.h"
#include "tools/formats/icon_set_writer.h"

namespace {

constexpr int TileSize = 24;
constexpr int PictureCount = 16;

// Gives 1 to 255 and never 0, as random() % UINT8_MAX is at most 254.
ByteBuffer OpaqueNoise(size_t size, std::minstd_rand& random) {
    ByteBuffer pixels(size);
    for (uint8_t& pixel : pixels) pixel = static_cast<uint8_t>(1 + random() % UINT8_MAX);
    return pixels;
}

// A ragged blob on a transparent ground, as a unit is.
ByteBuffer Blob(std::minstd_rand& random) {
    ByteBuffer pixels = OpaqueNoise(TileSize * TileSize, random);
    for (int y = 0; y < TileSize; ++y) {
        const MutableBytes row = MutableBytes(pixels).subspan(y * TileSize, TileSize);
        // Each end loses 0 to 7 pixels, so at least 24 - 14 = 10 in the middle of a row stay
        // noise.
        std::fill_n(row.begin(), random() % (TileSize / 3), TransparentColour);
        std::fill_n(row.rbegin(), random() % (TileSize / 3), TransparentColour);
    }
    return pixels;
}

// The grid starts off the page, as it does when the map has been scrolled.
template <class Draw> void CoverPage(benchmark::State& state, Draw draw) {
    const MemoryView page(BackPage, ScreenPage.Bounds());
    for (auto _ : state) {
        int picture = 0;
        // Rows start at -5, 19, 43 and so on, so the first shows only 19 of its 24 lines and the
        // drawing has to clip.
        for (int y = -5; y < ScreenHeight; y += TileSize) {
            for (int x = -5; x < ScreenWidth; x += TileSize) draw(page, x, y, picture++ % PictureCount);
        }
        // Makes the compiler treat the page as read here, or it could drop drawing whose result
        // nobody uses.
        benchmark::ClobberMemory();
    }
}

void CoverPageWithTiles(benchmark::State& state) {
    std::minstd_rand random;
    formats::IconSetSource source;
    for (int i = 0; i < PictureCount; ++i) source.Icons.push_back(OpaqueNoise(TileSize * TileSize, random));
    const ByteBuffer set = formats::WriteIconSet(source);
    CoverPage(state, [&](const MemoryView& page, int x, int y, int icon) {
        DrawTileIcon(page, set, icon, x, y, {}, page.Bounds());
    });
}

void CoverPageWithShapes(benchmark::State& state) {
    std::minstd_rand random;
    std::vector<ByteBuffer> shapes;
    for (int i = 0; i < PictureCount; ++i) shapes.push_back(Blob(random));
    const ByteBuffer remap = OpaqueNoise(RemapTableSize, random);
    CoverPage(state, [&](const MemoryView& page, int x, int y, int shape) {
        BlitShapeWithEffects({x, y, TileSize, TileSize}, shapes[shape], page,
                             {ShapeDraw::Transparent, ShapeDraw::Fade}, {.FadeTable = remap});
    });
}

void PresentUnchangedPage(benchmark::State& state) {
    std::minstd_rand random;
    ByteBuffer shadow = OpaqueNoise(ScreenWidth * ScreenHeight, random);
    // Gives the back page the same pixels as the shadow, so that the two agree when timing starts.
    CopyLinearToView(ScreenPage.Bounds(), shadow, BackPage);
    for (auto _ : state) {
        CopyDifferencesToScreen(ScreenPage.Bounds(), BackPage, ScreenPage, shadow);
        benchmark::ClobberMemory();
    }
}

const Goal Tiles("page_of_tiles", CoverPageWithTiles, 1.0);
const Goal Shapes("page_of_remapped_shapes", CoverPageWithShapes, 3.0);
const Goal Unchanged("unchanged_page_to_screen", PresentUnchangedPage, 0.25);

}  // namespace
