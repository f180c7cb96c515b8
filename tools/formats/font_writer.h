// Writes fonts.
#pragma once

#include <map>

#include "core/bytes.h"

namespace formats {

struct GlyphSource {
    int Width = 0;

    // Values 0 to 15, row after row, for the font's whole height; none for a blank glyph.
    // 0 is the background and 1 the foreground.
    ByteBuffer Pixels;
};

struct FontSource {
    int Height = 0;
    std::map<uint8_t, GlyphSource> Glyphs;  // a character that is left out has no width
};

// Empty when the format cannot hold the source.
ByteBuffer WriteFont(const FontSource& source);

}  // namespace formats
