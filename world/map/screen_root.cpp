/*
 * Holds the redraw flags at the base of the map display and prepares its levels for a scenario.
 */
#include "world/map/screen_root.h"

#include "world/saved_record.h"

void ScreenRoot::InitOnce() {}

void ScreenRoot::ResetForScenario() {
    redrawAll_ = true;
}

void ScreenRoot::InitInput() {}

void ScreenRoot::LoadTheater(Theater) {}

void ScreenRoot::Fields(SavedRecord& record) {
    record.VirtualTable();
    record.Bits32({&redrawAll_, &redrawDue_});
}

// The calls are virtual, so each one starts at the highest level that overrides it.
void ScreenRoot::Init(Theater theater) {
    ResetForScenario();
    InitInput();
    LoadTheater(theater);
}

void ScreenRoot::RequestRedraw(Redraw extent) {
    redrawDue_ = true;
    if (extent == Redraw::Complete) redrawAll_ = true;
}
