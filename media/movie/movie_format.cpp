/*
 * Decodes the header chunk field by field. The reads must keep the order and widths of the stored
 * layout, as each one moves the reader on.
 */
#include "media/movie/movie_format.h"

namespace {

constexpr platform::SoundFormat FirstVersionSound = {.Rate = 22'050, .Bits = 8, .Sides = 1};

platform::SoundFormat ReadSoundFormat(ByteReader& reader) {
    platform::SoundFormat format;
    format.Rate = reader.U16();
    format.Sides = reader.U8();
    format.Bits = reader.U8();
    return format;
}

}  // namespace

MovieHeader ReadMovieHeader(Bytes chunk) {
    ByteReader reader(chunk);
    MovieHeader header;
    header.Version = reader.U16();
    header.Tracks = Flags<MovieTrack>::FromBits(reader.U16());
    header.FrameCount = reader.U16();
    header.Width = reader.U16();
    header.Height = reader.U16();
    header.BlockWidth = reader.U8();
    header.BlockHeight = reader.U8();
    header.FrameRate = reader.U8();
    header.CodebookGroup = reader.U8();
    reader.Skip(2);
    header.CodebookEntries = reader.U16();
    // With both skips and the two sound formats, 32 of the 42 stored bytes are consumed; the rest
    // is ignored.
    reader.Skip(6);
    header.MainSound = ReadSoundFormat(reader);
    header.SecondSound = ReadSoundFormat(reader);
    // First-version files get this fixed format for both tracks, whatever their sound fields held.
    if (header.Version <= 1) header.MainSound = header.SecondSound = FirstVersionSound;
    return header;
}
