// Filling, lines, copying and scaling on memory views. Everything here clips to the views it is given.
#pragma once

#include "graphics/surface.h"

enum class Transparency { Opaque, SkipColourZero };

// Outside the view nothing is written, and 0 is read.
void WritePixel(const MemoryView& view, int x, int y, uint8_t colour);
uint8_t ReadPixel(const MemoryView& view, int x, int y);

void ClearView(const MemoryView& view, uint8_t colour = 0);

// Boxes and lines include both of their corners, which may come in either order.
void FillBox(const MemoryView& view, int x1, int y1, int x2, int y2, uint8_t colour);
void DrawClippedLine(const MemoryView& view, int x1, int y1, int x2, int y2, uint8_t colour);
void DrawRectOutline(const MemoryView& view, int x1, int y1, int x2, int y2, uint8_t colour);

inline void DrawLine(const MemoryView& view, int x1, int y1, int x2, int y2, uint8_t colour) {
    DrawClippedLine(view, x1, y1, x2, y2, colour);
}

// An empty rectangle draws nothing.
void FillBox(const MemoryView& view, const Rect& box, uint8_t colour);
void DrawRectOutline(const MemoryView& view, const Rect& box, uint8_t colour);

// Every pixel of the box becomes its entry in the table.
void RemapBox(const MemoryView& view, const Rect& box, Bytes table);

// The two rectangles may overlap.
void BlitView(const MemoryView& source, const MemoryView& destination, const Rect& from, Point to,
              Transparency transparency = Transparency::Opaque);

// Transparency goes by the source's colour, ahead of the remap table.
void ScaleBlit(const MemoryView& source, const MemoryView& destination, const Rect& from, const Rect& to,
               Transparency transparency = Transparency::Opaque, Bytes remap = {});

// The buffer holds the whole rectangle row after row; its parts outside the view are passed over.
// Nothing is copied when the buffer ends ahead of the last row that is inside the view.
void CopyViewToLinear(const MemoryView& view, const Rect& area, MutableBytes buffer);
void CopyLinearToView(const Rect& area, Bytes buffer, const MemoryView& view);
