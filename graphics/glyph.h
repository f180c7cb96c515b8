// One character of the current font, as the linear and the banked printer both draw it.
#pragma once

#include <cstdint>

#include "core/bytes.h"
#include "graphics/geometry.h"

// Puts the printer's two colours into the text remap table.
void SetTextColours(uint8_t foreground, uint8_t background);

class Glyph {
public:
    explicit Glyph(char character);

    int Width() const { return width_; }

    // What it paints when its corner is at (x, y); empty when the font is damaged there.
    Rect AreaAt(int x, int y) const { return {x, y, width_, paintedRows_}; }

    // Paints the part of a row that starts at `column`.
    void PaintRow(int row, int column, MutableBytes part) const;

private:
    size_t RowSize() const { return static_cast<size_t>(width_ + 1) / 2; }

    int width_ = 0;
    int blankRowsAbove_ = 0;
    int storedRows_ = 0;
    int paintedRows_ = 0;
    Bytes pixels_;
};
