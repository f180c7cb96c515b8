/*
 * Runs the panel beside the view: three buttons, two production strips and the controls of the
 * radar and the power gauge. SetShown resizes the view and adds or removes the controls on behalf
 * of Activate, InitInput and ResetForScenario. Input, scrolling and production change the strips
 * and then flag them, which sets sidebarDue_ and asks for a redraw while the panel is shown; Draw
 * takes that flag and paints. The level below is called first in setup and drawing, but last in
 * input and animation.
 */
#include "shell/display/sidebar_layer.h"

#include "graphics/drawing.h"
#include "shell/display/map_display.h"
#include "simulation/events/recording.h"
#include "simulation/houses/player_house.h"
#include "world/saved_record.h"

namespace {

// These come back through ButtonId in HandleSidebarKey, so each must differ from the ids of other
// controls in the same list.
enum ControlId { Repair = 101, Sell = 103, Map = 105 };

constexpr int ViewTop = 8;
constexpr int ColumnsBesideSidebar = 10;
constexpr Rect ButtonRow{240, 77, 80, 13};
constexpr Rect StripsBox{248, 90, 72, 110};

void SetUp(CaptionButton& button, ControlId id, Text caption, const Rect& area) {
    button.SetId(id);
    button.SetTextId(caption);
    button.SetTextStyle(TextStyle::Small);
    button.Area = area;
}

}  // namespace

StripAreaButton::StripAreaButton() : UiControl({248, 77, 79, 122}, InputEvent::LeftUp) {}

bool StripAreaButton::Action(InputFlags, KeyCode&) {
    MapDisplay.ShowHelpText(Text::None);
    MapDisplay.SetDefaultCursor(CursorKind::Normal);
    return true;
}

SidebarLayer::SidebarLayer() {
    SetWindowRect(WindowId::SideBar, BuildStrip::IconWindow);
}

void SidebarLayer::InitOnce() {
    PowerGaugeLayer::InitOnce();
    for (BuildStrip& strip : strips_) strip.InitOnce();
}

void SidebarLayer::ResetForScenario() {
    PowerGaugeLayer::ResetForScenario();
    // Set here as well because SetShown returns early when the side bar is already hidden.
    sidebarDue_ = true;
    buildingOwned_ = false;
    for (BuildStrip& strip : strips_) strip.Reset();
    SetShown(false);
}

void SidebarLayer::InitInput() {
    PowerGaugeLayer::InitInput();
    SetUp(repairButton_, Repair, Text::Repair, {242, 79, 20, 9});
    SetUp(sellButton_, Sell, Text::Sell, {264, 79, 27, 9});
    SetUp(mapButton_, Map, Text::Map, {293, 79, 26, 9});
    // Multiplayer needs the button without a radar too, for the list of players.
    EnableMapButton(IsRadarOn() || IsMultiplayer());

    // The list of controls has begun anew.
    for (UiControl* control : Controls()) control->ClearLinks();
    // SetShown ignores a request for the state it is in. Clearing the flag first makes it add the
    // controls and set the view's width again.
    if (std::exchange(shown_, false)) SetShown(true);
}

void SidebarLayer::LoadTheater(Theater theater) {
    PowerGaugeLayer::LoadTheater(theater);
    BuildStrip::LoadTheater(theater);
}

void SidebarLayer::Fields(SavedRecord& record) {
    PowerGaugeLayer::Fields(record);
    for (BuildStrip& strip : strips_) strip.Fields(record);
    // Reading shown_ does not put the controls in the input list; InitInput does that when it
    // finds the flag set.
    record.Bits32({&shown_, &sidebarDue_, &buildingOwned_});
}

// Adding, removing and clearing links go through this one list, so a control left out would not
// appear with the side bar or go away with it.
std::vector<UiControl*> SidebarLayer::Controls() {
    std::vector<UiControl*> controls = {&repairButton_, &sellButton_, &mapButton_};
    for (BuildStrip& strip : strips_) {
        for (UiControl* control : strip.Controls()) controls.push_back(control);
    }
    controls.insert(controls.end(), {&stripArea_, &radarButton_, &gaugeButton_});
    return controls;
}

bool SidebarLayer::Activate(Switch mode) {
    const bool wasShown = shown_;
    // During a playback the request is dropped, including the one AddBuildable makes to open the
    // side bar.
    if (!PlaybackActive) SetShown(mode == Switch::Toggle ? !shown_ : mode == Switch::On);
    return wasShown;
}

void SidebarLayer::SetShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    ShowHelpText(Text::None);
    SetViewArea(0, ViewTop, shown ? ColumnsBesideSidebar : Largest, Largest);
    for (UiControl* control : Controls()) {
        // A control that kept the mouse would go on acting and drawing itself over the map.
        if (StickyControl == control) StickyControl = nullptr;
        shown ? AddButtons(*control) : RemoveButtons(*control);
    }
    sidebarDue_ = true;
    RequestRedraw(Redraw::Complete);
}

BuildStrip& SidebarLayer::StripFor(ClassId type) {
    // Both the class of a building and the class of its kind lead to the left-hand entry of the
    // choice; whatever else is asked for goes to the units.
    const bool isBuilding = type == ClassId::Structure || type == ClassId::StructureKind;
    return strips_[ToInt(isBuilding ? StripSide::Buildings : StripSide::Units)];
}

bool SidebarLayer::AddBuildable(ClassId type, int id) {
    // A refusal leaves the side bar as it was, neither opened nor flagged.
    if (!StripFor(type).AddEntry(type, id)) return false;
    Activate(Switch::On);
    FlagStripRedraw(StripFor(type));
    return true;
}

bool SidebarLayer::AttachProductionJob(ClassId type, int id, int jobSlot) {
    FlagStripRedraw(StripFor(type));
    return StripFor(type).AttachJob(type, id, jobSlot);
}

// The strip changes even when no entry held the job, since a busy factory darkens its other icons.
void SidebarLayer::AbandonProduction(ClassId type, int jobSlot) {
    StripFor(type).AbandonJob(jobSlot);
    FlagStripRedraw(StripFor(type));
}

void SidebarLayer::Recalc() {
    for (BuildStrip& strip : strips_) {
        if (strip.Recalc()) FlagStripRedraw(strip);
    }
}

void SidebarLayer::FlagStripRedraw(BuildStrip& strip) {
    strip.FlagRedraw();
    // Set even while hidden, though a Draw in that state clears it again; SetShown sets it anew
    // when the side bar opens.
    sidebarDue_ = true;
    if (shown_) RequestRedraw(Redraw::Partial);
}

void SidebarLayer::FlagSidebarRedraw() {
    for (BuildStrip& strip : strips_) FlagStripRedraw(strip);
}

void SidebarLayer::FlagCellsForRedraw(CellNumber origin, CellOffsets offsets) {
    if (ReachesPanels(offsets)) FlagSidebarRedraw();
    PowerGaugeLayer::FlagCellsForRedraw(origin, offsets);
}

void SidebarLayer::HandleInput(KeyCode& key, int x, int y) {
    if (IsPressOf(key, Key::Tab)) Activate(Switch::Toggle);
    // The strips see the key even while the side bar is hidden, and before the level below does.
    for (BuildStrip& strip : strips_) {
        if (strip.Process(key)) FlagSidebarRedraw();
    }
    if (shown_) {
        // Asked again at each input so that losing the last building takes effect without a
        // separate notice.
        SetBuildingOwned(!LocalHouse->Buildings.Owned.IsEmpty());
        HandleSidebarKey(key);
        ShowButtonPresses();
    }
    PowerGaugeLayer::HandleInput(key, x, y);
}

void SidebarLayer::Animate() {
    for (BuildStrip& strip : strips_) {
        if (strip.Scroll()) FlagSidebarRedraw();
    }
    PowerGaugeLayer::Animate();
}

void SidebarLayer::HandleSidebarKey(KeyCode& key) {
    if (IsPressOf(key, ArrowUp) || IsPressOf(key, ArrowDown)) {
        // One arrow key moves both strips, up by -1 and down by 1. The key is then cleared so that
        // the levels below do not act on it as well.
        for (BuildStrip& strip : strips_) strip.RequestScroll(IsPressOf(key, ArrowUp) ? -1 : 1);
        key = {};
    }
    switch (ButtonId(key)) {
        case Repair: return SetRepairMode(Switch::Toggle);
        case Sell: return SetSellMode(Switch::Toggle);
        case Map: return ShowNextRadarPage();
        default: return;
    }
}

// A button draws itself on the back page as it goes down or up, but has no way to get that shown.
void SidebarLayer::ShowButtonPresses() {
    const bool pressed = repairButton_.IsPressed() || sellButton_.IsPressed() || mapButton_.IsPressed() ||
                         strips_.front().IsButtonPressed() || strips_.back().IsButtonPressed();
    // Compares with the state at the previous input, so holding a button down asks for one redraw
    // and letting go for another.
    if (std::exchange(buttonPressed_, pressed) != pressed) FlagSidebarRedraw();
}

void SidebarLayer::SetBuildingOwned(bool owned) {
    // Nothing happens unless ownership changes, which matters because HandleInput calls this
    // constantly.
    if (std::exchange(buildingOwned_, owned) == owned) return;
    FlagSidebarRedraw();
    if (owned) return;
    // With no building left, help or a special cursor from repairing or selling would have nothing
    // to refer to.
    ShowHelpText(Text::None);
    PushCursor(CursorKind::Normal);
}

void SidebarLayer::Draw(bool complete) {
    PowerGaugeLayer::Draw(complete);
    // The exchange stands first so that a complete draw clears the flag too; the other way round
    // it would be skipped and cause a second draw.
    const bool due = std::exchange(sidebarDue_, false) || complete;
    if (!shown_ || !due) return;

    FillBox(*DrawPage, ButtonRow, LightGreyColour);
    DrawStyledBox(StripsBox, BoxStyle::GreyRaised, BoxFill::Hollow);
    // The fill has just covered the buttons, so they are forced to draw. The strips have redraw
    // marks of their own and are forced only by a complete draw.
    for (CaptionButton* button : {&repairButton_, &sellButton_, &mapButton_}) button->Draw(true);
    for (BuildStrip& strip : strips_) strip.Draw(complete);
}
