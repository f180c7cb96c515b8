/*
 * Shrinks the frames of a shape set to a few sampled pixels per cell, and finds one cell's samples
 * again in the result. BuildRadarIcon unpacks each frame into one reused buffer, which AppendCell
 * samples cell by cell. RadarIconCell relies on the same order to find its place, so the two must
 * change together.
 */
#include "world/kinds/radar_icon.h"

#include "graphics/shape_set.h"
#include "world/geometry.h"

namespace {

constexpr int SamplesAcross = 3;
constexpr size_t SamplesInCell = SamplesAcross * SamplesAcross;
constexpr int SampleSpacing = CellPixels / SamplesAcross;
constexpr uint8_t ShadowColour = 4;

// No picture on the map is larger than the screen.
constexpr int LongestSide = 320;

struct Frame {
    int Width;
    int Height;
    ByteBuffer Pixels;

    bool Holds(int x, int y) const { return x >= 0 && x < Width && y >= 0 && y < Height; }

    uint8_t At(int x, int y) const { return Holds(x, y) ? Pixels[y * Width + x] : 0; }

    // The colour at a point or, where that is transparent or shadow, below and to the right of it;
    // failing that, whatever lies above and to the left.
    uint8_t Sample(int x, int y) const {
        // Sizes are rounded to whole cells, so a sample may fall outside the picture. Without this
        // check, a point just past the bottom right corner would take the corner's pixel through
        // the last line.
        if (!Holds(x, y)) return 0;
        for (const int step : {0, 1}) {
            const uint8_t colour = At(x + step, y + step);
            if (colour != 0 && colour != ShadowColour) return colour;
        }
        return At(x - 1, y - 1);
    }
};

void AppendCell(ByteBuffer& icon, const Frame& frame, int left, int top) {
    for (int y = SampleSpacing / 2; y < CellPixels; y += SampleSpacing) {
        for (int x = SampleSpacing / 2; x < CellPixels; x += SampleSpacing) {
            icon.push_back(frame.Sample(left + x, top + y));
        }
    }
}

uint8_t CellsAlong(int pixels) {
    // Rounds to the nearest cell: if a cell is 24 pixels, 35 make 1 and 36 make 2.
    return static_cast<uint8_t>((pixels + CellPixels / 2) / CellPixels);
}

}  // namespace

ByteBuffer BuildRadarIcon(Bytes shapeSet, int firstFrame, int frameCount) {
    Frame frame{ShapeSetFrameWidth(shapeSet), ShapeSetFrameHeight(shapeSet)};
    if (shapeSet.empty() || std::max(frame.Width, frame.Height) > LongestSide) return {};
    if (frameCount == -1) frameCount = ShapeSetFrameCount(shapeSet);

    const uint8_t columns = CellsAlong(frame.Width);
    const uint8_t rows = CellsAlong(frame.Height);
    ByteBuffer icon = {columns, rows};
    frame.Pixels.resize(frame.Width * frame.Height);
    for (int number = firstFrame; number < firstFrame + frameCount; ++number) {
        // The buffer may still hold the frame before. A failed frame is cleared but still sampled,
        // so that later frames keep their places.
        if (UnpackShapeFrame(shapeSet, number, frame.Pixels) == 0) std::ranges::fill(frame.Pixels, 0);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                AppendCell(icon, frame, column * CellPixels, row * CellPixels);
            }
        }
    }
    return icon;
}

Bytes RadarIconCell(Bytes icon, int frame, int column, int row) {
    ByteReader reader(icon);
    const int columns = reader.U8();
    const int rows = reader.U8();
    if (frame < 0 || column < 0 || column >= columns || row < 0 || row >= rows) return {};
    // With 2 columns and 3 rows, frame 1, column 1, row 2 is cell (1 * 3 + 2) * 2 + 1 = 11, so 99
    // bytes are skipped. Frames count from the first one built.
    reader.Skip(SamplesInCell * ((static_cast<size_t>(frame) * rows + row) * columns + column));
    return reader.Take(SamplesInCell);
}
