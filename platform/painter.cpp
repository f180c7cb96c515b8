/*
 * Scales a picture of colour indices onto a 32-bit canvas, repainting only what changed since the
 * last call. Paint passes over rows that stayed the same, narrows the others to the run that
 * differs from painted_, and has PaintRun stretch that run; the band it returns spans the canvas
 * rows concerned. The canvas must keep its contents between calls while the viewport stays the
 * same.
 */
#include "platform/painter.h"

#include <algorithm>
#include <cstring>

namespace platform {

Painter::Band Painter::Paint(const Picture& picture, const ColourTable& colours, const Viewport& viewport,
                             Canvas canvas) {
    const bool afresh = painted_.empty() || viewport != viewport_;
    if (afresh) StartAfresh(viewport);
    const bool sameColours = !afresh && colours == colours_;

    Band band;
    const int width = picture.Width;
    for (int y = 0; y < picture.Height; ++y) {
        const size_t row = static_cast<size_t>(y * width);
        const uint8_t* pixels = &picture.Pixels[row];
        if (sameColours && std::memcmp(pixels, &picture_.Pixels[row], static_cast<size_t>(width)) == 0)
            continue;

        uint32_t* painted = &painted_[row];
        // Equal pixels are trimmed from both ends only: changes at 3 and 7 give the run 3 to 8,
        // end excluded. When starting afresh the whole row is painted, as painted_ says nothing
        // about the canvas then.
        int first = 0;
        int end = width;
        while (!afresh && first < end && painted[first] == colours[pixels[first]]) ++first;
        while (!afresh && first < end && painted[end - 1] == colours[pixels[end - 1]]) --end;
        if (first == end) continue;

        for (int x = first; x < end; ++x) painted[x] = colours[pixels[x]];
        PaintRun(y, first, end, canvas);
        // Equal ends mean an empty band. Rows come from the top down, so later ones only move
        // Bottom.
        if (band.Top == band.Bottom) band.Top = viewport.Down.PlaceOf(y);
        band.Bottom = viewport.Down.PlaceOf(y + 1);
    }
    picture_ = picture;
    colours_ = colours;
    return band;
}

void Painter::StartAfresh(const Viewport& viewport) {
    viewport_ = viewport;
    const ViewportAxis& across = viewport.Across;
    // Rows are Across.Pixels long here but picture.Width long in Paint, so the two must agree.
    painted_.resize(static_cast<size_t>(across.Pixels * viewport.Down.Pixels));
    pixelOfColumn_.clear();
    for (int column = 0; column < across.Start + across.Length; ++column) {
        pixelOfColumn_.push_back(across.PixelAt(column));
    }
}

void Painter::PaintRun(int y, int first, int end, Canvas canvas) const {
    const int left = viewport_.Across.PlaceOf(first);
    const int right = viewport_.Across.PlaceOf(end);
    const int top = viewport_.Down.PlaceOf(y);
    const int bottom = viewport_.Down.PlaceOf(y + 1);
    // A viewport lower than the picture leaves some rows without a canvas line.
    if (top == bottom) return;

    const uint32_t* source = &painted_[static_cast<size_t>(y * viewport_.Across.Pixels)];
    const int* pixelOfColumn = pixelOfColumn_.data();
    uint32_t* line = &canvas.Pixels[static_cast<size_t>(top * canvas.Pitch)];
    for (int column = left; column < right; ++column) line[column] = source[pixelOfColumn[column]];
    for (int copy = 1; copy < bottom - top; ++copy) {
        std::copy(line + left, line + right, line + copy * canvas.Pitch + left);
    }
}

}  // namespace platform
