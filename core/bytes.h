// Bytes that carry their length, and the little-endian reader and writer through which every file,
// archive member and packet is read and written.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::span<const uint8_t>;
using MutableBytes = std::span<uint8_t>;
using ByteBuffer = std::vector<uint8_t>;

inline Bytes BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view TextOf(Bytes bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The text ahead of the first NUL; all of the bytes when there is none.
inline std::string_view TextBeforeNul(Bytes bytes) {
    const std::string_view text = TextOf(bytes);
    return text.substr(0, text.find('\0'));
}

// Reads forward through a span. A read past the end gives zeros or nothing and marks the reader
// as failed; the failure sticks, so it can be tested once, after the last field.
class ByteReader {
public:
    explicit ByteReader(Bytes data) : data_(data) {}

    uint8_t U8() { return static_cast<uint8_t>(Little(1)); }
    uint16_t U16() { return static_cast<uint16_t>(Little(2)); }
    uint32_t U24() { return Little(3); }
    uint32_t U32() { return Little(4); }
    int8_t I8() { return static_cast<int8_t>(U8()); }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    int32_t I32() { return static_cast<int32_t>(U32()); }

    // Chunk files keep their numbers high byte first.
    uint16_t BigU16() { return static_cast<uint16_t>(Big(2)); }
    uint32_t BigU32() { return Big(4); }

    Bytes Take(size_t count) {
        if (failed_ || count > Remaining()) {
            failed_ = true;
            return {};
        }
        position_ += count;
        return data_.subspan(position_ - count, count);
    }

    // A field of fixed width that holds a text, with or without a terminator.
    std::string FixedText(size_t width) { return std::string(TextBeforeNul(Take(width))); }

    void Skip(size_t count) { Take(count); }

    void Seek(size_t position) {
        if (position > data_.size()) failed_ = true;
        if (!failed_) position_ = position;
    }

    // For a value that was read whole but makes no sense.
    void Fail() { failed_ = true; }

    bool Ok() const { return !failed_; }
    size_t Position() const { return position_; }
    size_t Remaining() const { return failed_ ? 0 : data_.size() - position_; }
    bool AtEnd() const { return Remaining() == 0; }
    Bytes Rest() const { return data_.last(Remaining()); }

private:
    uint32_t Little(size_t width) {
        uint32_t value = 0;
        const Bytes bytes = Take(width);
        for (size_t i = 0; i < bytes.size(); ++i) value |= uint32_t{bytes[i]} << (8 * i);
        return value;
    }

    uint32_t Big(size_t width) {
        uint32_t value = 0;
        for (const uint8_t byte : Take(width)) value = value << 8 | byte;
        return value;
    }

    Bytes data_;
    size_t position_ = 0;
    bool failed_ = false;
};

// Appends to a buffer of its own, which grows as needed.
class ByteWriter {
public:
    void U8(uint8_t value);
    void U16(uint16_t value);
    void U24(uint32_t value);
    void U32(uint32_t value);
    void I8(int8_t value) { U8(static_cast<uint8_t>(value)); }
    void I16(int16_t value) { U16(static_cast<uint16_t>(value)); }
    void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
    void BigU16(uint16_t value);
    void BigU32(uint32_t value);

    void Append(Bytes bytes);
    void Zeros(size_t count);

    // A field of fixed width, padded with NULs. The text is cut so that one of them always fits.
    void FixedText(std::string_view text, size_t width);

    // Fill in a size or an offset that was not known when its place was written.
    void PatchU16(size_t position, uint16_t value);
    void PatchU32(size_t position, uint32_t value);

    // A writer that is used again and again keeps its room, and so allocates only once.
    void Reserve(size_t room) { data_.reserve(room); }
    void Clear() { data_.clear(); }

    size_t Size() const { return data_.size(); }
    Bytes Data() const { return data_; }
    ByteBuffer Release() { return std::move(data_); }

private:
    ByteBuffer data_;
};
