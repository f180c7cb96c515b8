// The lowest level of the map display: whether the screen must be drawn again, and the operations that
// the levels above it fill in. The cell map is the next level; the rest belong to the shell.
#pragma once

#include "world/kinds/ids.h"

class SavedRecord;

enum class Redraw { Partial, Complete };

class ScreenRoot {
public:
    ScreenRoot() = default;
    ScreenRoot(const ScreenRoot&) = delete;
    ScreenRoot& operator=(const ScreenRoot&) = delete;
    virtual ~ScreenRoot() = default;

    // Each level does its own part of these, and calls the level below.
    virtual void InitOnce();
    virtual void ResetForScenario();
    virtual void InitInput();
    virtual void LoadTheater(Theater theater);
    virtual void Fields(SavedRecord& record);

    // Makes every level ready for a scenario.
    void Init(Theater theater);

    void RequestRedraw(Redraw extent);

protected:
    bool redrawAll_ = true;
    bool redrawDue_ = true;
};
