/*
 * Packs shapes in up to three steps: colours become indexes into a small table if asked for, runs
 * of transparent pixels shrink to a zero and a count, and the result may go through LZ packing.
 * The file form puts a table of offsets ahead of the shapes, and one shape that does not fit makes
 * the whole file fail.
 */
#include "tools/formats/packed_shape_writer.h"

#include "core/enums.h"
#include "graphics/packed_shape.h"
#include "tools/formats/codec_writers.h"

namespace formats {
namespace {

constexpr size_t HeaderSize = 10;

// Turns the pixels into indexes, and gives the colours that they stand for. Index 0 stays transparent.
ByteBuffer IndexColours(ByteBuffer& pixels) {
    // Starting with 0 gives the transparent colour index 0 even if no pixel has it. There are at
    // most 256 different values, so an index always fits its byte.
    ByteBuffer colours = {0};
    for (uint8_t& pixel : pixels) {
        const auto index =
            static_cast<size_t>(std::find(colours.begin(), colours.end(), pixel) - colours.begin());
        if (index == colours.size()) colours.push_back(pixel);
        pixel = static_cast<uint8_t>(index);
    }
    return colours;
}

// A run is a zero and its length, and goes on across the ends of rows: 5 0 0 0 7 becomes 5 0 3 7.
// A run of 300 needs two pairs, 0 255 and 0 45.
ByteBuffer ZeroRuns(Bytes pixels) {
    ByteBuffer stream;
    bool inRun = false;
    for (const uint8_t pixel : pixels) {
        if (pixel != 0) {
            stream.push_back(pixel);
        } else if (inRun && stream.back() < UINT8_MAX) {
            ++stream.back();
        } else {
            stream.push_back(0);
            stream.push_back(1);
        }
        inRun = pixel == 0;
    }
    return stream;
}

}  // namespace

ByteBuffer WritePackedShape(const PackedShapeSource& shape) {
    if (shape.Width <= 0 || shape.Width > UINT16_MAX || shape.Height <= 0 || shape.Height > UINT8_MAX)
        return {};
    if (shape.Pixels.size() != static_cast<size_t>(shape.Width * shape.Height)) return {};

    ByteBuffer pixels = shape.Pixels;
    ByteBuffer colours;
    if (shape.ColourTable) {
        colours = IndexColours(pixels);
        if (colours.size() > PackedShapeColours) return {};
        // The table has a fixed size in the file, so unused places are filled with zeros.
        colours.resize(PackedShapeColours);
    }
    const ByteBuffer stream = ZeroRuns(pixels);
    const ByteBuffer data = shape.LzPacked ? LzPack(stream) : stream;
    const size_t storedSize = HeaderSize + colours.size() + data.size();
    // Both the stream before LZ packing and the whole stored shape have a 16-bit size field.
    if (std::max(stream.size(), storedSize) > UINT16_MAX) return {};

    Flags<PackedShapeFlag> flags;
    flags.Set(PackedShapeFlag::ColourTable, shape.ColourTable);
    flags.Set(PackedShapeFlag::Unpacked, !shape.LzPacked);

    ByteWriter writer;
    writer.U16(flags.Bits());
    writer.U8(static_cast<uint8_t>(shape.Height));
    writer.U16(static_cast<uint16_t>(shape.Width));
    writer.U8(static_cast<uint8_t>(shape.Height));
    writer.U16(static_cast<uint16_t>(storedSize));
    writer.U16(static_cast<uint16_t>(stream.size()));
    writer.Append(colours);
    writer.Append(data);
    return writer.Release();
}

ByteBuffer WritePackedShapeFile(const std::vector<PackedShapeSource>& shapes) {
    if (shapes.size() > UINT16_MAX) return {};
    ByteWriter file;
    file.U16(static_cast<uint16_t>(shapes.size()));
    const size_t table = file.Size();
    file.Zeros(shapes.size() * sizeof(uint32_t));
    for (size_t i = 0; i < shapes.size(); ++i) {
        const ByteBuffer shape = WritePackedShape(shapes[i]);
        if (shape.empty()) return {};
        // Offsets count from the table, not from the start of the file: with two shapes, the first
        // offset is 8.
        file.PatchU32(table + i * sizeof(uint32_t), static_cast<uint32_t>(file.Size() - table));
        file.Append(shape);
    }
    return file.Release();
}

}  // namespace formats
