// Points and rectangles in pixels, and the ways of fitting a rectangle into an area.
#pragma once

#include <algorithm>

struct Point {
    int X = 0;
    int Y = 0;

    constexpr bool operator==(const Point&) const = default;
};

struct Rect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    // The first column and the first row that are no longer part of it.
    constexpr int Right() const { return X + Width; }
    constexpr int Bottom() const { return Y + Height; }

    constexpr bool IsEmpty() const { return Width <= 0 || Height <= 0; }
    constexpr bool Contains(int x, int y) const { return x >= X && x < Right() && y >= Y && y < Bottom(); }
    constexpr bool operator==(const Rect&) const = default;
};

// What two rectangles share; all zero when they share nothing.
constexpr Rect Intersection(const Rect& a, const Rect& b) {
    const int left = std::max(a.X, b.X);
    const int top = std::max(a.Y, b.Y);
    const Rect shared{left, top, std::min(a.Right(), b.Right()) - left,
                      std::min(a.Bottom(), b.Bottom()) - top};
    return shared.IsEmpty() ? Rect{} : shared;
}

enum class Clipping { Outside = -1, Inside = 0, Clipped = 1 };

// Cuts the rectangle down to the area that starts at (0, 0).
Clipping ClipRectToArea(Rect& rect, int areaWidth, int areaHeight);

// Moves the rectangle into the area. True when it was moved, and also when it already touched the
// left or the top edge.
bool KeepRectInside(Rect& rect, int areaWidth, int areaHeight);
