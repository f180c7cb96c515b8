/*
 * Checks that a single list of fields, Basket::Fields, serves for both writing and reading,
 * depending on whether its Record was made from a ByteWriter or a ByteReader. Sample and
 * SampleBytes are the same basket in both forms, so a change to Fields needs a change to the bytes
 * too.
 */
#include "core/record.h"

#include <gtest/gtest.h>

namespace {

enum class Fruit : int8_t { None = -1, Apple, Pear, Count };

struct Basket {
    int Weight = 0;
    Fruit Content = Fruit::Apple;
    bool Lid = false;
    bool Handle = false;
    std::string Owner;

    void Fields(Record& record) {
        record.I16(Weight);
        record.Enum8OrNone(Content);
        // The position in the list is the bit number and nullptr skips a bit, so Handle is bit 2
        // and a lone Handle is stored as 4.
        record.Bits32({&Lid, nullptr, &Handle});
        record.Unused(1);
        record.Text(Owner, 3);
    }

    bool Read(const ByteBuffer& bytes) {
        ByteReader reader(bytes);
        Record record(reader);
        Fields(record);
        return record.Ok();
    }

    bool operator==(const Basket&) const = default;
};

const Basket Sample{.Weight = -2, .Content = Fruit::None, .Handle = true, .Owner = "Al"};
// Two bytes for -2, one for None, four of bits, one unused, and three for the text with its
// closing NUL: 11 in all.
const ByteBuffer SampleBytes = {0xFE, 0xFF, 0xFF, 4, 0, 0, 0, 0, 'A', 'l', 0};

TEST(Record, OneFieldListWritesAndReads) {
    ByteWriter writer;
    Record record(writer);
    // Fields is not const, as it also fills the basket when reading, so a copy of the constant is
    // written.
    Basket(Sample).Fields(record);
    EXPECT_EQ(writer.Release(), SampleBytes);

    // Lid starts out set, to show that reading a clear bit resets it.
    Basket basket{.Lid = true};
    EXPECT_TRUE(basket.Read(SampleBytes));
    EXPECT_EQ(basket, Sample);
}

TEST(Record, RefusesAnEnumeratorOutOfRangeAndATextWithoutEnd) {
    // Byte 2 becomes 2, which is Fruit::Count and so one past Pear. Byte 10 was the NUL that ended
    // the owner's name.
    for (const size_t damaged : {2, 10}) {
        ByteBuffer bytes = SampleBytes;
        bytes[damaged] = 2;
        EXPECT_FALSE(Basket().Read(bytes)) << damaged;
    }
}

}  // namespace
