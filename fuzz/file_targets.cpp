// Archives, settings, and the files of pictures and sound.
#include "core/archive.h"
#include "core/archive_file.h"
#include "core/picture.h"
#include "core/profile.h"
#include "core/sound_card_settings.h"
#include "fuzz/fuzz_target.h"
#include "graphics/delta_anim.h"
#include "graphics/font.h"
#include "graphics/icon_set.h"
#include "graphics/language_text.h"
#include "graphics/mouse.h"
#include "graphics/packed_shape.h"
#include "graphics/palette.h"
#include "graphics/shape_blitter.h"
#include "graphics/shape_set.h"
#include "graphics/surface.h"
#include "media/digital_sound.h"
#include "media/movie/movie_handle.h"
#include "platform/machine.h"
#include "tests/support/memory_movie_file.h"
#include "tests/support/test_screen.h"
#include "tools/formats/archive_writer.h"
#include "tools/formats/delta_anim_writer.h"
#include "tools/formats/font_writer.h"
#include "tools/formats/icon_set_writer.h"
#include "tools/formats/language_text_writer.h"
#include "tools/formats/movie_writer.h"
#include "tools/formats/packed_shape_writer.h"
#include "tools/formats/picture_writer.h"
#include "tools/formats/sample_writer.h"
#include "tools/formats/shape_set_writer.h"

namespace {

using Seeds = FuzzTarget::Seeds;

// Frames, icons and movie pictures are all 16 by 16, so a pattern of the default 256 bytes fills
// exactly one.
constexpr int Side = 16;
// DrawShapes asks for frames 0 to 5, though its seeds hold four at most, so numbers past the end
// are tried as well.
constexpr int FramesTried = 6;

// Has runs, repeats and clear pixels, so that every kind of code is written.
ByteBuffer Pattern(int variant, int size = Side * Side) {
    // Bands of 24 pixels go clear, filled, filled. From pixel 128 the multiplier rises by one:
    // with variant 1, pixel 24 is 24 * 1 % 11 = 2 and pixel 128 is 128 * 2 % 11 = 3.
    ByteBuffer pixels;
    for (int i = 0; i < size; ++i)
        pixels.push_back(static_cast<uint8_t>(i / 24 % 3 ? i * (variant + i / 128) % 11 : 0));
    return pixels;
}

// The first two are equal, so a delta between them has nothing to change; the later ones differ.
std::vector<ByteBuffer> Patterns() {
    return {Pattern(1), Pattern(1), Pattern(2), Pattern(3)};
}

// Small and alone in its memory, so that the sanitizer sees a step over any edge.
const MemoryCanvas& Canvas() {
    static const MemoryCanvas canvas(40, 30);
    return canvas;
}

void IdleFor(int passes) {
    for (int pass = 0; pass < passes; ++pass) {
        ServiceSound();
        platform::Idle();
    }
}

Seeds ArchiveSeeds() {
    formats::ArchiveWriter inner;
    formats::ArchiveWriter outer;
    // The chain runs from left to right, so B.BIN is in the inner archive before Build packs it. A
    // failed Add aborts, as there would be no sound seed to start from.
    if (!inner.Add("B.BIN", Pattern(2, 20)) || !outer.Add("A.BIN", Pattern(1, 30)) ||
        !outer.Add("INNER.MIX", inner.Build())) {
        std::abort();
    }
    return {outer.Build()};
}

void ReadArchive(Bytes input) {
    WriteFuzzFile("OUTER.MIX", input);
    // INNER.MIX is not written to the folder; it has to be found inside the outer archive, which
    // must therefore be opened first. As locals they also close in the right order, the inner one
    // first.
    MixArchive outer("OUTER.MIX");
    const MixArchive inner("INNER.MIX");
    const auto readMembers = [] {
        for (const char* name : {"A.BIN", "B.BIN"}) {
            // The sums are dropped. Taking them reads the members' bytes, so that the sanitizer
            // can notice a span that reaches too far.
            if (FileExists(name)) RotateAddChecksum(ArchiveFile(name).ReadAll());
            RotateAddChecksum(CachedFileData(name));
        }
    };
    readMembers();

    // Caching an archive that is cut short ends the program, as it should.
    ByteReader header(input);
    // The two reads take six bytes, so Remaining counts what follows them. With 2 entries and a
    // data size of 50, the cache is loaded only if at least 2 * EntrySize + 50 bytes are left; the
    // members are then read again, this time with the cache in place.
    const size_t tableSize = header.U16() * MixArchive::EntrySize;
    const size_t dataSize = header.U32();
    if (tableSize + dataSize <= header.Remaining() && outer.LoadCache()) readMembers();
}

Seeds SettingsSeeds() {
    const Bytes text =
        BytesOf("[Sound]\r\nCard=1\r\nPort = 220\r\n; note\r\n\r\n[Intro]\r\nPlayIntro=Yes\r\n");
    return {{text.begin(), text.end()}};
}

void EditSettings(Bytes input) {
    SoundCardSettings card;
    ReadSoundCardSettings(TextOf(input), card);
    std::string text(TextOf(input));
    // The keys and values come from the untouched input while only the copy is edited, so the
    // edits cannot shift the list being walked.
    for (const std::string& key : ProfileKeys("Sound", TextOf(input))) {
        ProfilePutString("Intro", key, ProfileGetString("Sound", key, "none", TextOf(input), 9), text);
    }
    // The seed has no Options section, so this put meets a missing section, where the loop above
    // meets one that is there.
    ProfilePutInt("Options", "Volume", ProfileGetInt("Sound", "Card", 0, text), text);
    ProfileDeleteKey("Intro", "PlayIntro", text);
    ProfileClearSection("Sound", text);
}

ByteBuffer IffPicture(std::string_view form) {
    ByteWriter chunks;
    // The data sizes below, 20, 48 and 96, are even, so none needs the pad byte that IFF puts
    // after an odd chunk.
    const auto chunk = [&](std::string_view id, const ByteBuffer& data) {
        chunks.Append(BytesOf(id));
        chunks.BigU32(static_cast<uint32_t>(data.size()));
        chunks.Append(data);
    };
    chunks.Append(BytesOf(form));
    chunk("BMHD", {0, 16, 0, 4, 0, 0, 0, 0, 8, 0, 1, 0, 0, 0, 1, 1, 1, 64, 0, 200});
    chunk("CMAP", Pattern(1, 48));
    chunk("BODY", Pattern(2, 96));

    ByteWriter file;
    file.Append(BytesOf("FORM"));
    // The size covers the four letters of the form type and the three chunks with their eight-byte
    // headers: 4 + 28 + 56 + 104 = 192.
    file.BigU32(static_cast<uint32_t>(chunks.Size()));
    file.Append(chunks.Data());
    return file.Release();
}

Seeds PictureSeeds() {
    return {formats::PackPicture(Pattern(1), PaletteFile{}),
            formats::PackPicture(Pattern(2), {}, PictureMethod::Stored), IffPicture("ILBM"),
            IffPicture("PBM ")};
}

void LoadPicture(Bytes input) {
    WriteFuzzFile("PICTURE.CPS", input);
    PaletteFile palette;
    LoadIffPicture("PICTURE.CPS", BackPage.Data(), palette);
    // This load asks for no palette and has just 40 * 30 = 1200 bytes to fill, so pictures too
    // large for their target are met too.
    LoadIffPicture("PICTURE.CPS", Canvas().Data());
}

Seeds ShapeSeeds() {
    using enum ShapeFrameKind;
    // Both are static because the cursor set up here is still in use when DrawShapes runs, long
    // after this function has returned.
    static const TestScreen screen;
    static ByteBuffer scratch(1000);
    SetCursorScratch(scratch);
    ShowCursor();
    // The kinds pair with the patterns in order: frame 1 equals the key frame 0, frame 2 is a
    // change against frame 1, and frame 3 stands alone.
    return {formats::WriteShapeSet({Side, Side, Patterns(), {Key, AgainstKey, AgainstPrevious, Key}}),
            formats::WritePackedShapeFile(
                {{Side, Side, Pattern(1), true, true}, {Side, Side, Pattern(2), false}}),
            formats::WriteIconSet({Side, Side, Patterns()})};
}

// The input is taken as each of the three kinds of shape, and as its own colour tables.
void DrawShapes(Bytes input) {
    ByteBuffer pixels(2000);
    for (int frame = 0; frame < FramesTried; ++frame) {
        // Gives -10, -1, 8, 17, 26 and 35. On the canvas of 40 by 30 a seed's shape is cut at the
        // top left, lies wholly inside at 8, is cut at the bottom from 17 on, and at 35 misses the
        // canvas.
        const int place = frame * 9 - 10;
        // Zero means that no frame came out. Otherwise the blitter gets only the bytes unpacked,
        // not all 2000, so reading beyond them can be noticed.
        if (const size_t size = UnpackShapeFrame(input, frame, pixels)) {
            BlitShapeWithEffects({place, place, ShapeSetFrameWidth(input), ShapeSetFrameHeight(input)},
                                 Bytes(pixels).first(size), Canvas(),
                                 {ShapeDraw::Transparent, ShapeDraw::Translucent, ShapeDraw::Fade},
                                 {.TranslucencyTable = input, .FadeTable = input});
        }
        SetCursorShape(frame, frame, ShapeFromFile(input, frame));
        DrawTileIcon(Canvas(), input, frame, place, place, frame % 2 ? input : Bytes{}, Canvas().Bounds());
    }
}

Seeds FontSeeds() {
    // With 8 rows, an A 5 wide takes 40 pixels and a g 4 wide takes 32; the space has a width but
    // no pixels.
    return {formats::WriteFont({8, {{' ', {3, {}}}, {'A', {5, Pattern(1, 40)}}, {'g', {4, Pattern(2, 32)}}}}),
            formats::WriteLanguageText({"Ag", "%d of %-12s", "%5.2x%%%c"})};
}

// The input is taken both as the font and as the language file.
void PrintTexts(Bytes input) {
    SelectFont(input);
    for (int number = 0; number < 3; ++number) {
        // The format comes from the input, so its conversions need not match the number and name
        // given here. The fixed part adds both line breaks and a character that the seed font
        // lacks.
        const std::string text = "A g\rAgA\n\xFF" + FormatText(IndexedString(input, number), -number, "name");
        // The texts start at y = -3, 9 and 21 and are moved left by up to 8, so the first begins
        // above the canvas.
        PrintIntoBuffer(Canvas(), text, number * 15 - TextExtent(text) % 9, number * 12 - 3, 1, 2);
    }
    // The input's memory is gone after this call, so a font that lasts is selected in its place.
    static const ByteBuffer lastingFont = FontSeeds().front();
    SelectFont(lastingFont);
}

Seeds AnimationSeeds() {
    using Start = formats::DeltaAnimSource::Start;
    return {formats::WriteDeltaAnim({2, 3, Side, Side, Patterns(), ByteBuffer(PaletteFile{}.size()), true}),
            formats::WriteDeltaAnim({0, 0, Side, Side, Patterns(), {}, false, Start::Xored})};
}

void PlayAnimation(Bytes input) {
    WriteFuzzFile("SHOW.DLT", input);
    PaletteFile palette;
    for (const bool direct : {false, true}) {
        const DeltaAnimHandle animation = OpenFrameDeltaFile(
            "SHOW.DLT", {.DrawDirect = direct, .Palette = palette, .AlwaysStream = direct});
        // Steps on by one, jumps ahead, returns to the start and jumps again, because a delta
        // frame builds on the ones before it.
        for (const int frame : {0, 1, 3, 0, 2}) DrawDeltaAnimFrame(animation, Canvas(), frame);
    }
}

// A machine of its own for each input, so that the clock never runs far.
struct SoundingMachine : TestScreen {
    // The base is built first and destroyed last, so the sound starts on a working machine and
    // stops before that machine goes.
    SoundingMachine() { StartDigitalSound({.Card = 1}); }
    ~SoundingMachine() { StopDigitalSound(); }
};

Seeds SampleSeeds() {
    return {formats::WriteSample(Pattern(1), {.Bits = 8, .Sides = 2}, SampleCoding::Raw),
            formats::WriteSample(Pattern(2, 5000), {.Bits = 8}, SampleCoding::Delta),
            formats::WriteSample(Pattern(3, 5000), {.Bits = 16}, SampleCoding::Adpcm)};
}

void PlaySample(Bytes input) {
    WriteFuzzFile("TUNE.AUD", input);
    const SoundingMachine machine;
    StartSample(input);
    // The same bytes play from memory and from a file at once. The parity of the length picks the
    // last argument, so 5001 bytes pass 1 and 5000 pass 0.
    StreamAudioFile("TUNE.AUD", FullVolume, input.size() % 2);
    IdleFor(60);
}

Seeds MovieSeeds() {
    Seeds seeds;
    for (const SampleCoding coding : {SampleCoding::Raw, SampleCoding::Delta, SampleCoding::Adpcm}) {
        formats::MovieWriter movie(Side, Side, 30);
        movie.SetPalette(Pattern(1, 48));
        for (const ByteBuffer& frame : Patterns()) movie.AddFrame(frame);
        movie.SetSound(Pattern(2, 1200), {.Bits = coding == SampleCoding::Adpcm ? 16 : 8}, coding);
        seeds.push_back(movie.Build());
    }
    return seeds;
}

void PlayMovie(Bytes input) {
    const SoundingMachine machine;
    MovieConfig config{.RetracePolarity = 0, .SoundDriver = GetSoundDriverHandle(), .SoundCard = 1};
    config.Options.Set(MovieOption::ShareSound);
    // Turns true at frame 7, to end a movie whose header claims far more frames than the seeds'
    // four.
    config.OnFrame = [](Bytes, int frame) { return frame > FramesTried; };

    MovieHandle movie;
    // Must be set before Open, which reads through it. The file object gets its own copy of the
    // input.
    movie.SetIoCallback(std::make_unique<MemoryMovieFile>(ByteBuffer(input.begin(), input.end())));
    if (movie.Open("", config) == MovieResult::Ok) movie.Play();
}

// Constructing these constants enters them in the table of fuzz/main.cpp; the first argument is
// the name that FUZZ_TARGET takes.
const FuzzTarget Archives("archives", ArchiveSeeds, ReadArchive);
const FuzzTarget Settings("ini", SettingsSeeds, EditSettings);
const FuzzTarget Pictures("pictures", PictureSeeds, LoadPicture);
const FuzzTarget Shapes("shapes", ShapeSeeds, DrawShapes);
const FuzzTarget FontsAndTexts("fonts", FontSeeds, PrintTexts);
const FuzzTarget Animations("animations", AnimationSeeds, PlayAnimation);
const FuzzTarget Samples("samples", SampleSeeds, PlaySample);
const FuzzTarget Movies("movies", MovieSeeds, PlayMovie);

}  // namespace
