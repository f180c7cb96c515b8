/*
 * Checks the delta and ADPCM decoders against hand-worked bytes, then the sample writer, then the
 * decoder that walks a whole sample chunk by chunk. Decoded joins the pieces that SampleDecoder
 * hands out, so tests can vary the piece size or append damaged chunks and compare the complete
 * sound.
 */
#include "media/sample_decoder.h"
#include "tests/media/sound_fixture.h"

namespace {

using testing::ElementsAre;

// The sample must start with a readable header, as the result is used unchecked. Pieces are added
// until the decoder returns 0, each with just the bytes it reported.
ByteBuffer Decoded(Bytes sample, size_t pieceSize = 4096) {
    SampleDecoder decoder(*ReadSampleHeader(sample), sample.subspan(SampleHeader::Size));
    ByteBuffer sound;
    ByteBuffer piece(pieceSize);
    while (const size_t size = decoder.DecodeAudioChunks(piece))
        sound.insert(sound.end(), &piece[0], &piece[0] + size);
    return sound;
}

// Decoding starts at 0x80, and packed steps are read from the low bits up: 0b11100100 holds 0, 1,
// 2, 3, meaning -2, -1, 0 and +1. Packed steps stop at 0 and 255, but a single step wraps: 254 + 3
// gives 1.
TEST(DeltaCode, DecodesEachOperation) {
    const struct {
        const char* what;
        ByteBuffer source, sound;
    } cases[] = {
        {"two-bit steps", {0x00, 0b11'10'01'00}, {0x7E, 0x7D, 0x7D, 0x7E}},
        {"four-bit steps", {0x40, 0xF0}, {0x77, 0x7F}},
        {"single steps", {0xAF, 0xB0}, {0x8F, 0x7F}},
        {"literals, then a repeat", {0x81, 5, 9, 0xC1}, {5, 9, 9, 9}},
        {"steps stop at the ends",
         {0x80, 1, 0x00, 0x00, 0x80, 254, 0x40, 0xFF},
         {1, 0, 0, 0, 0, 254, 255, 255}},
        {"a single step wraps", {0x80, 254, 0xA3}, {254, 1}},
        {"a run longer than the room", {0xFF}, {0x80, 0x80}},
        {"a source that runs out", {0x3F}, ByteBuffer(64, 0x80)},
    };
    for (const auto& each : cases) {
        ByteBuffer sound(each.sound.size());
        EXPECT_EQ(DecodeDeltaBlock(each.source, sound), each.source.size()) << each.what;
        EXPECT_EQ(sound, each.sound) << each.what;
    }
}

// For the first code, 7 at step 7, mono samples compute 15 * 7 / 8 = 13, while the others add the
// truncated parts 7 + 3 + 1 = 11. In stereo each byte holds two samples of one side.
TEST(Adpcm, RoundsMonoSamplesDifferentlyFromMoviesAndStereo) {
    const struct {
        AdpcmState state;
        ByteBuffer source, sound;
    } cases[] = {
        {SampleAdpcmState(Mono16), {0x97}, {13, 0, 7, 0}},
        {MovieAdpcmState(Mono16), {0x97}, {11, 0, 5, 0}},
        {SampleAdpcmState(Stereo16), {0x97, 0x0C}, {11, 0, 0xF9, 0xFF, 5, 0, 0xFA, 0xFF}},
        {SampleAdpcmState(Mono8), {0x7F}, {0x7F, 0x80}},
        {SampleAdpcmState(Mono16), {}, {0, 0}},
    };
    // Copied, not referenced, because decoding changes the state and the table is const.
    for (auto each : cases) {
        ByteBuffer sound(each.sound.size());
        DecodeAdpcmBlock(each.state, each.source, sound);
        EXPECT_EQ(sound, each.sound);
    }
}

TEST(SampleWriter, WritesTheBytesWorkedOutByHand) {
    EXPECT_THAT(formats::WriteSample(ByteBuffer{1, 2, 3, 4}, Stereo16, SampleCoding::Raw),
                ElementsAre(0x22, 0x56, 4, 0, 0, 0, 4, 0, 0, 0, 3, 0, 1, 2, 3, 4));
    // Nine equal bytes pack into three: 0x80 introduces the literal 0x42 and 0xC7 repeats it eight
    // times. With 8 bytes of chunk header that makes 11.
    EXPECT_THAT(formats::WriteSample(ByteBuffer(9, 0x42), Mono8, SampleCoding::Delta),
                ElementsAre(0x22, 0x56, 11, 0, 0, 0, 9, 0, 0, 0, 0, 1, 3, 0, 9, 0, 0xAF, 0xDE, 0, 0, 0x80,
                            0x42, 0xC7));
    EXPECT_THAT(formats::WriteSample(ByteBuffer{13, 0, 7, 0}, Mono16, SampleCoding::Adpcm),
                ElementsAre(0x22, 0x56, 9, 0, 0, 0, 4, 0, 0, 0, 2, 99, 1, 0, 4, 0, 0xAF, 0xDE, 0, 0, 0x97));
}

TEST(SampleDecoder, KeepsItsPlaceWhenAChunkDoesNotFitThePiece) {
    ByteBuffer sound = formats::PlainSound(Tone(9000), 8);
    // Neighbours differ by 97 modulo 256, beyond the reach of any delta step.
    for (size_t i = 2048; i < 4200; ++i) sound[i] = static_cast<uint8_t>(i * 97);  // will not pack
    EXPECT_EQ(Decoded(formats::WriteSample(sound, Mono8, SampleCoding::Delta), 1000), sound);
}

TEST(SampleDecoder, KeepsWhatCameBeforeADamagedChunk) {
    const ByteBuffer damaged[] = {
        {1, 0, 4, 0, 0xAF, 0xDE, 0, 1, 0xC3},     // the signature
        {0x33, 8, 4, 0, 0xAF, 0xDE, 0, 0, 0xC3},  // 2,099 packed bytes
        {0, 0xC0, 0, 0xC0, 0xAF, 0xDE, 0, 0},     // cut off
    };
    for (const ByteBuffer& chunk : damaged) {
        ByteBuffer sample = formats::WriteSample(ByteBuffer(9, 0x42), Mono8, SampleCoding::Delta);
        sample.insert(sample.end(), chunk.begin(), chunk.end());
        // The added zeros supply enough data for the 2,099-byte chunk, so its size alone must stop
        // it, while 0xC000 bytes still run past the end.
        sample.resize(sample.size() + 3000);
        EXPECT_EQ(Decoded(sample), ByteBuffer(9, 0x42));
    }
}

}  // namespace
