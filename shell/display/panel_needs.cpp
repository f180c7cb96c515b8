// What the world asks of the radar, the power gauge and the side bar.
#include "shell/display/map_display.h"
#include "world/needs.h"

// The functions here pass their calls on to MapDisplay and keep no state of their own.
bool IsRadarOn() {
    return MapDisplay.IsRadarOn();
}

bool HasRadarBeenOn() {
    return MapDisplay.HasRadarBeenOn();
}

void SetRadarActivation(RadarRequest request) {
    MapDisplay.SetActivation(request);
}

void FlagRadarCell(CellNumber cell) {
    MapDisplay.FlagCell(cell);
}

void FlagRadarRedraw() {
    MapDisplay.FlagFullRedraw(true);
}

void FlagRadarTallies() {
    // The tallies appear in the player list alone, so a change in them needs no drawing while the
    // radar shows anything else.
    if (MapDisplay.IsPlayerListShown()) MapDisplay.FlagFullRedraw(true);
}

void FlagPowerGauge() {
    MapDisplay.FlagPowerGauge();
}

bool AddToSidebar(ClassId type, int index) {
    return MapDisplay.AddBuildable(type, index);
}

void AttachSidebarJob(ClassId type, int index, int job) {
    MapDisplay.AttachProductionJob(type, index, job);
}

void AbandonSidebarJob(ClassId type, int job) {
    MapDisplay.AbandonProduction(type, job);
}

void RecalcSidebar() {
    MapDisplay.Recalc();
}

void FlagSidebarRedraw() {
    MapDisplay.FlagSidebarRedraw();
}

void FlagSpecialStripRedraw() {
    // Looks up the strip by class, so just the one that holds special weapons is flagged.
    MapDisplay.FlagStripRedraw(MapDisplay.StripFor(ClassId::SpecialWeapon));
}
