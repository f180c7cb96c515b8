/*
 * Reads a sample's header from its first bytes, field by field in stored order, and gives nothing
 * when the data is too short or the rate is zero.
 */
#include "media/sample_file.h"

std::optional<SampleHeader> ReadSampleHeader(Bytes sample) {
    ByteReader reader(sample);
    SampleHeader header;
    header.Format.Rate = reader.U16();
    header.StoredSize = reader.U32();
    header.DecodedSize = reader.U32();
    const uint8_t flags = reader.U8();
    header.Format.Sides = flags & SampleHeader::StereoFlag ? 2 : 1;
    header.Format.Bits = flags & SampleHeader::SixteenBitFlag ? 16 : 8;
    header.Coding = static_cast<SampleCoding>(reader.U8());
    if (!reader.Ok() || header.Format.Rate == 0) return std::nullopt;
    return header;
}
