/*
 * Takes the place of the display, sidebar, radar and dialogs that the world calls. State that is
 * read back, such as the view or the radar, is kept in ShellStandIn; other calls are noted there
 * by name or argument, and drawing does nothing. Dialogs answer from a queue that a test fills.
 * WorldMap is a cell map with just enough added to save and load the object being placed.
 */
#include "simulation/structures/structure.h"
#include "tests/support/shell_stand_in.h"
#include "world/map/cell_map.h"
#include "world/saved_record.h"

namespace {

// Of the levels above the cell map it keeps only the object that is being placed: the stand-in's, or a
// spare display's own.
class DisplayStandIn final : public CellMap {
public:
    explicit DisplayStandIn(MapEntity*& placement) : placement_(placement) {}
    // A spare display points at its own member, so that loading a record into it leaves the game's
    // placement alone. Only the address is taken here, before sparePlacement_ is set.
    DisplayStandIn() : placement_(sparePlacement_) {}

    void ResetForScenario() override {
        CellMap::ResetForScenario();
        // What is left from the last scenario goes; the log, the messages and the queued answers
        // stay.
        ShellStandIn.Placement = nullptr;
        ShellStandIn.Sidebar.clear();
        ShellStandIn.SidebarJobs.clear();
    }

    void Fields(SavedRecord& record) override {
        constexpr size_t AheadOfPlacement = 24;
        constexpr size_t BehindPlacement = 1137;
        // The order and sizes fix where the placement lies in the record: 24 bytes after the cell
        // map's fields, with 1137 more behind it.
        CellMap::Fields(record);
        record.Unused(AheadOfPlacement);
        record.Ref32(placement_);
        record.Unused(BehindPlacement);
    }

private:
    MapEntity*& placement_;
    MapEntity* sparePlacement_ = nullptr;
};

DisplayStandIn Display(ShellStandIn.Placement);

// Callers pass __func__, so renaming one of them changes the entry a test has to look for.
void Log(std::string_view need) {
    ShellStandIn.Log.push_back(need);
}

void Throw(bool& state, Switch mode) {
    // Toggle turns the state round; of the other modes only On gives true.
    state = mode == Switch::Toggle ? !state : mode == Switch::On;
}

int TakeBoxAnswer() {
    // An empty queue answers 0, so a box never waits.
    if (ShellStandIn.BoxAnswers.empty()) return 0;
    const int answer = ShellStandIn.BoxAnswers.front();
    ShellStandIn.BoxAnswers.pop_front();
    return answer;
}

}  // namespace

// ResetForScenario and Fields are virtual, so calls through this reference reach DisplayStandIn.
CellMap& WorldMap = Display;

// clang-format off
PlaySettings& CurrentPlaySettings() { return ShellStandIn.Settings; }

ViewCells CellsOfView() { return ShellStandIn.View; }
Coordinate DesiredViewPosition() { return CornerOfCell(ShellStandIn.View.TopLeft); }
// Only the cell is kept: a position inside it comes back from DesiredViewPosition as the cell's
// corner.
void MoveViewTo(Coordinate topLeft) { ShellStandIn.View.TopLeft = topLeft.Cell(); }
void CentreViewOnOwnForces() { Log(__func__); }
Coordinate CoordUnderMouse() { return ShellStandIn.Mouse; }

bool IsCellDirty(CellNumber) { return false; }
void MarkCellDirty(CellNumber) {}
void FlagCellsForRedraw(CellNumber, CellOffsets) {}
void RenderMapScreen() {}
void ShowLaserBeam(Coordinate, Coordinate) { Log(__func__); }

MapEntity* PendingPlacement() { return ShellStandIn.Placement; }
bool IsPlacementLegal() { return ShellStandIn.PlacementLegal; }
void StartPlacement(Structure& building, HouseId, CellNumber) { ShellStandIn.Placement = &building; }
void ClearPlacement() { ShellStandIn.Placement = nullptr; }
bool IsRepairMode() { return ShellStandIn.RepairMode; }
void SetRepairMode(Switch mode) { Throw(ShellStandIn.RepairMode, mode); }
void SetSellMode(Switch mode) { Throw(ShellStandIn.SellMode, mode); }
void EndSpecialTargeting() { Log(__func__); }

bool IsRadarOn() { return ShellStandIn.RadarOn; }
bool HasRadarBeenOn() { return ShellStandIn.RadarWasOn; }
void FlagRadarCell(CellNumber) {}
void FlagRadarRedraw() {}
void FlagRadarTallies() {}
void FlagPowerGauge() {}

void RecalcSidebar() { Log(__func__); }
void FlagSidebarRedraw() {}
void FlagSpecialStripRedraw() {}
void PostPlayerMessage(std::string_view text, int, int) { ShellStandIn.Messages.emplace_back(text); }

void ApplyUserSettings() { Log(__func__); }
void ClearHelpPopup() {}
void PushNormalCursor() {}
void BlankScreen() {}
void SetGamePalette() {}
void FadeToGamePalette(int) {}
void PrintMissionEnd(MissionEnd) { Log(__func__); }
void PlayMissionMovie(std::string_view name, ThemeId) { ShellStandIn.Movies.emplace_back(name); }
void SetMovieSkipFadeOut(bool skip) { ShellStandIn.MovieSkipFadeOut = skip; }
void ShowMissionScore() { Log(__func__); }
void ShowMultiplayerScore() { Log(__func__); }
void PlayFirstSideEnding() { Log(__func__); }
void PlaySecondSideEnding() { Log(__func__); }
void ResumeDisplayAfterLoad() { Log(__func__); }
std::unique_ptr<CellMap> MakeSpareMapDisplay() { return std::make_unique<DisplayStandIn>(); }

void ClearNetworkGameName() { Log(__func__); }
void CloseNetworkConnections() { Log(__func__); }
void ShowComputerTaunt() { Log(__func__); }
// clang-format on

bool IsCellInView(CellNumber cell) {
    const ViewCells& view = ShellStandIn.View;
    const int column = ColumnOf(cell) - ColumnOf(view.TopLeft);
    const int row = RowOf(cell) - RowOf(view.TopLeft);
    // Both ends count: a view of 10 columns from column 20 takes in columns 20 to 30, 11 in all.
    return column >= 0 && column <= view.Columns && row >= 0 && row <= view.Rows;
}

std::optional<ViewPixel> CoordToViewPixel(Coordinate where) {
    if (where.IsNone() || !IsCellInView(where.Cell())) return std::nullopt;
    const Coordinate offset = where - DesiredViewPosition();
    return ViewPixel{UnitsToPixels(offset.X()), UnitsToPixels(offset.Y())};
}

void SetRadarActivation(RadarRequest request) {
    ShellStandIn.RadarRequests.push_back(request);
    ShellStandIn.RadarOn = request == RadarRequest::SwitchOn || request == RadarRequest::OnAtOnce;
    // Needs the new RadarOn from the line above. A radar that was once on still counts as having
    // been on after it is switched off, until a Reset.
    ShellStandIn.RadarWasOn =
        ShellStandIn.RadarOn || (ShellStandIn.RadarWasOn && request != RadarRequest::Reset);
}

bool AddToSidebar(ClassId type, int index) {
    if (ShellStandIn.Offers(type, index)) return false;
    ShellStandIn.Sidebar.push_back({type, index});
    return true;
}

void AttachSidebarJob(ClassId type, int, int job) {
    // Taking the job out first keeps it listed once: attached again, job 3 moves to the end under
    // its new type.
    AbandonSidebarJob(type, job);
    ShellStandIn.SidebarJobs.push_back({type, job});
}

void AbandonSidebarJob(ClassId, int job) {
    // The type is ignored; here Index holds a job number, not the index of a type.
    std::erase_if(ShellStandIn.SidebarJobs, [job](const SidebarItem& item) { return item.Index == job; });
}

int ShowGameBox(Text text, Text firstButton, Text) {
    ShellStandIn.Boxes.push_back(text);
    // A box without a first button asks nothing, so it leaves the queued answers alone.
    return firstButton == Text::None ? 0 : TakeBoxAnswer();
}

int ShowObjectiveBox(std::string_view briefing, Text, Text) {
    ShellStandIn.Objectives.emplace_back(briefing);
    // Takes an answer whatever the buttons, unlike ShowGameBox.
    return TakeBoxAnswer();
}

void ChooseWorldRegion() {
    Log(__func__);
    // Runs after the log entry, so the handler can already see it.
    if (ShellStandIn.OnChooseWorldRegion) ShellStandIn.OnChooseWorldRegion();
}
