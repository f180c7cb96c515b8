// The routines through which everything reaches the screen. The display mode decides whether they are
// the linear or the bank-switching ones:
//
//     PageDrawTable.ClearScreen(ScreenPage, 0);
#pragma once

#include <string_view>

#include "graphics/drawing.h"

// Each does what its counterpart for memory views does. Banked copies to and from memory are opaque.
struct PageRoutines {
    void (*CopyToScreen)(const MemoryView& source, const ScreenView& screen, const Rect& from, Point to,
                         Transparency transparency);
    void (*ScaleToScreen)(const MemoryView& source, const ScreenView& screen, const Rect& from,
                          const Rect& to, Transparency transparency, Bytes remap);
    void (*ClearScreen)(const ScreenView& screen, uint8_t colour);
    void (*ScreenToBuffer)(const ScreenView& screen, const Rect& area, MutableBytes buffer);
    void (*PutScreenPixel)(const ScreenView& screen, int x, int y, uint8_t colour);
    uint8_t (*GetScreenPixel)(const ScreenView& screen, int x, int y);
    void (*BufferToScreen)(const Rect& area, Bytes buffer, const ScreenView& screen);
    void (*CopyFromScreen)(const ScreenView& screen, const MemoryView& destination, const Rect& from,
                           Point to, Transparency transparency);
    void (*CopyWithinScreen)(const ScreenView& source, const ScreenView& destination, const Rect& from,
                             Point to, Transparency transparency);
    void (*ScaleFromScreen)(const ScreenView& screen, const MemoryView& destination, const Rect& from,
                            const Rect& to, Transparency transparency, Bytes remap);
    void (*ScaleWithinScreen)(const ScreenView& source, const ScreenView& destination, const Rect& from,
                              const Rect& to, Transparency transparency, Bytes remap);
    void (*PrintToScreen)(const ScreenView& screen, std::string_view text, int x, int y, uint8_t foreground,
                          uint8_t background);
};

// Linear from the start, since the game may draw ahead of its first mode switch.
extern PageRoutines PageDrawTable;

void UseLinearPageRoutines();
void UseBankedPageRoutines();

// The commonest uses of the table: a rectangle, or the whole page, to and from the same place on the screen.
void ShowOnScreen(const MemoryView& page, const Rect& area = ScreenPage.Bounds());
void FetchFromScreen(const MemoryView& page, const Rect& area = ScreenPage.Bounds());

// Presents a frame by writing only what differs from `shadow`, which holds the area as the screen last
// got it, row after row. The cursor is hidden only if its rows are written.
void CopyDifferencesToScreen(const Rect& area, const MemoryView& source, const ScreenView& screen,
                             MutableBytes shadow);
