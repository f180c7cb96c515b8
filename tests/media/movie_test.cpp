/*
 * Builds short movies in memory, plays them through a MovieHandle on the fixture's machine and
 * compares pictures, palettes, sound and timing with expected values. Film and ToneFilm use the
 * movie writer, while Assembled joins chunks by hand where a test must control the stream itself.
 * The fixture opens the bytes as an in-memory file, and its frame callback notes the time before
 * asking the test's onFrame whether to stop. Time is counted in ticks of 1/60 second, so a frame
 * at 15 a second lasts 4 ticks.
 */
#include <algorithm>
#include <random>

#include "media/movie/movie_handle.h"
#include "tests/media/sound_fixture.h"
#include "tests/support/memory_movie_file.h"
#include "tools/formats/codec_writers.h"
#include "tools/formats/movie_writer.h"

namespace {

using formats::WriteMovieChunk;
using testing::ElementsAre;

constexpr int FrameRate = 15;
// The division is exact, 1,470 samples, so sound measured in whole frames has no remainder that
// could drift.
constexpr int SamplesPerFrame = 22'050 / FrameRate;
// An 8-bit sample one step above the middle is heard as 255, as the second-track test shows, so
// 128 steps make 32,640.
constexpr int FullLevel = 255 * 128;

// A band of noise, which soon overflows one codebook, above a plain ground.
ByteBuffer PictureOf(int frame, int noisyRows = 40) {
    // Rows below the noise keep the frame number, so one pixel there tells which frame was drawn
    // last.
    ByteBuffer pixels(320 * 200, static_cast<uint8_t>(frame));
    // This generator turns a seed of 0 into 1, so without the + 1 frames 0 and 1 would share their
    // noise.
    std::minstd_rand noise(frame + 1);
    std::generate_n(pixels.begin(), 320 * noisyRows, [&] { return static_cast<uint8_t>(noise() >> 8); });
    return pixels;
}

// Every fifth frame has a new palette, all of its number.
ByteBuffer Film(int frames, Bytes sound = {}, platform::SoundFormat format = Mono16,
                SampleCoding coding = SampleCoding::Raw) {
    formats::MovieWriter writer(320, 200, FrameRate);
    for (int frame = 0; frame < frames; ++frame) {
        writer.SetPalette(ByteBuffer(768, static_cast<uint8_t>(frame / 5 * 5)));
        writer.AddFrame(PictureOf(frame));
    }
    // Empty sound leaves the film without a track, which is how the silent films are made.
    if (!sound.empty()) writer.SetSound(sound, format, coding);
    return writer.Build();
}

ByteBuffer ToneFilm(int frames, int framesOfSound) {
    return Film(frames, formats::PlainSound(Tone(framesOfSound * SamplesPerFrame), 16));
}

ByteBuffer Joined(std::initializer_list<ByteBuffer> parts) {
    ByteWriter out;
    for (const ByteBuffer& part : parts) out.Append(part);
    return out.Release();
}

// Two blocks side by side.
constexpr MovieHeader Tiny = {.FrameCount = 1,
                              .Width = 8,
                              .Height = 2,
                              .BlockWidth = 4,
                              .BlockHeight = 2,
                              .FrameRate = FrameRate,
                              .CodebookGroup = 2,
                              .CodebookEntries = 2};

// The caller's chunks follow a fixed start: the form type at offset 8, the header chunk at 12 with
// its size ending at 19, and CAP0 at 62 with its size from 66. RefusesWhatItCannotPlay damages
// bytes at such offsets, so a chunk added or moved here would shift its targets.
ByteBuffer Assembled(const MovieHeader& header, std::initializer_list<ByteBuffer> chunks) {
    return WriteMovieChunk(MovieChunk::Form,
                           Joined({{'W', 'K', 'F', 'M'},
                                   formats::WriteMovieHeader(header),
                                   WriteMovieChunk(MovieChunk{FourLetters("CAP0")}, ByteBuffer(3)),
                                   WriteMovieChunk(MovieChunk::FrameIndex, {}),
                                   Joined(chunks)}));
}

// Changes one field and keeps the rest of Tiny, so a refusal can be put down to that field alone.
MovieHeader TinyWith(int MovieHeader::*field, int value) {
    MovieHeader header = Tiny;
    header.*field = value;
    return header;
}

// The low bytes of both blocks come first, then the high bytes. Block 0 gets 0x0000, the first
// codebook entry; block 1 gets 0x0F20, where 0x0F means a block filled with colour 32 rather than
// an entry. Each such chunk completes one frame.
const ByteBuffer FirstEntryAndColour32 = WriteMovieChunk(MovieChunk::Pointers, ByteBuffer{0, 32, 0, 0x0F});

// Wraps one handle and its configuration, which tests change before Play or Open; changes stay in
// force for later films of the same test.
class Movie : public SoundFixture {
protected:
    Movie() {
        platform::SetStandardMode(platform::LinearMode);
        config.RetracePolarity = 0;
        // onFrame is looked up at each call, so a test can set it after construction. While it is
        // unset the result is false and the film plays on.
        config.OnFrame = [this](Bytes, int frame) {
            times.push_back(Ticks());
            return onFrame && onFrame(frame);
        };
    }

    // Leaves start alone, so a test that steps through a film without Play must set start itself
    // before it reads Ticks.
    MovieResult Open(ByteBuffer bytes) {
        times.clear();
        movie.SetIoCallback(std::make_unique<MemoryMovieFile>(std::move(bytes)));
        return movie.Open("FILM.KFM", config);
    }

    // Gives the ticks that it took.
    double Play(ByteBuffer bytes) {
        EXPECT_EQ(Open(std::move(bytes)), MovieResult::Ok);
        // Dropping what was heard and starting the clock only now keeps the opening out of both
        // measurements.
        heard.Forget();
        start = platform::Now();
        // A film stopped by onFrame also reports Ended, so this check holds for those tests too.
        EXPECT_EQ(movie.Play(), MovieResult::Ended);
        return Ticks();
    }

    double Ticks() const { return std::chrono::duration<double>(platform::Now() - start).count() * 60; }
    // Relies on the linear mode set in the constructor, with 320 bytes to a row.
    static int PixelAt(int x, int y) { return platform::VideoWindow()[y * 320 + x]; }

    MovieConfig config;
    MovieHandle movie;
    std::function<bool(int frame)> onFrame;
    std::vector<double> times;
    platform::Duration start{};
};

// Chunk sizes are big-endian and leave out the tag, the size itself and the pad byte after odd
// data: the form holds 4 + 50 + 12 + 10 + 48 = 124. The 37 in FINF is half of 74, the offset where
// SND0 starts. The second block is plain 9, so it takes no codebook entry and is written as 9 with
// 0x0F.
TEST(MovieWriter, WritesTheBytesWorkedOutByHand) {
    formats::MovieWriter writer(8, 2, 15);
    writer.SetPalette(ByteBuffer{1, 2, 3});
    writer.AddFrame(ByteBuffer{1, 2, 3, 4, 9, 9, 9, 9, 5, 6, 7, 8, 9, 9, 9, 9});
    writer.SetSound(ByteBuffer{0x70, 0x90}, Mono8, SampleCoding::Raw);
    // clang-format off
    EXPECT_EQ(writer.Build(), Joined({
        {'F', 'O', 'R', 'M', 0, 0, 0, 124, 'W', 'K', 'F', 'M'},
        {'K', 'F', 'H', 'D', 0, 0, 0, 42, 2, 0, 1, 0, 1, 0, 8, 0, 2, 0, 4, 2, 15, 1, 0, 0, 1, 0},
        ByteBuffer(6), {0x22, 0x56, 1, 8}, ByteBuffer(14),
        {'F', 'I', 'N', 'F', 0, 0, 0, 4, 37, 0, 0, 0x40},
        {'S', 'N', 'D', '0', 0, 0, 0, 2, 0x70, 0x90},
        {'K', 'F', 'F', 'K', 0, 0, 0, 40},
        {'C', 'B', 'F', '0', 0, 0, 0, 8, 1, 2, 3, 4, 5, 6, 7, 8},
        {'C', 'P', 'L', '0', 0, 0, 0, 3, 1, 2, 3, 0},
        {'V', 'P', 'T', '0', 0, 0, 0, 4, 0, 9, 0, 0x0F}}));
    // clang-format on
}

// None of the three blocks is of one colour, so they take entries 0, 1 and 2 from left to right,
// followed by three zero high bytes. A palette of 768 zeros shrinks and is stored packed, unlike
// the 3-byte one above.
TEST(MovieWriter, NumbersEntriesInTheOrderOfTheBlocksAndPacksAPaletteThatShrinks) {
    formats::MovieWriter writer(12, 2, 15);
    writer.SetPalette(ByteBuffer(768));
    writer.AddFrame(ByteBuffer{1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 1, 1, 1, 1, 1, 5, 6, 7, 8, 9, 9, 9, 2});
    const ByteBuffer movie = writer.Build();
    const auto holds = [&](const ByteBuffer& chunk) {
        // Not std::ranges::search: Clang 14 cannot compile its subrange from the GCC 12 library.
        return std::search(movie.begin(), movie.end(), chunk.begin(), chunk.end()) != movie.end();
    };
    EXPECT_TRUE(holds(WriteMovieChunk(MovieChunk::Pointers, ByteBuffer{0, 1, 2, 0, 0, 0})));
    EXPECT_TRUE(holds(WriteMovieChunk(MovieChunk::PackedPalette, formats::LzPack(ByteBuffer(768)))));
}

TEST_F(Movie, ShowsEveryFrameOnTimeWithItsSoundAndEndsByItself) {
    constexpr int Frames = 40;
    onFrame = [](int frame) {
        EXPECT_TRUE(platform::ShownPicture().Pixels == PictureOf(frame)) << frame;
        EXPECT_EQ(platform::DisplayColours().back(), frame / 5 * 5);
        return false;
    };
    // Raw sound must come back exactly. The 256 allowed for 8-bit sound is one of its steps on the
    // 16-bit scale, and ADPCM is lossy by nature.
    const struct {
        platform::SoundFormat format;
        SampleCoding coding;
        int blockSize, tolerance;
    } cases[] = {{Mono16, SampleCoding::Raw, 2048, 0},
                 {Mono8, SampleCoding::Delta, 8192, 256},
                 {Mono16, SampleCoding::Adpcm, 8192, 200}};
    for (const auto& each : cases) {
        config.SoundBlockSize = each.blockSize;
        // Both switches are written in each round because config outlives it; they are on for the
        // delta round alone.
        config.Drawing.Set(MovieDrawFlag::Buffered, each.coding == SampleCoding::Delta);
        config.Options.Set(MovieOption::SlowPalette, each.coding == SampleCoding::Delta);
        Play(Film(Frames, formats::PlainSound(Tone(Frames * SamplesPerFrame), each.format.Bits), each.format,
                  each.coding));

        // Must stop the test on a mismatch, since the loop below indexes times by frame.
        ASSERT_EQ(times.size(), size_t{Frames});
        for (int frame = 0; frame < Frames; ++frame) EXPECT_NEAR(times[frame], frame * 4, 2);
        const std::vector<int> sound = heard.Sounding();
        // The film ends once its last frame is due, so that frame's sound may be missing: 39 *
        // 1,470 = 57,330 samples are enough.
        EXPECT_GE(std::ssize(sound), (Frames - 1) * SamplesPerFrame);
        EXPECT_TRUE(IsTone(sound, sound.size(), FullLevel, each.tolerance));
    }
}

// The last of 30 frames is due after 29 * 4 = 116 ticks, wherever the track ends. With digital
// sound stopped beforehand, the handle drops the Sound option and keeps the same time.
TEST_F(Movie, KeepsTimeWhenTheSoundEndsFirstOrThereIsNone) {
    config.SoundBlockSize = 8192;
    for (const int framesOfSound : {0, 1, 12, 27}) {
        EXPECT_NEAR(Play(ToneFilm(30, framesOfSound)), 29 * 4, 2) << framesOfSound;
        EXPECT_TRUE(IsTone(heard.Sounding(), framesOfSound * SamplesPerFrame, FullLevel, 0));
    }
    StopDigitalSound();
    EXPECT_NEAR(Play(ToneFilm(30, 30)), 29 * 4, 2);
    EXPECT_FALSE(movie.Config().Options.Has(MovieOption::Sound));
}

// 8,192 bytes hold fewer than three frames of sound at 2,940 bytes each. All 29,400 samples must
// still come out unaltered; the ten silent frames at the end leave time for that.
TEST_F(Movie, ASoundRingSmallerThanAChunkOnlyMakesTheLoaderWait) {
    config.SoundRingSize = 8192;
    Play(ToneFilm(30, 20));
    EXPECT_TRUE(IsTone(heard.Sounding(), 20 * SamplesPerFrame, FullLevel, 0));
}

// Doubling the film's 15 frames a second doubles the sound rate to 44,100, and 31 frames have 30
// gaps of 2 ticks, 60 in all.
TEST_F(Movie, AnotherFrameRateScalesTheSound) {
    config.FrameRate = config.DrawRate = 30;
    EXPECT_NEAR(Play(ToneFilm(31, 31)), 60, 2);
    EXPECT_EQ(movie.Config().SoundRate, 44'100);
}

TEST_F(Movie, StopsWithItsSoundWhenTheCallerSaysSo) {
    // Frames count from 0, so stopping at 7 means eight calls.
    onFrame = [](int frame) { return frame == 7; };
    Play(ToneFilm(30, 30));
    EXPECT_EQ(times.size(), 8u);
    heard.Forget();
    machine.RunTicks(10);
    EXPECT_TRUE(heard.Sounding().empty());
}

TEST_F(Movie, ClosingInMidPlayStopsTheSound) {
    ASSERT_EQ(Open(ToneFilm(12, 12)), MovieResult::Ok);
    while (times.size() < 3) movie.Play(MoviePlay::OneStep);
    // Sound must have been playing before the close, or the silence checked below would prove
    // nothing.
    ASSERT_FALSE(heard.Sounding().empty());
    movie.Close();
    heard.Forget();
    machine.RunTicks(10);
    EXPECT_TRUE(heard.Sounding().empty());
}

// From inside the callback of the playing film, a second handle is opened and closed on even
// frames and refused 20 zero bytes on odd ones. The tick that times the silent film must outlast
// both, so that its sixth frame is still due after 5 * 4 = 20 ticks.
TEST_F(Movie, ASilentMovieKeepsItsTickWhenAnotherIsClosedOrRefused) {
    const ByteBuffer film = Film(6);
    MovieHandle other;
    onFrame = [&](int frame) {
        const ByteBuffer bytes = frame % 2 == 0 ? film : ByteBuffer(20);
        other.SetIoCallback(std::make_unique<MemoryMovieFile>(bytes));
        EXPECT_EQ(other.Open("OTHER.KFM", config) == MovieResult::Ok, frame % 2 == 0);
        other.Close();
        return false;
    };
    EXPECT_NEAR(Play(film), 5 * 4, 2);
}

TEST_F(Movie, APauseStopsSoundAndClockAndClosingAnotherMovieStopsNeither) {
    MovieHandle other;
    other.SetIoCallback(std::make_unique<MemoryMovieFile>(ToneFilm(8, 8)));
    ASSERT_EQ(other.Open("OTHER.KFM"), MovieResult::Ok);
    ASSERT_EQ(Open(ToneFilm(30, 20)), MovieResult::Ok);
    start = platform::Now();
    while (times.size() < 5) movie.Play(MoviePlay::OneStep);
    other.Close();
    while (times.size() < 10) movie.Play(MoviePlay::OneStep);

    EXPECT_EQ(movie.Play(MoviePlay::Pause), MovieResult::Paused);
    machine.RunTicks(100);
    movie.Play();
    // 116 ticks of film plus the 100 spent paused.
    EXPECT_NEAR(Ticks(), 29 * 4 + 100, 2);
    // The pause is recorded as zeros; once they are gone, the sound before and after it must join
    // into one unbroken tone.
    std::erase(heard.Left, 0);
    EXPECT_TRUE(IsTone(heard.Left, 20 * SamplesPerFrame, FullLevel, 0));
}

// Each drawn frame costs 30 ticks, the time of 7.5 frames, so the film is soon late. Even so, no
// more than two frames in a row are dropped, and the last one is drawn. Frame 6 must show palette
// 5, which arrived with the dropped frame 5.
TEST_F(Movie, LateFramesAreDroppedWithinLimitsButTheirPalettesCount) {
    std::vector<int> shown;
    onFrame = [&](int frame) {
        // The callback can also come for a frame that was not drawn; the bottom-left pixel then
        // still has an older number.
        if (PixelAt(0, 199) != frame) return false;
        shown.push_back(frame);
        EXPECT_EQ(platform::DisplayColours().back(), frame / 5 * 5);
        machine.RunTicks(30);
        return false;
    };
    Play(Film(12));
    EXPECT_THAT(shown, ElementsAre(0, 3, 6, 9, 11));

    config.Drawing = MovieDrawFlag::NeverDrop;
    Play(Film(12));
    EXPECT_EQ(movie.Counts().Drawn, 12);
}

// Undisturbed, 45 frames end after 44 * 4 = 176 ticks. Holding up frame 2 for 200 ticks lets the
// sound use up what was loaded. Repeated sound must not advance the film's clock, so playing takes
// over 300 ticks and no frame's call is lost.
TEST_F(Movie, WhenLoadingFallsBehindTheSoundRepeatsAndTheClockWaits) {
    onFrame = [&](int frame) {
        if (frame == 2) machine.RunTicks(200);
        return false;
    };
    EXPECT_GT(Play(ToneFilm(45, 45)), 300);
    EXPECT_GT(movie.Counts().SoundUnderruns, 30);
    EXPECT_EQ(times.size(), 45u);
}

TEST_F(Movie, ACodebookInPartsServesOnlyAfterItsLastPart) {
    const ByteBuffer packed = formats::LzPack(ByteBuffer(8, 3));
    std::vector<int> colours;
    onFrame = [&](int) {
        // The 8 by 2 movie is centred, so its corner is at (320 - 8) / 2 = 156 and (200 - 2) / 2 =
        // 99.
        colours.push_back(PixelAt(156, 99));
        return false;
    };
    Play(Assembled(
        TinyWith(&MovieHeader::FrameCount, 6),
        {WriteMovieChunk(MovieChunk::Codebook, ByteBuffer(8, 1)),
         WriteMovieChunk(MovieChunk::CodebookPart, ByteBuffer(3, 2)), FirstEntryAndColour32,
         WriteMovieChunk(MovieChunk::CodebookPart, ByteBuffer(5, 2)), FirstEntryAndColour32,
         WriteMovieChunk(MovieChunk::PackedCodebookPart, Bytes(packed).first(1)), FirstEntryAndColour32,
         WriteMovieChunk(MovieChunk::PackedCodebookPart, Bytes(packed).subspan(1)), FirstEntryAndColour32,
         WriteMovieChunk(MovieChunk::PackedPalette, formats::LzPack(ByteBuffer(1000, 7))),
         FirstEntryAndColour32, WriteMovieChunk(MovieChunk::Pointers, ByteBuffer{0xFF, 32, 0x0E, 0x0F})}));
    // The parts of 3 and 5 bytes fill the 8-byte codebook during frame 1, yet colour 2 appears
    // from frame 2. The packed one, split after its first byte, is complete in frame 3 and seen in
    // frame 4. The last frame asks for entry 0x0EFF, far beyond the codebook, and gets colour 0.
    EXPECT_THAT(colours, ElementsAre(1, 1, 2, 2, 3, 0));
    EXPECT_EQ(PixelAt(163, 100), 32);
    EXPECT_EQ(platform::DisplayColours().back(), 7);
}

// X and Y are measured from the chosen corner. For the 8 by 2 movie in a 20 by 10 buffer, the
// bottom gives row 10 - 2 - 2 = 6 and the right gives column 20 - 8 - 1 = 11.
TEST_F(Movie, IsPlacedFromAnyCornerOfTheCallersBuffer) {
    const struct {
        MoviePlacement placement;
        int offset;
    } cases[] = {{MoviePlacement::TopLeft, 2 * 20 + 1},
                 {MoviePlacement::BottomLeft, 6 * 20 + 1},
                 {MoviePlacement::BottomRight, 6 * 20 + 11}};
    for (const auto& each : cases) {
        ByteBuffer buffer(20 * 10);
        // Replaces the whole configuration, the frame callback included, so times stays empty
        // here.
        config = {.VideoMode = 0,
                  .DrawBuffer = buffer,
                  .BufferWidth = 20,
                  .BufferHeight = 10,
                  .X = 1,
                  .Y = 2,
                  .Placement = each.placement};
        Play(Assembled(Tiny, {FirstEntryAndColour32}));
        // Colour 32 fills the second block, which begins 4 pixels right of the movie's corner.
        EXPECT_EQ(std::ranges::find(buffer, 32) - buffer.begin(), each.offset + 4);
    }
}

TEST_F(Movie, PlaysTheSecondTrackOnRequest) {
    MovieHeader header = TinyWith(&MovieHeader::FrameCount, 2);
    header.Tracks = {MovieTrack::Main, MovieTrack::Second};
    config.Options.Set(MovieOption::SecondTrack);
    Play(Assembled(header, {WriteMovieChunk(MovieChunk::RawSound, ByteBuffer(4, 0xFF)),
                            WriteMovieChunk(MovieChunk::SecondDeltaSound, ByteBuffer{2, 0, 2, 0, 0x81, 0x82}),
                            FirstEntryAndColour32, FirstEntryAndColour32}));
    // The second track's two sizes are equal, so its bytes are plain samples: 0x81 and 0x82 lie 1
    // and 2 steps above the middle, 255 and 510. The 0xFF bytes of the main track must not be
    // heard.
    EXPECT_THAT(heard.Sounding(), ElementsAre(255, 510));
}

// Open itself must report each fault, even those in frame data, because it already reads the first
// chunks.
TEST_F(Movie, RefusesWhatItCannotPlay) {
    const ByteBuffer good = Assembled(Tiny, {FirstEntryAndColour32});
    const auto changed = [&](size_t offset, uint8_t value) {
        ByteBuffer bytes = good;
        bytes[offset] = value;
        return bytes;
    };
    // Tiny's codebook has 2 entries of 8 bytes, so two parts of 200 bytes go far beyond its 16.
    const ByteBuffer part = WriteMovieChunk(MovieChunk::PackedCodebookPart, ByteBuffer(200));
    MovieHeader oddSound = Tiny;
    oddSound.Tracks = MovieTrack::Main;
    oddSound.MainSound.Sides = 0;
    const struct {
        const char* what;
        ByteBuffer bytes;
        MovieResult result;
    } cases[] = {
        {"no file", {}, MovieResult::CannotOpen},
        {"cut off", {&good[0], &good[30]}, MovieResult::ReadFailed},
        {"not a form", changed(0, 'X'), MovieResult::NotAMovie},
        {"size 0", changed(7, 0), MovieResult::NotAMovie},
        {"another type", changed(8, 'X'), MovieResult::NotAMovie},
        {"no header", changed(12, 'X'), MovieResult::NotAMovie},
        {"header size", changed(19, 44), MovieResult::NotAMovie},
        {"captions beyond the end", changed(66, 0x80), MovieResult::SeekFailed},
        {"block size", Assembled(TinyWith(&MovieHeader::BlockWidth, 0), {}), MovieResult::NotAMovie},
        {"frame rate", Assembled(TinyWith(&MovieHeader::FrameRate, 0), {}), MovieResult::NotAMovie},
        {"too wide", Assembled(TinyWith(&MovieHeader::Width, 324), {}), MovieResult::NotAMovie},
        {"sound format", Assembled(oddSound, {}), MovieResult::SoundFailed},
        {"oversized chunk", Assembled(Tiny, {WriteMovieChunk(MovieChunk::Pointers, ByteBuffer(2000))}),
         MovieResult::ReadFailed},
        {"codebook parts beyond their area", Assembled(Tiny, {part, part, FirstEntryAndColour32}),
         MovieResult::ReadFailed},
    };
    // One handle takes all the cases in turn, so a refusal must also leave it ready for the next
    // Open.
    for (const auto& each : cases) {
        EXPECT_EQ(Open(each.bytes), each.result) << each.what;
        EXPECT_FALSE(movie.IsOpen());
    }

    // The ring has to hold at least one whole block; one byte less is refused.
    config.SoundRingSize = config.SoundBlockSize - 1;
    EXPECT_EQ(Open(ToneFilm(1, 1)), MovieResult::SoundFailed);
}

TEST_F(Movie, ShowsWhatItHasWhenCutOffAndSurvivesAnyDamage) {
    ByteBuffer cutOff = ToneFilm(20, 20);
    cutOff.resize(cutOff.size() - 10);
    Play(cutOff);
    EXPECT_EQ(times.size(), 19u);

    // Kept tiny because it is opened once for each of its bytes. Its 150 samples at 1,000 a second
    // last 0.15 seconds, as do 9 frames at 60.
    formats::MovieWriter writer(8, 4, 60);
    for (int frame = 0; frame < 9; ++frame) writer.AddFrame(Bytes(PictureOf(frame)).first(32));
    writer.SetSound(formats::PlainSound(Tone(150), 8), {1000, 8, 1}, SampleCoding::Delta);
    const ByteBuffer good = writer.Build();
    for (size_t offset = 0; offset < good.size(); ++offset) {
        ByteBuffer damaged = good;
        // Flips all bits at odd offsets and a single bit at even ones, for both gross and slight
        // damage.
        damaged[offset] ^= offset % 2 ? 0xFF : 0x04;
        // Refusing a damaged film is a valid outcome; one that opens has to reach its end.
        if (Open(damaged) != MovieResult::Ok) continue;
        EXPECT_EQ(movie.Play(), MovieResult::Ended);
    }
}

TEST_F(Movie, APictureTooRichForOneCodebookComesBackAlike) {
    ByteBuffer greys(768);
    // Colour c becomes the grey c / 4, as 3 * c / 12, so neighbouring colour numbers look alike
    // and may stand in for each other.
    for (size_t i = 0; i < greys.size(); ++i) greys[i] = static_cast<uint8_t>(i / 12);
    ByteBuffer picture = PictureOf(0, 200);
    // Row number plus noise of 0-7 makes far more distinct blocks than a codebook holds. The
    // writer must merge similar ones, hence the 16 colour numbers, or 4 grey levels, allowed
    // below.
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = static_cast<uint8_t>(i / 320 + picture[i] % 8);

    formats::MovieWriter writer(320, 200, FrameRate);
    writer.SetPalette(greys);
    writer.AddFrame(picture);
    Play(writer.Build());
    EXPECT_TRUE(std::ranges::equal(platform::ShownPicture().Pixels, picture,
                                   [](int shown, int written) { return std::abs(shown - written) <= 16; }));
}

}  // namespace
