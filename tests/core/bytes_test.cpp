/*
 * Checks ByteReader and ByteWriter against one shared sample, which the first test reads and the
 * last must reproduce.
 */
#include "core/bytes.h"

#include <gtest/gtest.h>

namespace {

const ByteBuffer Sample = {0x01, 0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12, 0x12, 0x34, 'a', 'b', 0};

TEST(ByteReader, ReadsBothByteOrdersAndTexts) {
    ByteReader reader(Sample);
    EXPECT_EQ(reader.U8(), 1);
    EXPECT_EQ(reader.I16(), -2);
    EXPECT_EQ(reader.U32(), 0x12345678u);
    EXPECT_EQ(reader.BigU16(), 0x1234);
    EXPECT_EQ(reader.FixedText(3), "ab");
    EXPECT_TRUE(reader.Ok() && reader.AtEnd());
}

TEST(ByteReader, AFailureSticks) {
    ByteReader reader(Sample);
    reader.Seek(10);
    // Two bytes are left for a read of four. The failure outlasts the Seek, so the 1 at the start
    // reads as 0.
    EXPECT_EQ(reader.U32(), 0u);
    reader.Seek(0);
    EXPECT_EQ(reader.U8(), 0);
    EXPECT_TRUE(reader.Take(SIZE_MAX).empty());
    EXPECT_FALSE(reader.Ok());
}

TEST(ByteWriter, WritesPatchesAndCutsATextToItsField) {
    ByteWriter writer;
    writer.U8(1);
    writer.I16(-2);
    writer.U32(0);
    writer.BigU16(0x1234);
    // A field of 3 keeps two letters and a closing zero.
    writer.FixedText("abcdef", 3);
    writer.PatchU32(3, 0x12345678);
    EXPECT_EQ(writer.Release(), Sample);
}

}  // namespace
