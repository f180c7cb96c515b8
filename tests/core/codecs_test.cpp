/*
 * Checks the LZ and XOR delta decoders and the packers that write their streams. Streams worked
 * out by hand fix the format in both directions, so that a matching mistake in packer and decoder
 * can't hide. Round trips over seeded random data then cover sizes up to 200000 bytes, and damaged
 * or random streams check that decoding stops within its buffers.
 */
#include "core/codecs.h"

#include <gtest/gtest.h>

#include <random>

#include "tools/formats/codec_writers.h"

namespace {

// The output is cut to the count that LzUnpack returns, so a comparison also checks that count.
std::string Unpacked(const ByteBuffer& stream, size_t room) {
    ByteBuffer output(room);
    output.resize(LzUnpack(stream, output));
    return std::string(TextOf(output));
}

// Noise, runs and repeats, each from a few bytes to many thousand.
ByteBuffer Patchwork(std::mt19937& random, size_t size) {
    ByteBuffer data;
    while (data.size() < size) {
        // The limit is a power of two from 2 to 32768, which makes short pieces as common as long
        // ones.
        const size_t longest = size_t{2} << random() % 15;
        const size_t length = 1 + random() % longest;
        const auto kind = data.empty() ? 0 : random() % 4;
        const size_t from = data.empty() ? 0 : random() % data.size();
        // Data grows by one byte each pass, so from + i stays inside it, and a repeat may read
        // bytes that it has just added.
        for (size_t i = 0; i < length; ++i) {
            data.push_back(static_cast<uint8_t>(kind == 0   ? random()
                                                : kind == 1 ? data[from + i]
                                                : kind == 2 ? from
                                                            : 0));
        }
    }
    data.resize(size);
    return data;
}

TEST(LzStream, MatchesBytesWorkedOutByHand) {
    // 0x80 ends a stream and 0x83 brings three literal bytes. 0x30, 2 copies 3 + 3 bytes from two
    // back, while 0xCB, 1, 0 copies 11 + 3 bytes from absolute position 1.
    const struct {
        std::string text;
        ByteBuffer stream;
    } cases[] = {{"", {0x80}},
                 {"ABC", {0x83, 'A', 'B', 'C', 0x80}},
                 {"XXXXXXX", {0xFE, 7, 0, 'X', 0x80}},
                 {"ABABABAB", {0x82, 'A', 'B', 0x30, 2, 0x80}},
                 {"-ABABABABABABABAB", {0x83, '-', 'A', 'B', 0xCB, 1, 0, 0x80}}};
    for (const auto& [text, stream] : cases) {
        EXPECT_EQ(Unpacked(stream, 100), text);
        EXPECT_EQ(formats::LzPack(BytesOf(text)), stream) << text;
    }
    // 0xFF takes a 16-bit length and position: three bytes from position 1, rereading the B that
    // it writes.
    EXPECT_EQ(Unpacked({0x82, 'A', 'B', 0xFF, 3, 0, 1, 0, 0x80}, 100), "ABBBB");
}

TEST(LzStream, StopsAtEitherEndAndAtAReferenceOutside) {
    EXPECT_EQ(Unpacked({0x83, 'A', 'B', 'C', 0x80}, 2), "AB");
    EXPECT_EQ(Unpacked({0xFE, 0xFF, 0xFF, 'A'}, 2), "AA");
    EXPECT_EQ(Unpacked({0x85, 'A', 'B'}, 9), "AB");
    EXPECT_EQ(Unpacked({0x81, 'A', 0xFE, 3}, 9), "A");
    // Two back from the second byte lies before the output, so unpacking ends there and the B is
    // not reached.
    EXPECT_EQ(Unpacked({0x81, 'A', 0x00, 2, 0x81, 'B'}, 9), "A");
    EXPECT_EQ(Unpacked({0x81, 'A', 0xC0, 7, 0, 0x81, 'B'}, 9), "A");
}

TEST(LzStream, UnpacksFromTheEndOfItsOwnDestination) {
    ByteBuffer buffer = {0, 0, 0, 0xFE, 6, 0, 'a', 0x83, 'x', 'y', 'z', 0x80};
    // The six a's overwrite stream bytes that were already read; the write position must stay
    // behind the read position.
    EXPECT_EQ(LzUnpack(Bytes(buffer).subspan(3), buffer), 9u);
    EXPECT_EQ(TextOf(buffer).substr(0, 9), "aaaaaaxyz");
}

TEST(XorDeltaStream, MatchesBytesWorkedOutByHand) {
    ByteBuffer frame(6);
    EXPECT_TRUE(XorDeltaPatch(frame, ByteBuffer{0x02, 1, 2, 0x81, 0x00, 2, 0xFF, 0x80, 0, 0}));
    EXPECT_EQ(frame, (ByteBuffer{1, 2, 0, 0xFF, 0xFF, 0}));
    // After 0x80 comes a 16-bit word: 1 skips one byte, 0x8002 brings two literal bytes, 0xC002
    // repeats one byte twice, and 0 ends the stream.
    EXPECT_TRUE(
        XorDeltaPatch(frame, ByteBuffer{0x80, 1, 0, 0x80, 2, 0x80, 3, 4, 0x80, 2, 0xC0, 0x0F, 0x80, 0, 0}));
    EXPECT_EQ(frame, (ByteBuffer{1, 1, 4, 0xF0, 0xF0, 0}));

    EXPECT_EQ(formats::XorDelta(ByteBuffer(12, 1), ByteBuffer{3, 1, 1, 1, 9, 9, 9, 9, 9, 0, 1, 1}),
              (ByteBuffer{0x01, 2, 0x83, 0x00, 5, 8, 0x01, 1, 0x80, 0, 0}));
}

TEST(XorDeltaStream, CrossesRowEndsAndStopsAtTheLast) {
    ByteBuffer page(14, '.');
    const ByteBuffer stream = {0x03, 'a', 'b', 'c', 0x82, 0x00, 9, 'z', 0x80, 0, 0};
    // Rows are 2 wide and start 4 apart. The run of nine z's finds room for three, at 9, 12 and
    // 13, and so the result is false.
    EXPECT_FALSE(XorDeltaToRows(page, stream, 2, 4, DeltaMode::Copy));
    EXPECT_EQ(TextOf(page), "ab..c....z..zz");
    EXPECT_FALSE(XorDeltaPatch(page, ByteBuffer{0x81}));
}

TEST(CodecWriters, RoundTripAndCompress) {
    std::mt19937 random(1);
    for (const size_t size : {1, 2, 3, 500, 64000, 200000}) {
        const ByteBuffer data = Patchwork(random, size);
        const ByteBuffer packed = formats::LzPack(data);
        // One byte of spare room lets an output that is too long show up.
        EXPECT_TRUE(Unpacked(packed, size + 1) == TextOf(data)) << size;

        ByteBuffer frame = Patchwork(random, size);
        EXPECT_TRUE(XorDeltaPatch(frame, formats::XorDelta(frame, data)) && frame == data) << size;
    }

    ByteBuffer stripes(64000);
    for (size_t i = 0; i < stripes.size(); ++i) stripes[i] = static_cast<uint8_t>(i % 320 / 7 + i / 3200);
    EXPECT_LT(formats::LzPack(stripes).size(), 2000u);
    ByteBuffer changed = stripes;
    ++changed[50000];
    // 50000 exceeds the longest skip of 32767, so two skips of 3 bytes, a literal of 2 and the end
    // mark of 3 make 11.
    EXPECT_EQ(formats::XorDelta(stripes, changed).size(), 11u);
}

TEST(Codecs, SurviveAnyStream) {
    std::mt19937 random(2);
    for (int round = 0; round < 5000; ++round) {
        ByteBuffer stream(random() % 24), output(random() % 80);
        for (uint8_t& byte : stream) byte = static_cast<uint8_t>(random() % 3 ? random() : 0);
        EXPECT_LE(LzUnpack(stream, output), output.size());
        XorDeltaPatch(output, stream);
        // The remainders also give widths and pitches of zero, and widths greater than the pitch.
        XorDeltaToRows(output, stream, round % 7, round % 11, DeltaMode::Xor);
    }
}

}  // namespace
