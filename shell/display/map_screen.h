// The root of the map display's levels in the shell. It hands input to the controls and down the levels,
// has the levels draw into BackPage, and copies to the screen only what has changed.
#pragma once

#include "graphics/key_code.h"
#include "graphics/surface.h"
#include "shell/display/cursor_kind.h"
#include "shell/ui/control.h"
#include "world/map/cell_map.h"

// The head of the controls that get input while the map screen runs; null when there are none.
inline UiControl* ActiveButtonList = nullptr;

class MapScreen : public CellMap {
public:
    void InitOnce() override;
    void ResetForScenario() override;
    void InitInput() override;

    // Offers the waiting key to the controls and the levels, and gives what is left of it.
    KeyCode Input();

    // Draws nothing unless a redraw has been requested.
    void Render();

    // Each level does its own part and calls the level below. One that uses the key clears it.
    virtual void HandleInput(KeyCode& key, int x, int y);
    virtual void Draw(bool complete);

    // Once a game frame, while input comes many times in a frame: each level moves on what it moves by
    // so much a frame, and calls the level below.
    virtual void Animate();

    static void AddButtons(UiControl& control);
    static void RemoveButtons(UiControl& control);

    // What the visible screen is known to show.
    static MemoryCanvas& GetHiddenPage();
    static void CopyHiddenToVisible();

    // Shows a kind and makes it the one that PopCursor returns to.
    virtual void PushCursor(CursorKind kind, CursorSize size = CursorSize::Normal) = 0;

    // Shows a kind for the moment. False when it was showing already.
    virtual bool SetDefaultCursor(CursorKind kind, CursorSize size = CursorSize::Normal) = 0;
    virtual void PopCursor() = 0;
    virtual void UseSmallCursor(CursorSize size) = 0;

    // The one last pushed.
    virtual CursorKind CurrentCursor() const = 0;
};
