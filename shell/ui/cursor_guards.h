// Scopes that keep the mouse cursor out of the way of what is drawn on the screen.
#pragma once

#include "graphics/mouse.h"
#include "graphics/surface.h"

class CursorHidden {
public:
    CursorHidden() { HideCursor(); }
    CursorHidden(const CursorHidden&) = delete;
    CursorHidden& operator=(const CursorHidden&) = delete;
    ~CursorHidden() { ShowCursor(); }
};

// Shows the cursor however often it was hidden, and then hides it as often again.
class CursorShown {
public:
    CursorShown() {
        while (CursorHideCount() > 0) ShowCursor();
    }
    CursorShown(const CursorShown&) = delete;
    CursorShown& operator=(const CursorShown&) = delete;
    ~CursorShown() {
        for (int count = 0; count < hideCount_; ++count) HideCursor();
    }

private:
    int hideCount_ = CursorHideCount();
};

// Hides the cursor only where it touches the area, and only when the draw page is the screen.
class CursorHiddenOver {
public:
    explicit CursorHiddenOver(const Rect& area) : onScreen_(DrawPage == &VideoPage) {
        if (onScreen_) HideCursorInRegion(area.X, area.Y, area.Right(), area.Bottom());
    }
    CursorHiddenOver(const CursorHiddenOver&) = delete;
    CursorHiddenOver& operator=(const CursorHiddenOver&) = delete;
    ~CursorHiddenOver() {
        if (onScreen_) EndCursorRegion();
    }

private:
    bool onScreen_;
};
