/*
 * Fits a rectangle into an area whose corner is (0, 0), by cutting or by moving, and works on the
 * caller's rectangle in place.
 */
#include "graphics/geometry.h"

namespace {

bool KeepSpanInside(int& start, int length, int areaLength) {
    if (start > 0 && start + length <= areaLength) return false;
    // A start of 90 with length 20 in an area of 100 becomes 80; a start of 0 or less becomes 0.
    start = start > 0 ? areaLength - length : 0;
    return true;
}

}  // namespace

Clipping ClipRectToArea(Rect& rect, int areaWidth, int areaHeight) {
    const int right = rect.Right();
    const int bottom = rect.Bottom();
    if (std::max(rect.X, right) < 0 || std::min(rect.X, right) > areaWidth) return Clipping::Outside;
    if (std::max(rect.Y, bottom) < 0 || std::min(rect.Y, bottom) > areaHeight) return Clipping::Outside;

    const int left = std::max(rect.X, 0);
    const int top = std::max(rect.Y, 0);
    const Rect clipped{left, top, std::min(right, areaWidth) - left, std::min(bottom, areaHeight) - top};
    if (clipped == rect) return Clipping::Inside;

    rect = clipped;
    // At X 100 in a width of 100 nothing is left, so the answer is Outside; a rectangle ending
    // exactly at 0 still counts as Clipped, with width 0.
    const bool nothingLeft =
        (right > areaWidth && rect.Width <= 0) || (bottom > areaHeight && rect.Height <= 0);
    return nothingLeft ? Clipping::Outside : Clipping::Clipped;
}

bool KeepRectInside(Rect& rect, int areaWidth, int areaHeight) {
    const bool across = KeepSpanInside(rect.X, rect.Width, areaWidth);
    const bool down = KeepSpanInside(rect.Y, rect.Height, areaHeight);
    return across || down;
}
