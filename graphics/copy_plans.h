// The clipping and sampling that the linear and the banked copies share, so that both draw the same pixels.
#pragma once

#include "graphics/drawing.h"

// A copy, cut down to what lies inside both views.
struct BlitPlan {
    BlitPlan(const Rect& sourceBounds, const Rect& destinationBounds, const Rect& from, Point to);

    Rect From;  // empty when there is nothing to copy
    Point To;
};

// A copy between a view and a buffer that holds all of a rectangle.
class BufferPlan {
public:
    BufferPlan(const Rect& bounds, const Rect& area, size_t bufferSize);

    // Calls copy(x, y, part of the buffer) for each row inside the view.
    template <class Buffer, class Copy> void ForEachRow(Buffer buffer, Copy copy) const {
        for (int y = visible_.Y; y < visible_.Bottom(); ++y)
            copy(visible_.X, y, buffer.subspan(RowStart(y) + (visible_.X - area_.X), visible_.Width));
    }

private:
    size_t RowStart(int y) const { return static_cast<size_t>(y - area_.Y) * area_.Width; }

    Rect area_;
    Rect visible_;
};

class ScalePlan {
public:
    ScalePlan(const MemoryView& source, const Rect& destinationBounds, const Rect& from, const Rect& to,
              Transparency transparency, Bytes remap);

    // Calls draw(source row, x, y, width) for each row of the destination.
    template <class Draw> void ForEachRow(Draw draw) const {
        int sourceY = start_.Y;
        int error = -toHeight_;
        for (int y = visible_.Y; y < visible_.Bottom(); ++y) {
            draw(source_.At(0, std::min(sourceY, source_.Height() - 1)), visible_.X, y, visible_.Width);
            sourceY += fromHeight_ / toHeight_;
            error += fromHeight_ % toHeight_;
            if (error > 0) {
                ++sourceY;
                error -= toHeight_;
            }
        }
    }

    // Draws the part of a destination row that starts `skipped` pixels into it.
    void DrawRow(const uint8_t* sourceRow, size_t skipped, MutableBytes part) const;

private:
    const MemoryView& source_;
    Transparency transparency_;
    Bytes remap_;
    int fromHeight_;
    int toHeight_;
    Point start_;
    Rect visible_;
    int64_t stepX_ = 0;
};
