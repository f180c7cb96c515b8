// The two formats of all compressed graphics: LZ-style for whole frames, and XOR-delta for the
// difference between two. The decoders stop at the end of the source and of the destination.
#pragma once

#include "core/bytes.h"

// Returns the bytes written. The source may lie at the end of the destination.
size_t LzUnpack(Bytes source, MutableBytes destination);

// Applies a delta to the frame before it. False when the stream is cut short or leaves the frame.
bool XorDeltaPatch(MutableBytes destination, Bytes stream);

enum class DeltaMode : bool { Xor, Copy };

// The same for a rectangle whose rows start `rowStep` bytes apart.
bool XorDeltaToRows(MutableBytes destination, Bytes stream, int rowWidth, int rowStep, DeltaMode mode);

// The code bytes of an LZ-style stream. One below Literals is 0cccdddd, and with the byte after it
// copies c + 3 bytes from a distance of 12 bits back.
namespace lz_code {
inline constexpr uint8_t End = 0x80;
inline constexpr uint8_t Literals = 0x80;  // + count; the bytes follow
inline constexpr uint8_t Copy = 0xC0;      // + count - 3; u16 offset in the output
inline constexpr uint8_t Fill = 0xFE;      // u16 count, the value
inline constexpr uint8_t LongCopy = 0xFF;  // u16 count, u16 offset in the output
inline constexpr size_t ShortestCopy = 3;
}  // namespace lz_code

// The code bytes of an XOR-delta stream. One between Fill and Long counts the bytes that follow it;
// Long + count skips.
namespace delta_code {
inline constexpr uint8_t Fill = 0x00;  // u8 count, the value
inline constexpr uint8_t Long = 0x80;  // u16: one of the three below, or else a count to skip
inline constexpr uint16_t End = 0;
inline constexpr uint16_t LongLiterals = 0x8000;  // + count; the bytes follow
inline constexpr uint16_t LongFill = 0xC000;      // + count; the value follows
}  // namespace delta_code
