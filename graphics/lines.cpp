/*
 * Draws lines and box outlines, cut to the view. DrawClippedLine first has ClipLine move the ends
 * inside the bounds, then orders them from top to bottom and lets DrawDownward set the pixels,
 * which does no bounds checks of its own. The outlines are four such lines, each clipped by
 * itself.
 */
#include <cstdlib>
#include <utility>

#include "core/enums.h"
#include "graphics/drawing.h"

namespace {

enum class Beyond : uint8_t { Top = 1, Bottom = 2, Left = 4, Right = 8 };

Flags<Beyond> EdgesPassed(Point point, const Rect& bounds) {
    Flags<Beyond> edges;
    edges.Set(Beyond::Top, point.Y < 0);
    edges.Set(Beyond::Bottom, point.Y >= bounds.Height);
    edges.Set(Beyond::Left, point.X < 0);
    edges.Set(Beyond::Right, point.X >= bounds.Width);
    return edges;
}

// The order matters only beyond a corner, where it decides how the line's pixels are rounded.
Beyond FirstEdgeToClip(Flags<Beyond> edges) {
    if (edges.Has(Beyond::Left)) return edges.Has(Beyond::Bottom) ? Beyond::Bottom : Beyond::Left;
    if (edges.Has(Beyond::Top)) return Beyond::Top;
    return edges.Has(Beyond::Right) ? Beyond::Right : Beyond::Bottom;
}

// Slides an end along its line until `across` is `edge`.
void SlideTo(int edge, int& across, int& along, int64_t otherAcross, int64_t otherAlong) {
    // Needs the old `across`, so that is changed last; 64 bits keep the product from overflowing.
    // From (-10, 0) towards (10, 20), the left edge gives y = 0 + 20 * 10 / 20 = 10. The divisor
    // is not 0, because ClipLine has made sure that the other end is not past the same edge.
    along =
        static_cast<int>(along + (otherAlong - along) * (int64_t{edge} - across) / (otherAcross - across));
    across = edge;
}

void ClipEnd(Point& end, Point other, const Rect& bounds) {
    switch (FirstEdgeToClip(EdgesPassed(end, bounds))) {
        case Beyond::Top: return SlideTo(0, end.Y, end.X, other.Y, other.X);
        case Beyond::Bottom: return SlideTo(bounds.Height - 1, end.Y, end.X, other.Y, other.X);
        case Beyond::Left: return SlideTo(0, end.X, end.Y, other.X, other.Y);
        case Beyond::Right: return SlideTo(bounds.Width - 1, end.X, end.Y, other.X, other.Y);
    }
}

// The ends take turns, the second one first. False when the line misses the bounds.
bool ClipLine(Point& first, Point& second, const Rect& bounds) {
    Point* next = &second;
    Point* other = &first;
    for (;; std::swap(next, other)) {
        const Flags<Beyond> nextEdges = EdgesPassed(*next, bounds);
        const Flags<Beyond> otherEdges = EdgesPassed(*other, bounds);
        // With both ends past the same edge, no part of the line can be inside. This is tested
        // again after each cut, as a line may pass outside a corner.
        if (nextEdges.HasAny(otherEdges)) return false;
        if ((nextEdges | otherEdges).IsEmpty()) return true;
        if (!nextEdges.IsEmpty()) ClipEnd(*next, *other, bounds);
    }
}

void DrawDownward(const MemoryView& view, Point upper, Point lower, uint8_t colour) {
    int longer = std::abs(lower.X - upper.X);
    int shorter = lower.Y - upper.Y;
    ptrdiff_t longerStep = lower.X < upper.X ? -1 : 1;
    ptrdiff_t shorterStep = view.Pitch();
    // Walks along the longer axis, one pixel each time, so that the line has no gaps.
    if (longer < shorter) {
        std::swap(longer, shorter);
        std::swap(longerStep, shorterStep);
    }

    uint8_t* const start = view.At(upper.X, upper.Y);
    ptrdiff_t offset = 0;
    // Starting at half rounds the steps evenly: with 4 across and 2 down, the five pixels lie on
    // rows 0, 0, 1, 1 and 2.
    int error = longer / 2;
    for (int i = 0; i <= longer; ++i) {
        start[offset] = colour;
        offset += longerStep;
        error -= shorter;
        if (error < 0) {
            error += longer;
            offset += shorterStep;
        }
    }
}

}  // namespace

void DrawClippedLine(const MemoryView& view, int x1, int y1, int x2, int y2, uint8_t colour) {
    Point first{x1, y1};
    Point second{x2, y2};
    // No point is inside an empty view, so clipping could not bring an end into it.
    if (view.Bounds().IsEmpty() || !ClipLine(first, second, view.Bounds())) return;
    // DrawDownward needs the upper end first: its row difference must not be negative, and it only
    // steps down.
    if (first.Y > second.Y) std::swap(first, second);
    DrawDownward(view, first, second, colour);
}

void DrawRectOutline(const MemoryView& view, int x1, int y1, int x2, int y2, uint8_t colour) {
    DrawClippedLine(view, x1, y1, x2, y1, colour);
    DrawClippedLine(view, x1, y2, x2, y2, colour);
    DrawClippedLine(view, x1, y1, x1, y2, colour);
    DrawClippedLine(view, x2, y1, x2, y2, colour);
}

void DrawRectOutline(const MemoryView& view, const Rect& box, uint8_t colour) {
    // The corners passed on are themselves drawn, while Right and Bottom lie one past the box.
    if (!box.IsEmpty()) DrawRectOutline(view, box.X, box.Y, box.Right() - 1, box.Bottom() - 1, colour);
}
