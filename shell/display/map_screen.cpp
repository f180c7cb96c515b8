/*
 * Takes input for the map screen and brings its picture to the display. Input gives the key to the
 * chain of controls, then to the levels through HandleInput. Render has the levels, the controls
 * and the messages draw into BackPage in that order, then copies the differences to the screen.
 * Those differences are found against ShadowPixels, a copy of what the screen shows, so the shadow
 * has to be kept true to the screen.
 */
#include "shell/display/map_screen.h"

#include "graphics/keyboard.h"
#include "graphics/page_table.h"
#include "shell/display/map_display.h"
#include "shell/ui/cursor_guards.h"
#include "shell/ui/message_list.h"
#include "world/map/object_shape.h"

namespace {

std::array<uint8_t, size_t{ScreenWidth} * ScreenHeight> ShadowPixels;

void ClearPages() {
    ShadowPixels.fill(0);
    ClearView(BackPage);
}

bool IsControlRedrawPending() {
    return ActiveButtonList && ActiveButtonList->AnyRedrawPending();
}

}  // namespace

void MapScreen::InitOnce() {
    ActiveButtonList = nullptr;
    ClearPages();
    CellMap::InitOnce();
}

void MapScreen::ResetForScenario() {
    ClearPages();
    CellMap::ResetForScenario();
}

void MapScreen::InitInput() {
    // A control that stayed linked to the old chain would bring it along into the new one.
    while (ActiveButtonList) RemoveButtons(*ActiveButtonList);
    CellMap::InitInput();
}

// The levels pass input, animation and drawing downward, and these three empty methods end the
// chain.
void MapScreen::HandleInput(KeyCode&, int, int) {}

void MapScreen::Animate() {}

void MapScreen::Draw(bool) {}

void MapScreen::AddButtons(UiControl& control) {
    if (&control == ActiveButtonList) {
        // A control is unlinked before it is appended, so adding it twice moves it to the end
        // instead of linking it twice. The head needs RemoveButtons, which also moves
        // ActiveButtonList on.
        RemoveButtons(control);
    } else {
        control.Remove();
    }

    if (ActiveButtonList) {
        control.AppendTo(*ActiveButtonList);
    } else {
        ActiveButtonList = &control;
    }
}

void MapScreen::RemoveButtons(UiControl& control) {
    const bool isHead = &control == ActiveButtonList;
    UiControl* rest = control.Remove();
    // Removing the head makes the rest of the chain the list, or null if nothing is left.
    if (isHead) ActiveButtonList = rest;
}

KeyCode MapScreen::Input() {
    KeyCode key;
    if (ActiveButtonList) {
        if (IsControlRedrawPending()) RequestRedraw(Redraw::Partial);
        const DrawingOn page(BackPage);
        key = ActiveButtonList->Input();
    } else if (PeekKey()) {
        key = TakeKey();
    }
    // Called without a key as well, since the levels follow the mouse and their countdowns here.
    HandleInput(key, MouseX(), MouseY());
    return key;
}

void MapScreen::Render() {
    // A control waiting to be redrawn turns this into a complete redraw, though Input asked for a
    // partial one.
    if (IsControlRedrawPending()) redrawAll_ = true;
    if (!redrawAll_ && !redrawDue_) return;

    const DrawingOn page(BackPage);
    const UnpackedFrames frames;
    if (redrawAll_) {
        // Something may have been drawn straight onto the screen meanwhile.
        const CursorHidden cursor;
        // Takes the shadow afresh from the screen, with the cursor hidden so that it does not
        // become part of the picture.
        PageDrawTable.ScreenToBuffer(ScreenPage, ScreenPage.Bounds(), ShadowPixels);
    }

    Draw(redrawAll_);
    if (ActiveButtonList) ActiveButtonList->DrawAll(false);
    if (ScreenMessages.CountLines() > 0) ScreenMessages.SetTabWidth(MapDisplay.ViewColumns() * CellPixels);
    ScreenMessages.Draw();

    CopyHiddenToVisible();
    redrawAll_ = redrawDue_ = false;
}

MemoryCanvas& MapScreen::GetHiddenPage() {
    static MemoryCanvas shadowPage(ScreenWidth, ScreenHeight, ShadowPixels);
    return shadowPage;
}

void MapScreen::CopyHiddenToVisible() {
    CopyDifferencesToScreen(ScreenPage.Bounds(), BackPage, ScreenPage, GetHiddenPage().Data());
}
