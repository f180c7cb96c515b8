/*
 * Reads glyphs from the selected font and paints them through a colour table shared by all text.
 * SelectFont must come before any glyph is made, since it sets the font data, the widths and the
 * height that the other functions use. PrintIntoBuffer sets two colours, then builds a Glyph for
 * each character, clips it in DrawGlyph and lets PaintRow translate its pixels. Colours and
 * spacing are global and stay in force from one call to the next.
 */
#include "graphics/font.h"

#include <array>

#include "graphics/glyph.h"

Bytes CurrentFont;
Bytes FontWidthTable;
int FontHeight = 0;
int FontMaxWidth = 0;
int FontXSpacing = 0;
int FontYSpacing = 0;

namespace {

// Where the header keeps the offset of each section.
enum class Section : size_t { Info = 4, GlyphOffsets = 6, Widths = 8, Rows = 12 };

constexpr size_t HeightInInfo = 4;
constexpr uint8_t LowNibble = 0x0F;
constexpr uint8_t HighNibble = 0xF0;

// Each pixel value has two entries, because PaintRow masks the upper half of a byte without
// shifting it down. Value 3 is looked up at 0x03 or at 0x30, so both entries must be changed
// together, as SetTextColour does.
constinit std::array<uint8_t, RemapTableSize> TextColours = [] {
    std::array<uint8_t, RemapTableSize> table{};
    for (uint8_t value = 0; value < FontPixelValues; ++value)
        table[value] = table[value * FontPixelValues] = value;
    return table;
}();

void SetTextColour(int value, uint8_t colour) {
    TextColours[value] = TextColours[value * FontPixelValues] = colour;
}

ByteReader ReaderInto(Section section, size_t offset) {
    ByteReader reader(CurrentFont);
    reader.Seek(static_cast<size_t>(section));
    // The header field holds a 16-bit offset from the start of the font, to which the caller's
    // offset within the section is added.
    reader.Seek(reader.U16() + offset);
    return reader;
}

int GlyphWidth(char character) {
    const auto code = static_cast<uint8_t>(character);
    // A character beyond the end of the table is 0 wide.
    return code < FontWidthTable.size() ? FontWidthTable[code] : 0;
}

void DrawGlyph(const MemoryView& view, const Glyph& glyph, Point corner) {
    const Rect visible = Intersection(glyph.AreaAt(corner.X, corner.Y), view.Bounds());
    for (int y = visible.Y; y < visible.Bottom(); ++y)
        glyph.PaintRow(y - corner.Y, visible.X - corner.X,
                       MutableBytes(view.At(visible.X, y), visible.Width));
}

}  // namespace

Bytes SelectFont(Bytes font) {
    const Bytes former = CurrentFont;
    // An empty font changes nothing, so passing one is a way to ask for the current font.
    if (font.empty()) return former;

    CurrentFont = font;
    FontWidthTable = ReaderInto(Section::Widths, 0).Rest();
    ByteReader info = ReaderInto(Section::Info, HeightInInfo);
    FontHeight = info.U8();
    FontMaxWidth = info.U8();
    return former;
}

int CharAdvance(char character) {
    return GlyphWidth(character) + static_cast<int16_t>(FontXSpacing);
}

int TextExtent(std::string_view text) {
    int16_t widest = 0;
    int16_t line = 0;
    for (const char character : TextBeforeNul(BytesOf(text))) {
        if (character == '\r') {
            widest = std::max(widest, line);
            line = 0;
        } else {
            line = static_cast<int16_t>(line + CharAdvance(character));
        }
    }
    // The last line has no '\r' behind it and is compared only here.
    return std::max(widest, line);
}

MutableBytes TextRemapTable() {
    return TextColours;
}

void SetTextRemapSpan(Bytes colours, int first, int last) {
    first &= LowNibble;
    // The span also ends where the given colours run out: four colours from value 2 on stop at 5,
    // even if `last` is 15.
    last = std::min(last & LowNibble, first + static_cast<int>(colours.size()) - 1);
    for (int value = first; value <= last; ++value) SetTextColour(value, colours[value - first]);
}

void SetTextColours(uint8_t foreground, uint8_t background) {
    SetTextColour(FontBackgroundValue, background);
    SetTextColour(FontForegroundValue, foreground);
}

Glyph::Glyph(char character) : width_(GlyphWidth(character)) {
    // Both tables have two bytes for each character, so 'A', code 65, is found at 130.
    const size_t entry = static_cast<uint8_t>(character) * sizeof(uint16_t);
    ByteReader rows = ReaderInto(Section::Rows, entry);
    blankRowsAbove_ = rows.U8();
    storedRows_ = rows.U8();
    if (!rows.Ok()) return;
    if (storedRows_ == 0) {
        paintedRows_ = blankRowsAbove_;
        return;
    }

    ByteReader pixels = ReaderInto(Section::GlyphOffsets, entry);
    pixels.Seek(pixels.U16());
    pixels_ = pixels.Take(RowSize() * storedRows_);
    // The background is painted down to the font's height, or further for a glyph that reaches
    // lower. In a font 8 high, 2 blank and 5 stored rows give 8, while 2 and 7 give 9.
    if (pixels.Ok()) paintedRows_ = std::max(FontHeight, blankRowsAbove_ + storedRows_);
}

void Glyph::PaintRow(int row, int column, MutableBytes part) const {
    const int storedRow = row - blankRowsAbove_;
    if (storedRow < 0 || storedRow >= storedRows_) {
        const uint8_t background = TextColours[FontBackgroundValue];
        if (background != TransparentColour) std::fill(part.begin(), part.end(), background);
        return;
    }

    const Bytes pairs = pixels_.subspan(RowSize() * storedRow);
    for (uint8_t& pixel : part) {
        // Two pixels share a byte, the left one in its lower half: column 5 is the upper half of
        // byte 2. `column` counts from the glyph's own edge, so a clipped row may start in the
        // middle of a byte.
        const uint8_t colour = TextColours[pairs[column / 2] & (column % 2 == 0 ? LowNibble : HighNibble)];
        if (colour != TransparentColour) pixel = colour;
        ++column;
    }
}

std::optional<Point> PrintIntoBuffer(const MemoryView& view, std::string_view text, int x, int y,
                                     uint8_t foreground, uint8_t background) {
    if (CurrentFont.empty() || y + FontHeight > view.Height()) return std::nullopt;
    SetTextColours(foreground, background);

    Point pen{x, y};
    const auto startLineAt = [&](int left) {
        pen = {left, pen.Y + FontHeight + FontYSpacing};
        return pen.Y + FontHeight <= view.Height();
    };
    for (const char character : TextBeforeNul(BytesOf(text))) {
        if (character == '\n' || character == '\r') {
            // A '\n' returns to the left edge of the view, a '\r' to the column where the text
            // began.
            if (!startLineAt(character == '\n' ? 0 : x)) return std::nullopt;
            continue;
        }
        const Glyph glyph(character);
        const int advance = glyph.Width() + FontXSpacing;
        const auto fits = [&] { return pen.X + advance <= view.Width(); };
        // The second fits() sees the pen that startLineAt has moved. A glyph too wide even for a
        // fresh line ends the printing, and what was drawn before it stays.
        if (!fits() && !(startLineAt(x) && fits())) return std::nullopt;
        DrawGlyph(view, glyph, pen);
        pen.X += advance;
    }
    return pen;
}
