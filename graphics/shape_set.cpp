/*
 * Reads frames out of a packed shape set. A frame's record says where its data lies and what it
 * builds on: a key frame is unpacked alone, while a difference frame is rebuilt by unpacking a key
 * frame and applying XOR differences to it in order. Each frame is built from scratch in the
 * caller's buffer, which need not hold an earlier one.
 */
#include "graphics/shape_set.h"

#include <optional>

#include "core/codecs.h"
#include "core/enums.h"
#include "graphics/palette.h"

namespace {

enum class HeaderField : size_t { FrameCount = 0, Width = 6, Height = 8, Flags = 12 };

constexpr size_t HeaderSize = 14;
constexpr size_t RecordSize = 8;
constexpr uint16_t HasPalette = 1;

struct FrameRecord {
    uint32_t Offset;
    Flags<ShapeFrameKind> Kind;
    uint32_t Reference;
};

uint16_t Field(Bytes set, HeaderField field) {
    ByteReader reader(set);
    reader.Seek(static_cast<size_t>(field));
    return reader.U16();
}

std::optional<FrameRecord> RecordOf(Bytes set, uint16_t frame) {
    if (frame >= ShapeSetFrameCount(set)) return std::nullopt;
    ByteReader reader(set);
    // Record 2 begins at 14 + 2 * 8 = 30. Seven of its eight bytes are read.
    reader.Seek(HeaderSize + frame * RecordSize);
    const FrameRecord record{reader.U24(), Flags<ShapeFrameKind>::FromBits(reader.U8()), reader.U24()};
    if (!reader.Ok()) return std::nullopt;
    return record;
}

// Offsets count as if there were no palette.
Bytes DataAt(Bytes set, uint32_t offset) {
    ByteReader reader(set);
    // With a palette, a stored offset of 100 is read at 100 + 768 = 868.
    reader.Seek(offset + (Field(set, HeaderField::Flags) & HasPalette ? sizeof(PaletteFile) : 0));
    return reader.Rest();
}

// Unpacks the key frame of record `first`, and applies the differences of `first` to `last`.
bool ReplayChain(Bytes set, uint16_t first, uint16_t last, MutableBytes pixels) {
    const std::optional<FrameRecord> opening = RecordOf(set, first);
    if (!opening || first > last) return false;
    // In the record that opens a chain, Reference is the offset of the key frame's data, not a
    // frame number.
    if (LzUnpack(DataAt(set, opening->Reference), pixels) != pixels.size()) return false;

    for (int frame = first; frame <= last; ++frame) {
        const std::optional<FrameRecord> record = RecordOf(set, static_cast<uint16_t>(frame));
        if (!record || !XorDeltaPatch(pixels, DataAt(set, record->Offset))) return false;
    }
    return true;
}

}  // namespace

int ShapeSetFrameCount(Bytes set) {
    return Field(set, HeaderField::FrameCount);
}

int ShapeSetFrameWidth(Bytes set) {
    return Field(set, HeaderField::Width);
}

int ShapeSetFrameHeight(Bytes set) {
    return Field(set, HeaderField::Height);
}

size_t UnpackShapeFrame(Bytes set, int frame, MutableBytes buffer) {
    // -1 becomes 65535, which no 16-bit count exceeds, so RecordOf refuses it.
    const auto number = static_cast<uint16_t>(frame);
    const std::optional<FrameRecord> record = RecordOf(set, number);
    const size_t size = size_t{Field(set, HeaderField::Width)} * Field(set, HeaderField::Height);
    if (!record || size > std::min<size_t>(buffer.size(), UINT16_MAX)) return 0;

    const MutableBytes pixels = buffer.first(size);
    if (record->Kind.Has(ShapeFrameKind::Key)) return LzUnpack(DataAt(set, record->Offset), pixels);

    const bool chained = record->Kind.Has(ShapeFrameKind::AgainstPrevious);
    // Here Reference is the number of the frame that opens the chain: frame 7 with a Reference of
    // 5 starts from the key frame of 5 and applies the differences of 5, 6 and 7.
    const uint16_t first = chained ? static_cast<uint16_t>(record->Reference) : number;
    return ReplayChain(set, first, number, pixels) ? size : 0;
}
