/*
 * Moves each field through the reader or the writer that the Record was built with, numbers being
 * written lowest byte first.
 */
#include "core/record.h"

void Record::Bits32(std::initializer_list<bool*> bits) {
    uint32_t word = 0;
    uint32_t mask = 1;
    for (const bool* bit : bits) {
        if (bit && *bit) word |= mask;
        mask <<= 1;
    }
    // Writing sends the packed word out; reading replaces it with the stored one, which the second
    // loop unpacks.
    U32(word);
    if (!reader_) return;
    for (bool* bit : bits) {
        if (bit) *bit = word & 1;
        word >>= 1;
    }
}

void Record::Text(std::string& field, size_t width) {
    if (writer_) return writer_->FixedText(field, width);
    field = reader_->FixedText(width);
    Require(field.size() < width);
}

void Record::Unused(size_t count) {
    if (writer_) return writer_->Zeros(count);
    reader_->Skip(count);
}

uint32_t Record::Read(size_t width) {
    if (width == 1) return reader_->U8();
    return width == 2 ? reader_->U16() : reader_->U32();
}

void Record::Write(uint32_t value, size_t width) {
    // 0x1234 at width 2 goes out as 0x34, then 0x12.
    for (size_t i = 0; i < width; ++i) writer_->U8(static_cast<uint8_t>(value >> (8 * i)));
}
