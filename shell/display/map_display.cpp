/*
 * Chooses the mouse cursor's shape and runs its animation. SetDefaultCursor changes kind and size
 * together, UseSmallCursor changes the size alone, and HandleInput moves on the animation step.
 * ShowFrame turns kind, size and step into a frame of shapes_, which InitOnce has to fill first.
 * PushCursor also stores the kind that PopCursor brings back. The file defines the map display
 * object as well, with WorldMap as a second name for its cell map part.
 */
#include "shell/display/map_display.h"

#include "core/archive.h"
#include "core/retry_file.h"
#include "graphics/mouse.h"
#include "graphics/packed_shape.h"
#include "world/saved_record.h"

MouseLayer MapDisplay;
CellMap& WorldMap = MapDisplay;

namespace {

constexpr std::string_view CursorFileName = "MOUSE.SHP";

// A cursor that changes its size takes up its animation at an earlier step.
constexpr int ResizedStepDivisor = 4;

bool LacksSize(CursorKind kind, CursorSize size) {
    return size == CursorSize::Small && RowFor(kind).Small == NoSmallFrames;
}

}  // namespace

void MouseLayer::InitOnce() {
    EdgeScrollLayer::InitOnce();
    RetryFile loose(CursorFileName);
    // A loose file is used before the cached one; a loose file that is empty counts as none.
    looseShapes_ = loose.Exists() ? loose.ReadAll() : ByteBuffer{};
    shapes_ = looseShapes_.empty() ? CachedFileData(CursorFileName) : Bytes(looseShapes_);
}

void MouseLayer::ResetForScenario() {
    EdgeScrollLayer::ResetForScenario();
    size_ = CursorSize::Normal;
    remembered_ = CursorKind::Normal;
}

void MouseLayer::Fields(SavedRecord& record) {
    EdgeScrollLayer::Fields(record);
    // The record works on copies, so one that fails its checks leaves the cursor's own state
    // untouched.
    bool isSmall = size_ == CursorSize::Small;
    CursorKind shown = shown_;
    CursorKind remembered = remembered_;
    int step = step_;
    record.Bits32({&isSmall});
    record.Enum8(shown);
    record.Enum8(remembered);
    record.I32(step);
    // The kind is tested before its row is looked up, and the step has to lie within that row
    // because ShowFrame adds it to the first frame's number.
    record.Require(IsInRange(shown) && step >= 0 && step < RowFor(shown).Frames);
    if (!record.IsReading() || !record.Ok()) return;

    size_ = isSmall ? CursorSize::Small : CursorSize::Normal;
    shown_ = shown;
    remembered_ = remembered;
    step_ = step;
    cursorSet_ = false;  // the screen still shows another
}

void MouseLayer::ShowFrame(CursorKind kind, int step) const {
    const CursorRow& row = RowFor(kind);
    const int first = size_ == CursorSize::Small ? row.Small : row.First;
    SetCursorShape(row.HotSpot.X, row.HotSpot.Y, ShapeFromFile(shapes_, first + step));
}

void MouseLayer::PushCursor(CursorKind kind, CursorSize size) {
    remembered_ = kind;
    SetDefaultCursor(kind, size);
}

bool MouseLayer::SetDefaultCursor(CursorKind kind, CursorSize size) {
    if (LacksSize(kind, size)) size = CursorSize::Normal;
    // With no shapes loaded, a cursor that has been set once stays, and later requests answer
    // false.
    if (cursorSet_ && (shapes_.empty() || (kind == shown_ && size == size_))) return false;

    cursorSet_ = true;
    shown_ = kind;
    size_ = size;
    step_ = 0;
    animationCountdown_.Set(RowFor(kind).Rate);
    ShowFrame(kind, step_);
    return true;
}

void MouseLayer::PopCursor() {
    // The kind comes back at normal size, even if it was pushed small.
    SetDefaultCursor(remembered_);
}

void MouseLayer::UseSmallCursor(CursorSize size) {
    // The new size is stored even when the shown kind has no small frames. The arrow then stands
    // in for it, while shown_ keeps the real kind.
    if (std::exchange(size_, size) == size) return;
    if (LacksSize(shown_, size)) {
        const CursorRow& arrow = RowFor(CursorKind::Normal);
        SetCursorShape(arrow.HotSpot.X, arrow.HotSpot.Y, ShapeFromFile(shapes_, arrow.First));
    } else {
        // step_ itself is not changed: at step 11 this shows frame 2, and the next animation step
        // goes on from 11.
        ShowFrame(shown_, step_ / ResizedStepDivisor);
    }
}

void MouseLayer::HandleInput(KeyCode& key, int x, int y) {
    const CursorRow& row = RowFor(shown_);
    if (row.Rate != 0 && animationCountdown_.HasRunOut()) {
        step_ = (step_ + 1) % row.Frames;
        animationCountdown_.Set(row.Rate);
        // The step still advances for a kind without small frames, but the arrow standing in for
        // it is not overwritten.
        if (!LacksSize(shown_, size_)) ShowFrame(shown_, step_);
    }
    EdgeScrollLayer::HandleInput(key, x, y);
}
