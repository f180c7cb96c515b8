#include <cstring>

#include "graphics/copy_plans.h"
#include "graphics/mouse.h"
#include "graphics/page_table.h"

namespace {

// Rows are compared in units of this many pixels, and their last few pixels singly.
constexpr int UnitSize = 4;

// Keeps the cursor off the screen from the first write into its rows until the copy is done.
class CursorGuard {
public:
    CursorGuard() = default;
    CursorGuard(const CursorGuard&) = delete;
    CursorGuard& operator=(const CursorGuard&) = delete;
    ~CursorGuard() {
        if (hiding_) ShowCursor();
    }

    void BeforeWritingRow(int y) {
        if (hiding_ || (CursorHideCount() == 0 && (y < cursor_.Y || y > cursor_.Bottom()))) return;
        HideCursor();
        hiding_ = true;
    }

private:
    Rect cursor_ = CursorArea();
    bool hiding_ = false;
};

// The end of the run of units from x on that all differ, or all do not.
int EndOfRun(const uint8_t* fresh, const uint8_t* shown, int x, int width, bool differing) {
    for (; x + UnitSize <= width; x += UnitSize) {
        if ((std::memcmp(fresh + x, shown + x, UnitSize) != 0) != differing) return x;
    }
    while (x < width && (fresh[x] != shown[x]) == differing) ++x;
    return x;
}

void WriteDifferences(const uint8_t* fresh, uint8_t* shown, Point start, int width,
                      const ScreenView& screen) {
    for (int x = EndOfRun(fresh, shown, 0, width, false); x < width;) {
        const int end = EndOfRun(fresh, shown, x, width, true);
        PageDrawTable.BufferToScreen({start.X + x, start.Y, end - x, 1}, Bytes(fresh + x, end - x), screen);
        std::copy(fresh + x, fresh + end, shown + x);
        x = EndOfRun(fresh, shown, end, width, false);
    }
}

}  // namespace

void CopyDifferencesToScreen(const Rect& area, const MemoryView& source, const ScreenView& screen,
                             MutableBytes shadow) {
    CursorGuard cursor;
    BufferPlan(source.Bounds(), area, shadow.size())
        .ForEachRow(shadow, [&](int x, int y, MutableBytes shown) {
            const uint8_t* fresh = source.At(x, y);
            if (std::memcmp(fresh, shown.data(), shown.size()) == 0) return;
            cursor.BeforeWritingRow(y);
            WriteDifferences(fresh, shown.data(), {x, y}, static_cast<int>(shown.size()), screen);
        });
}
