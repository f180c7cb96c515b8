/*
 * Finds a shape in a file through its offset table and expands it to pixels in up to two stages:
 * LZ data is unpacked into the scratch buffer, then zero runs are spread out and colours looked
 * up. Parse reads the header afresh for each question, and a header cut short yields an empty
 * shape that UnpackPackedShape refuses.
 */
#include "graphics/packed_shape.h"

#include "core/codecs.h"
#include "core/enums.h"
#include "graphics/surface.h"

namespace {

struct PackedShape {
    Flags<PackedShapeFlag> Storage;
    int Width = 0;
    int Height = 0;
    // The length of the zero-run stream after LZ unpacking, not the number of pixels.
    size_t UnpackedSize = 0;
    Bytes Colours;
    Bytes Data;
};

// A shape whose header is cut short has no size.
PackedShape Parse(Bytes bytes) {
    ByteReader reader(bytes);
    PackedShape shape;
    shape.Storage = Flags<PackedShapeFlag>::FromBits(reader.U16());
    reader.Skip(sizeof(uint8_t));  // the height once more
    shape.Width = reader.U16();
    shape.Height = reader.U8();
    reader.Skip(sizeof(uint16_t));  // the stored size
    shape.UnpackedSize = reader.U16();
    // The fixed header takes 10 bytes, so Data starts at 10, or at 26 with a colour table.
    if (shape.Storage.Has(PackedShapeFlag::ColourTable)) shape.Colours = reader.Take(PackedShapeColours);
    shape.Data = reader.Rest();
    return reader.Ok() ? shape : PackedShape{};
}

// A 0 is followed by a run length: without a colour table, 5 0 3 7 gives 5, three transparent
// pixels and 7. A run past the end of `pixels` is cut off, while a stream that ends early or an
// index outside the table fails.
bool ExpandZeroRuns(Bytes stream, Bytes colours, MutableBytes pixels) {
    ByteReader reader(stream);
    for (size_t done = 0; done < pixels.size() && reader.Ok();) {
        const uint8_t value = reader.U8();
        if (value == 0) {
            const size_t run = std::min<size_t>(reader.U8(), pixels.size() - done);
            std::fill_n(pixels.data() + done, run, TransparentColour);
            done += run;
        } else if (colours.empty() || value < colours.size()) {
            pixels[done++] = colours.empty() ? value : colours[value];
        } else {
            reader.Fail();
        }
    }
    return reader.Ok();
}

}  // namespace

int ShapeFileCount(Bytes file) {
    return ByteReader(file).U16();
}

Bytes ShapeFromFile(Bytes file, int index) {
    ByteReader reader(file);
    if (index < 0 || index >= reader.U16()) return {};
    const size_t table = reader.Position();
    reader.Skip(index * sizeof(uint32_t));
    // Offsets count from the table, which begins 2 bytes into the file: an entry of 100 means
    // position 102.
    reader.Seek(table + reader.U32());
    return reader.Rest();
}

int PackedShapeWidth(Bytes shape) {
    return Parse(shape).Width;
}

int PackedShapeHeight(Bytes shape) {
    return Parse(shape).Height;
}

size_t PackedShapeUnpackedSize(Bytes shape) {
    return Parse(shape).UnpackedSize;
}

bool UnpackPackedShape(Bytes packed, MutableBytes scratch, MutableBytes pixels) {
    const PackedShape shape = Parse(packed);
    const auto size = static_cast<size_t>(shape.Width * shape.Height);
    if (shape.Data.empty() || size > pixels.size()) return false;

    Bytes stream = shape.Data;
    if (!shape.Storage.Has(PackedShapeFlag::Unpacked)) {
        if (shape.UnpackedSize > scratch.size()) return false;
        // Only the bytes LzUnpack reports are read on, so short output fails in ExpandZeroRuns
        // instead of taking in stale scratch bytes.
        stream = scratch.first(LzUnpack(shape.Data, scratch.first(shape.UnpackedSize)));
    }
    return ExpandZeroRuns(stream, shape.Colours, pixels.first(size));
}
