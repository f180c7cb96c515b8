/*
 * Splits each number into bytes and appends them, low byte first, with the wider writes made of
 * narrower ones that all end in U8. The two Big writes put the high half first instead, and the
 * patches overwrite bytes that are already there.
 */
#include "core/bytes.h"

void ByteWriter::U8(uint8_t value) {
    data_.push_back(value);
}

void ByteWriter::U16(uint16_t value) {
    U8(static_cast<uint8_t>(value));
    U8(static_cast<uint8_t>(value >> 8));
}

void ByteWriter::U24(uint32_t value) {
    U16(static_cast<uint16_t>(value));
    U8(static_cast<uint8_t>(value >> 16));
}

void ByteWriter::U32(uint32_t value) {
    U16(static_cast<uint16_t>(value));
    U16(static_cast<uint16_t>(value >> 16));
}

void ByteWriter::BigU16(uint16_t value) {
    U8(static_cast<uint8_t>(value >> 8));
    U8(static_cast<uint8_t>(value));
}

void ByteWriter::BigU32(uint32_t value) {
    BigU16(static_cast<uint16_t>(value >> 16));
    BigU16(static_cast<uint16_t>(value));
}

void ByteWriter::Append(Bytes bytes) {
    data_.insert(data_.end(), bytes.begin(), bytes.end());
}

void ByteWriter::Zeros(size_t count) {
    data_.resize(data_.size() + count);
}

void ByteWriter::FixedText(std::string_view text, size_t width) {
    // A width of 0 has no room even for the NUL, and width - 1 would wrap round to a huge number.
    if (width == 0) return;
    // With a width of 8, ten letters are cut to 7 and get one NUL; three letters get five.
    text = text.substr(0, width - 1);
    Append(BytesOf(text));
    Zeros(width - text.size());
}

void ByteWriter::PatchU16(size_t position, uint16_t value) {
    // A patch never grows the buffer: at() throws when the place has not been written yet.
    data_.at(position) = static_cast<uint8_t>(value);
    data_.at(position + 1) = static_cast<uint8_t>(value >> 8);
}

void ByteWriter::PatchU32(size_t position, uint32_t value) {
    PatchU16(position, static_cast<uint16_t>(value));
    PatchU16(position + 2, static_cast<uint16_t>(value >> 16));
}
