/*
 * Writes a font of up to 256 glyphs with 4-bit pixels. Store trims each glyph and appends its rows
 * to a shared pixel buffer, noting offset and size for the tables. The tables are written
 * afterwards, when the widest glyph and the full size are known.
 */
#include "tools/formats/font_writer.h"

#include <array>

namespace formats {
namespace {

constexpr size_t CharacterCount = 256;
constexpr uint8_t HighestValue = 15;
constexpr uint8_t Marks[] = {0, 5};

// The sections, in the order in which we write them. The pixels are last.
constexpr uint16_t InfoOffset = 14;
// The sizes of the sections add up to offsets of 20, 532, 788 and 1300.
constexpr uint16_t GlyphTableOffset = InfoOffset + 6;
constexpr uint16_t WidthTableOffset = GlyphTableOffset + 2 * CharacterCount;
constexpr uint16_t RowTableOffset = WidthTableOffset + CharacterCount;
constexpr uint16_t PixelsOffset = RowTableOffset + 2 * CharacterCount;

struct StoredGlyph {
    uint16_t Offset = 0;
    uint8_t Width = 0;
    uint8_t RowsAbove = 0;
    uint8_t Rows = 0;
};

bool IsSound(const GlyphSource& glyph, int height) {
    if (glyph.Width < 0 || glyph.Width > UINT8_MAX) return false;
    // A glyph without pixels is allowed and counts as blank. Values above 15 would spill into the
    // neighbouring pixel.
    return glyph.Pixels.empty() ||
           (glyph.Pixels.size() == static_cast<size_t>(glyph.Width * height) &&
            *std::max_element(glyph.Pixels.begin(), glyph.Pixels.end()) <= HighestValue);
}

// Only the rows from the first to the last that has ink are stored. A blank glyph is all "rows above",
// since those are painted with the background.
StoredGlyph Store(const GlyphSource& glyph, int height, ByteWriter& pixels) {
    const auto row = [&](int y) { return Bytes(glyph.Pixels).subspan(y * glyph.Width, glyph.Width); };
    const auto isBlank = [&](int y) {
        return glyph.Pixels.empty() || std::count(row(y).begin(), row(y).end(), 0) == glyph.Width;
    };
    // With a height of 8 and ink in rows 2 to 5, top ends at 2 and bottom at 6, so four rows are
    // stored. For a blank glyph top reaches the height and no row is left.
    int top = 0;
    int bottom = height;
    while (top < bottom && isBlank(top)) ++top;
    while (bottom > top && isBlank(bottom - 1)) --bottom;

    const StoredGlyph stored{static_cast<uint16_t>(PixelsOffset + pixels.Size()),
                             static_cast<uint8_t>(glyph.Width), static_cast<uint8_t>(top),
                             static_cast<uint8_t>(bottom - top)};
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < glyph.Width; x += 2) {
            // The left pixel goes into the low four bits: 1 and 2 make 0x21. An odd width is
            // filled up with 0, so 5 pixels take 3 bytes.
            const uint8_t right = x + 1 < glyph.Width ? row(y)[x + 1] : 0;
            pixels.U8(static_cast<uint8_t>(right << 4 | row(y)[x]));
        }
    }
    return stored;
}

}  // namespace

ByteBuffer WriteFont(const FontSource& source) {
    if (source.Height <= 0 || source.Height > UINT8_MAX) return {};

    // Codes without a glyph keep offset, width and rows of 0.
    std::array<StoredGlyph, CharacterCount> glyphs{};
    ByteWriter pixels;
    uint8_t widest = 0;
    for (const auto& [code, glyph] : source.Glyphs) {
        if (!IsSound(glyph, source.Height)) return {};
        glyphs[code] = Store(glyph, source.Height, pixels);
        widest = std::max(widest, glyphs[code].Width);
    }
    // Store has already cut its offsets to 16 bits; this check discards the font if one of them
    // could have wrapped.
    if (PixelsOffset + pixels.Size() > UINT16_MAX) return {};

    ByteWriter file;
    file.U16(static_cast<uint16_t>(PixelsOffset + pixels.Size()));
    file.Append(Marks);
    // The header names the pixels before the row table, though they come after it in the file.
    for (const uint16_t offset :
         {InfoOffset, GlyphTableOffset, WidthTableOffset, PixelsOffset, RowTableOffset})
        file.U16(offset);
    file.Zeros(4);
    file.U8(static_cast<uint8_t>(source.Height));
    file.U8(widest);
    for (const StoredGlyph& glyph : glyphs) file.U16(glyph.Offset);
    for (const StoredGlyph& glyph : glyphs) file.U8(glyph.Width);
    for (const StoredGlyph& glyph : glyphs) {
        file.U8(glyph.RowsAbove);
        file.U8(glyph.Rows);
    }
    file.Append(pixels.Data());
    return file.Release();
}

}  // namespace formats
