/*
 * Draws, copies, scales and prints on a screen that is reached through a window onto one bank of
 * video memory at a time. Most routines clip first, then pass each row to ForEachBank, which
 * splits it wherever a bank ends. Copies and scalings that read from the screen and write to it
 * again go through canvases in ordinary memory. The window is shared, so a span from
 * VesaBankSelect is good only until the next selection. Callers come in through the table
 * BankedPageRoutines at the end.
 */
#include "graphics/banked_page.h"

#include "graphics/copy_plans.h"
#include "graphics/font.h"
#include "graphics/glyph.h"
#include "graphics/video_mode.h"

namespace {

// In pixels: the most that a copy within the screen moves at once, unless a single row is wider.
constexpr size_t ChunkSize = 8000;

// Calls use(pixels done so far, part of the window) for each bank that a run of pixels lies in.
template <class Use> void ForEachBank(const ScreenView& screen, int x, int y, size_t length, Use use) {
    // With banks of 65536 bytes, a run of 320 at offset 65400 is split into 136 and 184 pixels.
    // Each window must hold at least one byte, or the loop would not advance; a length of zero
    // selects nothing.
    for (size_t done = 0; done < length;) {
        const MutableBytes window = VesaBankSelect(screen.OffsetOf(x, y) + done);
        const MutableBytes part = window.first(std::min(window.size(), length - done));
        use(done, part);
        done += part.size();
    }
}

// Neither this nor ReadRun clips, so the caller must pass a run that lies on the screen.
void WriteRun(const ScreenView& screen, int x, int y, Bytes pixels) {
    ForEachBank(screen, x, y, pixels.size(), [&](size_t done, MutableBytes part) {
        std::copy_n(pixels.data() + done, part.size(), part.data());
    });
}

void ReadRun(const ScreenView& screen, int x, int y, MutableBytes pixels) {
    ForEachBank(screen, x, y, pixels.size(),
                [&](size_t done, Bytes part) { std::copy(part.begin(), part.end(), pixels.data() + done); });
}

// The unnamed last argument is only there to fit the page table: clear pixels are copied like the
// others.
void BankedCopyToScreen(const MemoryView& source, const ScreenView& screen, const Rect& from, Point to,
                        Transparency) {
    const auto [area, corner] = BlitPlan(source.Bounds(), screen.Bounds(), from, to);
    for (int row = 0; row < area.Height; ++row)
        WriteRun(screen, corner.X, corner.Y + row, Bytes(source.At(area.X, area.Y + row), area.Width));
}

void BankedCopyFromScreen(const ScreenView& screen, const MemoryView& destination, const Rect& from, Point to,
                          Transparency) {
    const auto [area, corner] = BlitPlan(screen.Bounds(), destination.Bounds(), from, to);
    for (int row = 0; row < area.Height; ++row)
        ReadRun(screen, area.X, area.Y + row,
                MutableBytes(destination.At(corner.X, corner.Y + row), area.Width));
}

void BankedScaleToPage(const MemoryView& source, const ScreenView& screen, const Rect& from, const Rect& to,
                       Transparency transparency, Bytes remap) {
    const ScalePlan plan(source, screen.Bounds(), from, to, transparency, remap);
    // A row may be cut anywhere by a bank's end, so DrawRow is told how many pixels are done and
    // takes up the scaling from there.
    plan.ForEachRow([&](const uint8_t* sourceRow, int x, int y, size_t width) {
        ForEachBank(screen, x, y, width,
                    [&](size_t done, MutableBytes part) { plan.DrawRow(sourceRow, done, part); });
    });
}

void BankedFillRect(const ScreenView& screen, uint8_t colour) {
    // Row Height is the one just below the screen, so its offset serves as the length of one run
    // over all rows: 640 by 400 from offset 0 gives 256000.
    ForEachBank(screen, 0, 0, screen.OffsetOf(0, screen.Height()),
                [&](size_t, MutableBytes part) { std::fill(part.begin(), part.end(), colour); });
}

void BankedScreenToBuffer(const ScreenView& screen, const Rect& area, MutableBytes buffer) {
    // The plan also knows the buffer's size, so that the rows stay within it as well as within the
    // screen.
    BufferPlan(screen.Bounds(), area, buffer.size()).ForEachRow(buffer, [&](int x, int y, MutableBytes row) {
        ReadRun(screen, x, y, row);
    });
}

void BankedBufferToScreen(const Rect& area, Bytes buffer, const ScreenView& screen) {
    BufferPlan(screen.Bounds(), area, buffer.size()).ForEachRow(buffer, [&](int x, int y, Bytes row) {
        WriteRun(screen, x, y, row);
    });
}

void BankedPutPixel(const ScreenView& screen, int x, int y, uint8_t colour) {
    // The window starts at the offset asked for, so its first byte is the pixel. Points off the
    // screen are ignored here, and read as 0 below.
    if (screen.Bounds().Contains(x, y)) VesaBankSelect(screen.OffsetOf(x, y)).front() = colour;
}

uint8_t BankedGetPixel(const ScreenView& screen, int x, int y) {
    return screen.Bounds().Contains(x, y) ? VesaBankSelect(screen.OffsetOf(x, y)).front() : 0;
}

// Only one bank can be reached at a time, so the rows travel in chunks through a buffer.
void BankedCopyWithinScreen(const ScreenView& source, const ScreenView& destination, const Rect& from,
                            Point to, Transparency transparency) {
    const auto [area, corner] = BlitPlan(source.Bounds(), destination.Bounds(), from, to);
    if (area.IsEmpty()) return;

    // An area 320 wide travels 25 rows at a time; one wider than 8000 still moves by single rows.
    // The empty area was turned away above, so the width is not zero.
    const int chunkRows = std::max(1, static_cast<int>(ChunkSize) / area.Width);
    const MemoryCanvas chunk(area.Width, chunkRows);
    const MemoryCanvas merged(area.Width, chunkRows);
    // If the destination lies further on, the copy starts at the bottom, so that overlapping rows
    // are read before they are overwritten. With 60 rows in chunks of 25, the tops are then 35, 10
    // and 0.
    const bool bottomFirst = source.OffsetOf(area.X, area.Y) < destination.OffsetOf(corner.X, corner.Y);
    for (int done = 0; done < area.Height; done += chunkRows) {
        const int rows = std::min(chunkRows, area.Height - done);
        const int top = bottomFirst ? area.Height - done - rows : done;
        const Rect target{corner.X, corner.Y + top, area.Width, rows};
        BankedScreenToBuffer(source, {area.X, area.Y + top, area.Width, rows}, chunk.Data());
        // Clear pixels must leave the destination as it was, so its pixels are fetched first; an
        // opaque copy replaces them all and saves the reading.
        if (transparency != Transparency::Opaque) BankedScreenToBuffer(destination, target, merged.Data());
        // Blits the whole chunk even when the last one is shorter; the rows left over from before
        // do no harm, as only those of the target are written back.
        BlitView(chunk, merged, chunk.Bounds(), {}, transparency);
        BankedBufferToScreen(target, merged.Data(), destination);
    }
}

void BankedScaleFromScreen(const ScreenView& screen, const MemoryView& destination, const Rect& from,
                           const Rect& to, Transparency transparency, Bytes remap) {
    const MemoryCanvas copy(from.Width, from.Height);
    BankedScreenToBuffer(screen, from, copy.Data());
    ScaleBlit(copy, destination, copy.Bounds(), to, transparency, remap);
}

void BankedScaleWithinScreen(const ScreenView& source, const ScreenView& destination, const Rect& from,
                             const Rect& to, Transparency transparency, Bytes remap) {
    // The source is copied in full before anything is written, so the two areas may overlap.
    const MemoryCanvas copy(from.Width, from.Height);
    BankedScreenToBuffer(source, from, copy.Data());
    BankedScaleToPage(copy, destination, copy.Bounds(), to, transparency, remap);
}

void DrawGlyph(const ScreenView& screen, const Glyph& glyph, Point corner) {
    const Rect visible = Intersection(glyph.AreaAt(corner.X, corner.Y), screen.Bounds());
    for (int y = visible.Y; y < visible.Bottom(); ++y) {
        ForEachBank(screen, visible.X, y, visible.Width, [&](size_t done, MutableBytes part) {
            // Row and column count from the glyph's own corner. A glyph at x = -2 starts with
            // column 2, and if a bank ends after 3 pixels the next part starts with column 5.
            glyph.PaintRow(y - corner.Y, visible.X - corner.X + static_cast<int>(done), part);
        });
    }
}

// Unlike the linear printer it never wraps, and every new line starts at the left edge, with no spacing.
void BankedPrintText(const ScreenView& screen, std::string_view text, int x, int y, uint8_t foreground,
                     uint8_t background) {
    // Leaves before the colours are set, so a text that does not fit at all changes nothing.
    if (CurrentFont.empty() || y + FontHeight > screen.Height()) return;
    SetTextColours(foreground, background);

    Point pen{x, y};
    for (const char character : TextBeforeNul(BytesOf(text))) {
        if (character == '\n' || character == '\r') {
            // Either character starts a new line, so the pair of them moves down two.
            pen = {0, pen.Y + FontHeight};
            if (pen.Y + FontHeight > screen.Height()) return;
            continue;
        }
        const Glyph glyph(character);
        // The first glyph that would cross the right edge ends the whole text, including any lines
        // after it.
        if (pen.X + glyph.Width() > screen.Width()) return;
        DrawGlyph(screen, glyph, pen);
        pen.X += glyph.Width() + FontXSpacing;
    }
}

}  // namespace

// Being constinit, the table is filled before any constructor runs, so it can be used during
// start-up.
constinit const PageRoutines BankedPageRoutines = {
    .CopyToScreen = BankedCopyToScreen,
    .ScaleToScreen = BankedScaleToPage,
    .ClearScreen = BankedFillRect,
    .ScreenToBuffer = BankedScreenToBuffer,
    .PutScreenPixel = BankedPutPixel,
    .GetScreenPixel = BankedGetPixel,
    .BufferToScreen = BankedBufferToScreen,
    .CopyFromScreen = BankedCopyFromScreen,
    .CopyWithinScreen = BankedCopyWithinScreen,
    .ScaleFromScreen = BankedScaleFromScreen,
    .ScaleWithinScreen = BankedScaleWithinScreen,
    .PrintToScreen = BankedPrintText,
};
