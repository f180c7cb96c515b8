/*
 * Turns a list of equally large frames into a delta animation. The source is checked first; then
 * each frame becomes a delta against the one before, is packed, and has its offset entered in a
 * table. Along the way the largest area needed for unpacking is found, since the header that holds
 * it precedes the data. The parts are put together only at the end.
 */
#include "tools/formats/delta_anim_writer.h"

#include "core/codecs.h"
#include "core/enums.h"
#include "graphics/delta_anim.h"
#include "graphics/palette.h"
#include "tools/formats/codec_writers.h"

namespace formats {
namespace {

using Start = DeltaAnimSource::Start;

// Seven 16-bit numbers: the frame count, the position, the size, the area with its record, and the
// flags.
constexpr size_t HeaderSize = 14;

// A delta that gives every pixel. Skipping those of colour 0 would let the picture beneath show through.
ByteBuffer DeltaWithoutSkips(Bytes frame) {
    constexpr uint8_t LongCode = 0x80;
    constexpr uint16_t LiteralRun = 0x8000;
    constexpr size_t LongestRun = 0x3FFF;

    ByteWriter delta;
    for (ByteReader pixels(frame); !pixels.AtEnd();) {
        // A frame of 320 by 200 takes four runs, three of 16383 bytes and one of 14851.
        const Bytes run = pixels.Take(std::min(pixels.Remaining(), LongestRun));
        delta.U8(LongCode);
        delta.U16(static_cast<uint16_t>(LiteralRun + run.size()));
        delta.Append(run);
    }
    delta.U8(LongCode);
    delta.U16(0);
    return delta.Release();
}

// Deltas 0 to n, the last being the loop's. An absent one is empty.
std::vector<ByteBuffer> DeltasOf(const DeltaAnimSource& source) {
    const std::vector<ByteBuffer>& frames = source.Frames;
    // Empty can stand for absent because XorDelta gives at least its end code, even for two equal
    // frames.
    std::vector<ByteBuffer> deltas(frames.size() + 1);
    if (source.FirstFrame == Start::Stored) deltas.front() = DeltaWithoutSkips(frames.front());
    if (source.FirstFrame == Start::Xored) deltas.front() = XorDelta({}, frames.front());
    for (size_t i = 1; i < frames.size(); ++i) deltas[i] = XorDelta(frames[i - 1], frames[i]);
    if (source.Loops) deltas.back() = XorDelta(frames.back(), frames.front());
    return deltas;
}

// The player reads a packed delta into the end of its area and unpacks it toward the start, so the area
// must be large enough for the output never to overtake the input.
size_t AreaToUnpackInPlace(Bytes packed, const ByteBuffer& delta) {
    constexpr size_t Step = 32;
    size_t size = std::max(packed.size(), delta.size());
    // Each size is tried by really unpacking. Once both buffers fit side by side they can't
    // overlap, and no trial is needed: for 300 packed and 1000 unpacked bytes the last trial is at
    // 1288, and 1320 is taken unseen.
    for (; size < packed.size() + delta.size(); size += Step) {
        ByteBuffer area(size);
        const MutableBytes input = MutableBytes(area).last(packed.size());
        std::copy(packed.begin(), packed.end(), input.begin());
        area.resize(LzUnpack(input, area));
        if (area == delta) break;
    }
    return size;
}

bool IsSound(const DeltaAnimSource& source) {
    for (const int value : {source.X, source.Y, source.Width, source.Height}) {
        if (value < 0 || value > UINT16_MAX) return false;
    }
    // Widened before multiplying, as 65535 by 65535 is too much for an int.
    const size_t size = static_cast<size_t>(source.Width) * source.Height;
    return size != 0 && !source.Frames.empty() && source.Frames.size() <= UINT16_MAX &&
           (source.Palette.empty() || source.Palette.size() == sizeof(PaletteFile)) &&
           std::all_of(source.Frames.begin(), source.Frames.end(),
                       [&](Bytes frame) { return frame.size() == size; });
}

}  // namespace

ByteBuffer WriteDeltaAnim(const DeltaAnimSource& source) {
    if (!IsSound(source)) return {};

    // The table has an entry for each frame, one for the loop and one for the end, so 10 frames
    // put this at 62. A palette isn't counted in the offsets, though it is written between the
    // table and the data.
    const size_t dataStart = HeaderSize + (source.Frames.size() + 2) * sizeof(uint32_t);
    ByteWriter table;
    ByteWriter data;
    size_t areaSize = 0;
    for (const ByteBuffer& delta : DeltasOf(source)) {
        const bool isAbsentFirst = table.Size() == 0 && delta.empty();
        // Only a missing first delta is entered as 0. A missing loop delta gets the end of the
        // data, which closes the last frame.
        table.U32(isAbsentFirst ? 0 : static_cast<uint32_t>(dataStart + data.Size()));
        if (delta.empty()) continue;
        const ByteBuffer packed = LzPack(delta);
        areaSize = std::max(areaSize, AreaToUnpackInPlace(packed, delta));
        data.Append(packed);
    }
    table.U32(source.Loops ? static_cast<uint32_t>(dataStart + data.Size()) : 0);
    // The sum goes into a 16-bit field of the header.
    if (DeltaAnimRecordSize + areaSize > UINT16_MAX) return {};

    Flags<DeltaAnimFileFlag> flags;
    flags.Set(DeltaAnimFileFlag::Palette, !source.Palette.empty());
    flags.Set(DeltaAnimFileFlag::FirstFrameXored, source.FirstFrame == Start::Xored);

    ByteWriter file;
    file.U16(static_cast<uint16_t>(source.Frames.size()));
    for (const int value : {source.X, source.Y, source.Width, source.Height})
        file.U16(static_cast<uint16_t>(value));
    file.U16(static_cast<uint16_t>(DeltaAnimRecordSize + areaSize));
    file.U16(flags.Bits());
    file.Append(table.Data());
    file.Append(source.Palette);
    file.Append(data.Data());
    return file.Release();
}

}  // namespace formats
