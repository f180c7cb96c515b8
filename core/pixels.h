// Two small routines on plain pixels and palettes.
#pragma once

#include "core/bytes.h"

// Fills a 256-entry remap table that moves each colour towards `colour` by fraction / 256, and then
// takes the nearest of the palette's last 16. Does nothing unless palette and table are whole.
void BuildPaletteShiftTable(Bytes palette, MutableBytes table, uint8_t colour, int fraction);

struct PixelRows {
    uint8_t* TopLeft = nullptr;
    int Width = 0;
    int Height = 0;
    int RowStep = Width;
};

// Clipped at the right and the bottom; nothing is drawn when the corner lies outside.
void FillSquare(int x, int y, uint8_t colour, int size, const PixelRows& view);

// The same on a view of the graphics.
template <class View> void FillSquare(int x, int y, uint8_t colour, int size, const View& view) {
    FillSquare(x, y, colour, size, PixelRows{view.Address(), view.Width(), view.Height(), view.Pitch()});
}
