/*
 * Turns pictures of two file formats into a page of one-byte pixels. LoadIffPicture tries the file
 * as an IFF form and falls back on LoadPackedPicture when it is none. The packed path parses a
 * header and unpacks straight into the destination. The IFF path reads the header, the colour map
 * and the body, undoes the run coding, spreads the rows to the page's width and, for a planar
 * picture, merges the bit planes. What does not fit the destination or the palette is cut off.
 */
#include "core/picture.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/codecs.h"
#include "core/iff.h"
#include "core/needs.h"

namespace {

constexpr size_t PlaneRowSize = PictureWidth / 8;
// A pixel is one byte, so it has room for eight planes.
constexpr size_t MostPlanes = 8;

size_t CopyWhatFits(Bytes source, MutableBytes destination) {
    const size_t count = std::min(source.size(), destination.size());
    OverlapCopy(source.data(), destination.data(), count);
    return count;
}

struct PackedPicture {
    PictureMethod Method = PictureMethod::NoData;
    size_t UnpackedSize = 0;
    Bytes Palette;
    Bytes Data;
};

std::optional<PackedPicture> ParsePackedPicture(Bytes bytes) {
    ByteReader reader(bytes);
    PackedPicture picture;
    picture.Method = static_cast<PictureMethod>(reader.U8());
    reader.Skip(1);
    picture.UnpackedSize = reader.U32();
    picture.Palette = reader.Take(reader.U16());
    picture.Data = reader.Rest();

    // Stored data must be there in full, or part of the destination would stay unset while the
    // whole size is returned. The length of Lz data tells nothing about this.
    const bool isStored = picture.Method != PictureMethod::Lz && picture.Method != PictureMethod::NoData;
    if (!reader.Ok() || (isStored && picture.Data.size() < picture.UnpackedSize)) return std::nullopt;
    return picture;
}

size_t Unpack(const PackedPicture& picture, MutableBytes destination) {
    // Cutting here also settles the result: 64000 bytes unpacked into a buffer of 32000 return
    // 32000.
    destination = destination.first(std::min(picture.UnpackedSize, destination.size()));
    if (picture.Method == PictureMethod::Lz) {
        LzUnpack(picture.Data, destination);
    } else if (picture.Method != PictureMethod::NoData) {
        CopyWhatFits(picture.Data, destination);
    }
    // NoData has written nothing by now, yet its size is returned as for the others.
    return destination.size();
}

// The values here and in Compression are the bytes of the file's header, so their order must stay.
// ReadBitmapHeader refuses higher ones.
enum class Masking : uint8_t { None, MaskPlane, TransparentColour };
enum class Compression : uint8_t { None, ByteRuns };

struct BitmapHeader {
    bool IsPlanar = false;
    size_t Width = 0;
    size_t Height = 0;
    size_t Planes = 0;
    Masking Mask = Masking::None;
    Compression Packing = Compression::None;

    // In the file, rows are padded to whole 16-bit words.
    size_t PlaneSize() const { return (Width + 15) / 16 * 2; }
    // A planar row has one strip for each plane: 320 pixels in 5 planes take 5 * 40 = 200 bytes,
    // or 240 with a mask plane. Otherwise a row has one byte for each pixel, rounded up to an even
    // count.
    size_t RowSize() const {
        const size_t pixels = IsPlanar ? Planes * PlaneSize() : Width + Width % 2;
        return Mask == Masking::MaskPlane ? pixels + PlaneSize() : pixels;
    }
};

// Nothing for a picture that the game cannot show.
std::optional<BitmapHeader> ReadBitmapHeader(FileHandle form) {
    // Has to be the first read after OpenIffFile, while the file still stands at the form type.
    std::array<uint8_t, 4> formType{};
    ReadFileHandle(form, formType);
    BitmapHeader header = {.IsPlanar = TextOf(formType) == "ILBM"};
    if (!header.IsPlanar && TextOf(formType) != "PBM ") return std::nullopt;

    std::array<uint8_t, 20> bytes{};
    // The fields read below end at byte 11; a chunk shorter than that fails the reader.
    ByteReader reader(Bytes(bytes).first(ReadIffChunk(form, "BMHD", bytes)));
    header.Width = reader.BigU16();
    header.Height = reader.BigU16();
    reader.Skip(4);  // the position
    header.Planes = reader.U8();
    header.Mask = static_cast<Masking>(reader.U8());
    header.Packing = static_cast<Compression>(reader.U8());

    // SpreadRows relies on these limits: a taller picture would run off its page, and a wider one
    // into the next strip.
    const bool fits =
        header.Width <= PictureWidth && header.Height <= PictureHeight && header.Planes <= MostPlanes;
    const bool known = header.Mask <= Masking::TransparentColour && header.Packing <= Compression::ByteRuns;
    if (!reader.Ok() || !fits || !known || header.Width * header.Height * header.Planes == 0)
        return std::nullopt;
    return header;
}

void ReadColourMap(FileHandle form, const BitmapHeader& header, MutableBytes palette) {
    // Three bytes for each colour that the planes can number: 5 planes give 3 * 32 = 96 bytes, and
    // 8 give 768.
    palette = palette.first(std::min(palette.size(), size_t{3} << header.Planes));
    // Brings 8-bit channels down to 6 bits, 255 to 63. Only the bytes just read are divided, so
    // the rest of the caller's palette keeps its values.
    for (uint8_t& channel : palette.first(ReadIffChunk(form, "CMAP", palette))) channel /= 4;
}

ByteBuffer ExpandByteRuns(Bytes packed, size_t size) {
    ByteBuffer bytes;
    for (ByteReader reader(packed); bytes.size() < size && !reader.AtEnd();) {
        // A code of 0 or more is followed by code + 1 bytes to copy, a negative one by a single
        // byte to repeat 1 - code times. So 2, a, b, c, -3, d gives abcdddd. The code -128 stands
        // alone and adds nothing.
        const int code = reader.I8();
        if (code >= 0) {
            const Bytes literals = reader.Take(static_cast<size_t>(code) + 1);
            bytes.insert(bytes.end(), literals.begin(), literals.end());
        } else if (code != INT8_MIN && !reader.AtEnd()) {
            bytes.insert(bytes.end(), static_cast<size_t>(1 - code), reader.U8());
        }
    }
    return bytes;
}

// The rows widened to the page's and without their mask; a small picture lies at the top left.
ByteBuffer SpreadRows(const BitmapHeader& header, Bytes rows) {
    // A strip is the part of a row that is copied in one piece: one plane's bits, or the whole row
    // of a picture with a byte to a pixel.
    const size_t strips = header.IsPlanar ? header.Planes : 1;
    const size_t stripInFile = header.IsPlanar ? header.PlaneSize() : header.Width;
    const size_t stripOnPage = header.IsPlanar ? PlaneRowSize : PictureWidth;

    ByteBuffer page(PictureHeight * strips * stripOnPage);
    for (size_t y = 0; y < header.Height; ++y) {
        for (size_t strip = 0; strip < strips; ++strip) {
            // The source advances by RowSize, but only pixel strips are copied, so a mask plane
            // and the pad byte of an odd byte-per-pixel row drop out.
            CopyWhatFits(rows.subspan(y * header.RowSize() + strip * stripInFile, stripInFile),
                         MutableBytes(page).subspan((y * strips + strip) * stripOnPage));
        }
    }
    return page;
}

bool LoadForm(FileHandle form, MutableBytes destination, MutableBytes palette) {
    const std::optional<BitmapHeader> header = ReadBitmapHeader(form);
    if (!header) return false;
    ReadColourMap(form, *header, palette);

    // The chunk's size comes from the file, so the file's length caps it; a damaged size cannot
    // ask for a huge buffer.
    ByteBuffer rows(std::min(FindIffChunk(form, "BODY"), FileHandleSize(form)));
    // Shrinks to the bytes really read, so that the size test below does not count unread ones.
    rows.resize(ReadIffChunk(form, "BODY", rows));
    const size_t size = header->Height * header->RowSize();
    if (header->Packing == Compression::ByteRuns) rows = ExpandByteRuns(rows, size);
    // SpreadRows takes its strips from the rows without a check of its own, so they must be
    // complete here.
    if (rows.size() < size) return false;

    const ByteBuffer page = SpreadRows(*header, rows);
    if (header->IsPlanar) {
        PlanesToPixels(page, destination, static_cast<int>(header->Planes));
    } else {
        CopyWhatFits(page, destination);
    }
    return true;
}

}  // namespace

size_t UnpackPicture(Bytes picture, MutableBytes destination) {
    const std::optional<PackedPicture> parsed = ParsePackedPicture(picture);
    return parsed ? Unpack(*parsed, destination) : 0;
}

size_t LoadPackedPicture(std::string_view name, MutableBytes destination, MutableBytes palette) {
    const FileHandle file = OpenFileHandle(name);
    std::array<uint8_t, 2> sizeField{};
    ReadFileHandle(file, sizeField);
    ByteBuffer bytes(ByteReader(sizeField).U16());
    // A file that did not open has a size of 0 and passes as whole; its empty header then fails to
    // parse.
    const bool isWhole = ReadFileHandle(file, bytes) == bytes.size();
    CloseFileHandle(file);

    const std::optional<PackedPicture> picture = ParsePackedPicture(bytes);
    if (!isWhole || !picture) return 0;
    // Done only after both checks, so a file cut short leaves the caller's palette as it was.
    CopyWhatFits(picture->Palette, palette);
    return UnpackPicture(bytes, destination);
}

bool LoadIffPicture(std::string_view name, MutableBytes destination, MutableBytes palette) {
    // An empty palette turns the copying in both loaders into nothing.
    if (!DisplayUsesPalette()) palette = {};

    const FileHandle form = OpenIffFile(name);
    // OpenIffFile has closed the file by now, so the packed loader opens it again from the start.
    if (form == FileHandle::None) return LoadPackedPicture(name, destination, palette) > 0;

    const bool loaded = LoadForm(form, destination, palette);
    CloseIffFile(form);
    return loaded;
}

void PlanesToPixels(Bytes planes, MutableBytes destination, int planeCount) {
    const auto depth = static_cast<size_t>(planeCount);
    // No planes would mean a division by zero below.
    if (depth == 0 || depth > MostPlanes) return;

    const size_t rowSize = depth * PlaneRowSize;
    // Counts whole rows only, so the loop never reads past the planes.
    const size_t rows = std::min(PictureHeight, planes.size() / rowSize);
    for (size_t index = 0; index < std::min(rows * PictureWidth, destination.size()); ++index) {
        const size_t x = index % PictureWidth;
        // Pixel 325 in 5 planes is x = 5 of row 1: its plane 0 byte lies at 200 + 0.
        const uint8_t* const bits = planes.data() + index / PictureWidth * rowSize + x / 8;
        int pixel = 0;
        for (size_t plane = 0; plane < depth; ++plane) {
            // The leftmost pixel is a byte's high bit, and plane 0 gives the pixel's lowest bit:
            // bits set in planes 0 and 2 make colour 5.
            pixel |= (bits[plane * PlaneRowSize] >> (7 - x % 8) & 1) << plane;
        }
        destination[index] = static_cast<uint8_t>(pixel);
    }
}
