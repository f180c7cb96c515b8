/*
 * Times single steps through a movie that is made up in memory. Footage draws 64 frames block by
 * block and encodes them with MovieWriter, and the player reads the result through
 * MemoryMovieFile. The timed loop opens the movie again whenever a step gives anything but Ok.
 */
#include <random>

#include "bench/bench.h"
#include "graphics/surface.h"
#include "media/movie/movie_handle.h"
#include "tests/support/memory_movie_file.h"
#include "tools/formats/movie_writer.h"

namespace {

constexpr int FrameCount = 64;
constexpr int FramesPerScene = 8;
constexpr int BlocksPerScene = 2000;
constexpr int LongestPatch = 8;

// Like filmed footage: patches of flat colour between patches of texture, none of them where it was in
// the frame before, and new textures in every scene.
ByteBuffer Footage() {
    std::minstd_rand random;
    formats::MovieWriter writer(ScreenWidth, ScreenHeight, 15);
    ByteBuffer textures(BlocksPerScene * CodebookEntrySize);
    ByteBuffer pixels(ScreenWidth * ScreenHeight);
    for (int frame = 0; frame < FrameCount; ++frame) {
        // Frames 0, 8, 16 and so on start a scene, which makes eight scenes.
        if (frame % FramesPerScene == 0) std::ranges::generate(textures, [&] { return random() >> 8; });
        int patchLeft = 0;
        bool flat = false;
        std::array<uint8_t, CodebookEntrySize> colour{};
        for (int y = 0; y < ScreenHeight; y += MovieBlockHeight) {
            for (int x = 0; x < ScreenWidth; x += MovieBlockWidth) {
                // The test comes before the count falls, so a patch covers its first block and 0
                // to 7 more. It may run on from the end of one row of blocks into the next.
                if (patchLeft-- == 0) {
                    patchLeft = static_cast<int>(random() % LongestPatch);
                    flat = random() % 3 == 0;
                    colour.fill(static_cast<uint8_t>(random()));
                }
                // A flat patch repeats one colour, while a textured one picks a new texture for
                // each block.
                const uint8_t* block =
                    flat ? colour.data() : &textures[random() % BlocksPerScene * CodebookEntrySize];
                std::copy_n(block, MovieBlockWidth, &pixels[y * ScreenWidth + x]);
                std::copy_n(block + MovieBlockWidth, MovieBlockWidth, &pixels[(y + 1) * ScreenWidth + x]);
            }
        }
        writer.AddFrame(pixels);
    }
    return writer.Build();
}

void DecodeAndDrawFrame(benchmark::State& state) {
    MovieHandle movie;
    movie.SetIoCallback(std::make_unique<MemoryMovieFile>(Footage()));
    const MovieConfig unpaced = {.RetracePolarity = 0, .Options = MovieOption::SingleStep};
    for (auto _ : state) {
        // An iteration ends only with a step that gave Ok, so the cost of opening falls within the
        // timing.
        while (movie.Play(MoviePlay::OneStep) != MovieResult::Ok) {
            if (movie.Open("FOOTAGE.KFM", unpaced) != MovieResult::Ok)
                return state.SkipWithError("cannot open");
        }
        benchmark::ClobberMemory();
    }
}

const Goal MovieFrame("movie_frame", DecodeAndDrawFrame, 3.0);

}  // namespace
