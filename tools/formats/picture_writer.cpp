/*
 * Writes a picture as a short header, the palette and the pixels, packed only if that makes them
 * smaller.
 */
#include "tools/formats/picture_writer.h"

#include "tools/formats/codec_writers.h"

namespace formats {

ByteBuffer PackPicture(Bytes pixels, Bytes palette, PictureMethod method) {
    const ByteBuffer packed = method == PictureMethod::Lz ? LzPack(pixels) : ByteBuffer();
    if (method == PictureMethod::Lz && packed.size() >= pixels.size()) method = PictureMethod::Stored;

    ByteWriter file;
    file.U16(0);
    const size_t counted = file.Size();
    file.U8(static_cast<uint8_t>(method));
    file.U8(0);
    file.U32(static_cast<uint32_t>(pixels.size()));
    file.U16(static_cast<uint16_t>(palette.size()));
    file.Append(palette);
    file.Append(method == PictureMethod::Stored ? pixels : Bytes(packed));

    // The size word leaves itself out. A stored picture of 64,000 pixels with a 768-byte palette
    // counts 8 + 768 + 64,000 = 64,776, which still fits.
    if (file.Size() - counted > UINT16_MAX) return {};
    file.PatchU16(0, static_cast<uint16_t>(file.Size() - counted));
    return file.Release();
}

}  // namespace formats
