// The map screen: one object, built level on level from the cell map up to the mouse cursor.
#pragma once

#include "shell/display/edge_scroll_layer.h"

// The top level, and the one that answers the cursor calls MapScreen leaves open.
class MouseLayer final : public EdgeScrollLayer {
public:
    void InitOnce() override;
    void ResetForScenario() override;
    void Fields(SavedRecord& record) override;
    void HandleInput(KeyCode& key, int x, int y) override;

    void PushCursor(CursorKind kind, CursorSize size = CursorSize::Normal) override;
    bool SetDefaultCursor(CursorKind kind, CursorSize size = CursorSize::Normal) override;
    void PopCursor() override;
    void UseSmallCursor(CursorSize size) override;
    // Gives the pushed kind, which differs from ShownCursor after a bare SetDefaultCursor.
    CursorKind CurrentCursor() const override { return remembered_; }

    CursorKind ShownCursor() const { return shown_; }

private:
    void ShowFrame(CursorKind kind, int step) const;

    CursorSize size_ = CursorSize::Normal;
    CursorKind shown_ = CursorKind::Normal;
    CursorKind remembered_ = CursorKind::Normal;
    // Stays below the Frames count of the shown kind's row.
    int step_ = 0;

    // Views looseShapes_ if that holds anything, so that buffer must not change while this is in
    // use.
    Bytes shapes_;
    ByteBuffer looseShapes_;
    // While false, the next SetDefaultCursor sets the shape even if kind and size are unchanged.
    bool cursorSet_ = false;
    TickCountdown animationCountdown_;
};

extern MouseLayer MapDisplay;
