/*
 * Builds a shape set file in memory from raw frames of one byte a pixel. WriteShapeSet first
 * checks the source with IsSound, then stores the frames in order, each either in the kind that
 * the source names or in the smallest of the three, and Assemble lays out header, records, palette
 * and data. The vector of stored frames is the shared state: its size is the number of the next
 * frame, and a new frame finds its key or its chain only through the entry before it.
 */
#include "tools/formats/shape_set_writer.h"

#include <optional>

#include "graphics/palette.h"
#include "tools/formats/codec_writers.h"

namespace formats {
namespace {

constexpr size_t HeaderSize = 14;
constexpr size_t RecordSize = 8;
constexpr size_t OffsetLimit = 1 << 24;

// Each drawing of a frame replays its chain, so the chains that we choose stay short.
constexpr size_t LongestChain = 8;

struct StoredFrame {
    ShapeFrameKind Kind;
    size_t Refers;  // the frame that is its key frame, or that opens its chain
    ByteBuffer Data;
};

// The frame behind those in `stored`; nothing when its kind needs an earlier frame that is not there.
std::optional<StoredFrame> StoreAs(ShapeFrameKind kind, const std::vector<ByteBuffer>& frames,
                                   const std::vector<StoredFrame>& stored) {
    const size_t number = stored.size();
    if (kind == ShapeFrameKind::Key) return StoredFrame{kind, number, LzPack(frames[number])};
    if (stored.empty()) return std::nullopt;

    const StoredFrame& previous = stored.back();
    // A chain opens with an AgainstKey frame, whose Refers leads on to the key. With the kinds
    // Key, AgainstKey, AgainstPrevious, frame 3 gets opening 1 from frame 2, and as AgainstKey it
    // would go against stored[1].Refers, frame 0.
    const size_t opening = previous.Kind == ShapeFrameKind::AgainstPrevious ? previous.Refers : number - 1;
    if (kind == ShapeFrameKind::AgainstKey) {
        const size_t key = stored[opening].Refers;
        return StoredFrame{kind, key, XorDelta(frames[key], frames[number])};
    }
    if (previous.Kind == ShapeFrameKind::Key) return std::nullopt;
    return StoredFrame{kind, opening, XorDelta(frames[number - 1], frames[number])};
}

std::optional<StoredFrame> StoreSmallest(const std::vector<ByteBuffer>& frames,
                                         const std::vector<StoredFrame>& stored) {
    std::optional<StoredFrame> best = StoreAs(ShapeFrameKind::Key, frames, stored);
    for (const ShapeFrameKind kind : {ShapeFrameKind::AgainstKey, ShapeFrameKind::AgainstPrevious}) {
        std::optional<StoredFrame> frame = StoreAs(kind, frames, stored);
        // Ties keep the kind tried earlier. For the first frame only Key yields anything.
        if (!frame || frame->Data.size() >= best->Data.size()) continue;
        // A chain opened by frame 1 may run to frame 8, as 8 - 1 is below LongestChain; frame 9
        // must be stored another way. Kinds given by the source skip this limit.
        if (kind == ShapeFrameKind::AgainstKey || stored.size() - frame->Refers < LongestChain)
            best = std::move(frame);
    }
    return best;
}

bool IsSound(const ShapeSetSource& source) {
    if (source.Width <= 0 || source.Height <= 0) return false;
    const size_t size = static_cast<size_t>(source.Width) * source.Height;
    return size <= UINT16_MAX && source.Frames.size() <= UINT16_MAX &&
           (source.Kinds.empty() || source.Kinds.size() == source.Frames.size()) &&
           (source.Palette.empty() || source.Palette.size() == sizeof(PaletteFile)) &&
           std::all_of(source.Frames.begin(), source.Frames.end(),
                       [&](Bytes frame) { return frame.size() == size; });
}

ByteBuffer Assemble(const ShapeSetSource& source, const std::vector<StoredFrame>& stored) {
    // Offsets are counted without the palette, which is written between the records and the data.
    // The last entry marks the end.
    std::vector<size_t> offsets = {HeaderSize + stored.size() * RecordSize};
    size_t largest = 0;
    for (const StoredFrame& frame : stored) {
        offsets.push_back(offsets.back() + frame.Data.size());
        largest = std::max(largest, frame.Data.size());
    }
    if (offsets.back() > OffsetLimit) return {};

    ByteWriter file;
    file.U16(static_cast<uint16_t>(stored.size()));
    file.Zeros(2 * sizeof(uint16_t));  // x and y
    file.U16(static_cast<uint16_t>(source.Width));
    file.U16(static_cast<uint16_t>(source.Height));
    // Clamped, because a plain cast would turn 65536 into 0.
    file.U16(static_cast<uint16_t>(std::min<size_t>(largest, UINT16_MAX)));
    file.U16(source.Palette.empty() ? 0 : 1);
    for (size_t i = 0; i < stored.size(); ++i) {
        const StoredFrame& frame = stored[i];
        file.U24(static_cast<uint32_t>(offsets[i]));
        file.U8(static_cast<uint8_t>(frame.Kind));
        switch (frame.Kind) {
            case ShapeFrameKind::Key: file.U32(0); break;
            // A key is named by its file offset, but a chain, below, by the number of its opening
            // frame.
            case ShapeFrameKind::AgainstKey: file.U32(static_cast<uint32_t>(offsets[frame.Refers])); break;
            case ShapeFrameKind::AgainstPrevious: file.U32(static_cast<uint32_t>(frame.Refers)); break;
        }
    }
    file.Append(source.Palette);
    for (const StoredFrame& frame : stored) file.Append(frame.Data);
    return file.Release();
}

}  // namespace

ByteBuffer WriteShapeSet(const ShapeSetSource& source) {
    if (!IsSound(source)) return {};
    std::vector<StoredFrame> stored;
    while (stored.size() < source.Frames.size()) {
        std::optional<StoredFrame> frame = source.Kinds.empty()
                                               ? StoreSmallest(source.Frames, stored)
                                               : StoreAs(source.Kinds[stored.size()], source.Frames, stored);
        if (!frame) return {};
        stored.push_back(std::move(*frame));
    }
    return Assemble(source, stored);
}

}  // namespace formats
