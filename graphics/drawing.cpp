/*
 * Draws on memory views by first cutting each request to the view, then working on whole rows
 * through row pointers. The corner form of FillBox and ClearView both end in the rectangle form.
 * Copies and scaling take their clipped geometry from the plans in copy_plans, which leaves only
 * the moving of pixels here. Views may share memory, so BlitView chooses its direction from the
 * addresses of the two areas.
 */
#include "graphics/drawing.h"

#include <cstdlib>
#include <cstring>
#include <functional>

#include "graphics/copy_plans.h"

namespace {

Rect BoxBetween(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    // Both corners belong to the box, hence the 1: corners at 10 and 4 give a start of 4 and a
    // width of 7.
    return {std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1};
}

// A row that overlaps itself must be walked from its far end when it moves right, or pixels would
// be read after they were overwritten.
void CopyRowTransparently(const uint8_t* from, uint8_t* to, int width, bool backward) {
    if (backward) {
        for (int x = width - 1; x >= 0; --x) to[x] = from[x] == TransparentColour ? to[x] : from[x];
    } else {
        for (int x = 0; x < width; ++x) to[x] = from[x] == TransparentColour ? to[x] : from[x];
    }
}

}  // namespace

void WritePixel(const MemoryView& view, int x, int y, uint8_t colour) {
    if (view.Bounds().Contains(x, y)) *view.At(x, y) = colour;
}

uint8_t ReadPixel(const MemoryView& view, int x, int y) {
    return view.Bounds().Contains(x, y) ? *view.At(x, y) : 0;
}

void ClearView(const MemoryView& view, uint8_t colour) {
    FillBox(view, view.Bounds(), colour);
}

void FillBox(const MemoryView& view, int x1, int y1, int x2, int y2, uint8_t colour) {
    // Corners keep only their low 16 bits, read as signed, so 65535 means -1.
    const auto low = [](int value) { return static_cast<int16_t>(value); };
    FillBox(view, BoxBetween(low(x1), low(y1), low(x2), low(y2)), colour);
}

void FillBox(const MemoryView& view, const Rect& box, uint8_t colour) {
    const Rect visible = Intersection(box, view.Bounds());
    if (visible.IsEmpty()) return;
    // Rows as wide as the pitch have no gap between them and can be filled in one run.
    if (visible.Width == view.Pitch()) {
        std::fill_n(view.At(0, visible.Y), visible.Width * visible.Height, colour);
        return;
    }
    for (int y = visible.Y; y < visible.Bottom(); ++y)
        std::fill_n(view.At(visible.X, y), visible.Width, colour);
}

void RemapBox(const MemoryView& view, const Rect& box, Bytes table) {
    // Each pixel value is used as an index without a further check, so a table that does not
    // qualify changes nothing.
    if (!IsRemapTable(table)) return;
    const Rect visible = Intersection(box, view.Bounds());
    for (int y = visible.Y; y < visible.Bottom(); ++y) {
        for (uint8_t& pixel : MutableBytes(view.At(visible.X, y), visible.Width)) pixel = table[pixel];
    }
}

void BlitView(const MemoryView& source, const MemoryView& destination, const Rect& from, Point to,
              Transparency transparency) {
    const BlitPlan plan(source.Bounds(), destination.Bounds(), from, to);
    if (plan.From.IsEmpty()) return;
    const uint8_t* sourceStart = source.At(plan.From.X, plan.From.Y);
    uint8_t* destinationStart = destination.At(plan.To.X, plan.To.Y);
    if (sourceStart == destinationStart) return;

    // Within one page, no pixel may be overwritten ahead of being read.
    const bool backward = std::less<const uint8_t*>()(sourceStart, destinationStart);
    for (int i = 0; i < plan.From.Height; ++i) {
        // Moving a box down by two rows starts at its bottom row, so that the rows beneath are
        // read before they are overwritten. Within an opaque row memmove deals with the overlap
        // itself.
        const int row = backward ? plan.From.Height - 1 - i : i;
        const uint8_t* sourceRow = sourceStart + row * source.Pitch();
        uint8_t* destinationRow = destinationStart + row * destination.Pitch();
        if (transparency == Transparency::Opaque) {
            std::memmove(destinationRow, sourceRow, plan.From.Width);
        } else {
            CopyRowTransparently(sourceRow, destinationRow, plan.From.Width, backward);
        }
    }
}

void ScaleBlit(const MemoryView& source, const MemoryView& destination, const Rect& from, const Rect& to,
               Transparency transparency, Bytes remap) {
    const ScalePlan plan(source, destination.Bounds(), from, to, transparency, remap);
    plan.ForEachRow([&](const uint8_t* sourceRow, int x, int y, size_t width) {
        // Rows in a linear view are drawn in one piece, so no pixels are skipped.
        plan.DrawRow(sourceRow, 0, {destination.At(x, y), width});
    });
}

void CopyViewToLinear(const MemoryView& view, const Rect& area, MutableBytes buffer) {
    BufferPlan(view.Bounds(), area, buffer.size()).ForEachRow(buffer, [&](int x, int y, MutableBytes row) {
        std::memmove(row.data(), view.At(x, y), row.size());
    });
}

void CopyLinearToView(const Rect& area, Bytes buffer, const MemoryView& view) {
    BufferPlan(view.Bounds(), area, buffer.size()).ForEachRow(buffer, [&](int x, int y, Bytes row) {
        std::memmove(view.At(x, y), row.data(), row.size());
    });
}
