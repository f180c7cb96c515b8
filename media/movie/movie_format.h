// The layout of movie files (".KFM"): chunks that hold pictures made of blocks from a codebook, their
// palettes, and the sound. A chunk is a four-letter id, a big-endian size, and data padded to even length.
#pragma once

#include <string_view>

#include "core/bytes.h"
#include "core/enums.h"
#include "platform/sound.h"

constexpr uint32_t FourLetters(std::string_view letters) {
    uint32_t id = 0;
    for (const char letter : letters) id = id << 8 | static_cast<uint8_t>(letter);
    return id;
}

enum class MovieChunk : uint32_t {
    Form = FourLetters("FORM"),
    FormType = FourLetters("WKFM"),
    Header = FourLetters("KFHD"),
    FrameIndex = FourLetters("FINF"),

    Frame = FourLetters("KFFR"),
    KeyFrame = FourLetters("KFFK"),
    Codebook = FourLetters("CBF0"),
    PackedCodebook = FourLetters("CBFZ"),
    CodebookPart = FourLetters("CBP0"),
    PackedCodebookPart = FourLetters("CBPZ"),
    Palette = FourLetters("CPL0"),
    PackedPalette = FourLetters("CPLZ"),
    Pointers = FourLetters("VPT0"),
    PackedPointers = FourLetters("VPTZ"),
    OtherPackedPointers = FourLetters("VPTD"),
    PackedKeyPointers = FourLetters("VPTK"),

    RawSound = FourLetters("SND0"),
    DeltaSound = FourLetters("SND1"),
    AdpcmSound = FourLetters("SND2"),
    SecondRawSound = FourLetters("SNA0"),
    SecondDeltaSound = FourLetters("SNA1"),
    SecondAdpcmSound = FourLetters("SNA2"),
};

enum class MovieTrack : uint16_t { Main = 1, Second = 2 };

struct MovieHeader {
    static constexpr size_t Size = 42;

    int Version = 2;
    Flags<MovieTrack> Tracks;
    int FrameCount = 0;
    int Width = 0;
    int Height = 0;
    int BlockWidth = 0;
    int BlockHeight = 0;
    int FrameRate = 0;
    int CodebookGroup = 0;  // how many parts make a codebook
    int CodebookEntries = 0;
    platform::SoundFormat MainSound;
    platform::SoundFormat SecondSound;

    int BlocksAcross() const { return Width / BlockWidth; }
    int BlocksDown() const { return Height / BlockHeight; }
};

MovieHeader ReadMovieHeader(Bytes chunk);

// The only block size that is drawn.
constexpr int MovieBlockWidth = 4;
constexpr int MovieBlockHeight = 2;
constexpr size_t CodebookEntrySize = MovieBlockWidth * MovieBlockHeight;

// A frame's pointers are one low byte for each block, then one high byte for each. With this high
// byte the low one is a colour that fills the block; otherwise the two number a codebook entry.
constexpr uint8_t SolidBlockMark = 0x0F;

constexpr size_t MoviePaletteSize = 768;

// An entry of the frame index is half the frame's file offset, with this where playing may start.
constexpr uint32_t SeekPointFlag = 1 << 30;
