/*
 * Sends screen drawing through one table of function pointers, PageDrawTable, which is replaced as
 * a whole by the linear or the banked set. The linear routines lay a memory canvas over the video
 * window and pass it to the same functions that draw on memory views. ShowOnScreen and
 * FetchFromScreen look in the table at each call and so follow a switch at once. Switching changes
 * the table alone, so it has to go along with the matching display mode.
 */
#include "graphics/page_table.h"

#include "graphics/banked_page.h"
#include "graphics/font.h"
#include "platform/display.h"

namespace {

// In the linear mode the whole display lies in the window, and is drawn on like any other memory.
MemoryCanvas InMemory(const ScreenView& screen) {
    // The window is asked for on each call, so no pointer to it is kept across a mode switch.
    return {screen.Width(), screen.Height(), platform::VideoWindow()};
}

void LinearCopyToScreen(const MemoryView& source, const ScreenView& screen, const Rect& from, Point to,
                        Transparency transparency) {
    BlitView(source, InMemory(screen), from, to, transparency);
}

void LinearCopyFromScreen(const ScreenView& screen, const MemoryView& destination, const Rect& from, Point to,
                          Transparency transparency) {
    BlitView(InMemory(screen), destination, from, to, transparency);
}

void LinearCopyWithinScreen(const ScreenView& source, const ScreenView& destination, const Rect& from,
                            Point to, Transparency transparency) {
    // Both canvases lie over the same window with no copy in between, so when the two rectangles
    // overlap the result depends on the order in which BlitView copies.
    BlitView(InMemory(source), InMemory(destination), from, to, transparency);
}

void LinearScaleToScreen(const MemoryView& source, const ScreenView& screen, const Rect& from, const Rect& to,
                         Transparency transparency, Bytes remap) {
    ScaleBlit(source, InMemory(screen), from, to, transparency, remap);
}

void LinearScaleFromScreen(const ScreenView& screen, const MemoryView& destination, const Rect& from,
                           const Rect& to, Transparency transparency, Bytes remap) {
    ScaleBlit(InMemory(screen), destination, from, to, transparency, remap);
}

void LinearScaleWithinScreen(const ScreenView& source, const ScreenView& destination, const Rect& from,
                             const Rect& to, Transparency transparency, Bytes remap) {
    ScaleBlit(InMemory(source), InMemory(destination), from, to, transparency, remap);
}

void LinearClearScreen(const ScreenView& screen, uint8_t colour) {
    ClearView(InMemory(screen), colour);
}

void LinearScreenToBuffer(const ScreenView& screen, const Rect& area, MutableBytes buffer) {
    CopyViewToLinear(InMemory(screen), area, buffer);
}

// While the linear set is in use, CopyDifferencesToScreen sends its changed runs through here as
// areas one row high.
void LinearBufferToScreen(const Rect& area, Bytes buffer, const ScreenView& screen) {
    CopyLinearToView(area, buffer, InMemory(screen));
}

void LinearPutPixel(const ScreenView& screen, int x, int y, uint8_t colour) {
    WritePixel(InMemory(screen), x, y, colour);
}

uint8_t LinearGetPixel(const ScreenView& screen, int x, int y) {
    return ReadPixel(InMemory(screen), x, y);
}

void LinearPrintText(const ScreenView& screen, std::string_view text, int x, int y, uint8_t foreground,
                     uint8_t background) {
    PrintIntoBuffer(InMemory(screen), text, x, y, foreground, background);
}

// The entries must keep the order of the members in PageRoutines. A new member left out here would
// still compile, but as a null pointer that crashes at its first call.
constexpr PageRoutines LinearPageRoutines = {
    .CopyToScreen = LinearCopyToScreen,
    .ScaleToScreen = LinearScaleToScreen,
    .ClearScreen = LinearClearScreen,
    .ScreenToBuffer = LinearScreenToBuffer,
    .PutScreenPixel = LinearPutPixel,
    .GetScreenPixel = LinearGetPixel,
    .BufferToScreen = LinearBufferToScreen,
    .CopyFromScreen = LinearCopyFromScreen,
    .CopyWithinScreen = LinearCopyWithinScreen,
    .ScaleFromScreen = LinearScaleFromScreen,
    .ScaleWithinScreen = LinearScaleWithinScreen,
    .PrintToScreen = LinearPrintText,
};

}  // namespace

// Filled in at compile time, so even code that runs during static initialisation finds the
// routines in place.
constinit PageRoutines PageDrawTable = LinearPageRoutines;

void UseLinearPageRoutines() {
    PageDrawTable = LinearPageRoutines;
}

void UseBankedPageRoutines() {
    PageDrawTable = BankedPageRoutines;
}

void ShowOnScreen(const MemoryView& page, const Rect& area) {
    // Opaque, so that pixels of the transparent colour are copied too and the screen matches the
    // page.
    PageDrawTable.CopyToScreen(page, ScreenPage, area, {area.X, area.Y}, Transparency::Opaque);
}

void FetchFromScreen(const MemoryView& page, const Rect& area) {
    PageDrawTable.CopyFromScreen(ScreenPage, page, area, {area.X, area.Y}, Transparency::Opaque);
}
