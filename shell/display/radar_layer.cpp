/*
 * Keeps the state of the radar panel: which cells it shows, whether it is on, how far its cover
 * has moved and what waits to be redrawn. Requests to switch go through SetActivation, which acts
 * at once or starts a movement that Animate carries on through MoveCover. Changes to cells or to
 * the view set flags here, and the drawing follows later from those. The geometry is worked out in
 * the order zoom, size, origin, since each step reads the one before.
 */
#include "shell/display/radar_layer.h"

#include <algorithm>

#include "media/effects.h"
#include "world/saved_record.h"

namespace {

// Matters at one pixel a cell, where the area of 72 by 69 pixels would hold more. At three pixels
// a cell 24 by 23 cells fit anyway.
constexpr int MostCellsAcross = 62;

// Where the parts of the state lie in their stored word, above its five flags.
constexpr int PulseShift = 5;
// The pulse has bits 5 to 7 and the frame bits 8 to 13, so they hold at most 7 and 63. A higher
// FirstPulse or ClosedFrame must stay within that, or it spills into the next part.
constexpr int FrameShift = 8;
constexpr int ZoomedShift = 14;
constexpr int PixelsPerCellShift = 15;
constexpr int PlayerListShift = 19;

// The end is one past the last bit taken: from 8 to 14 gives six bits, a mask of 63.
constexpr int BitsBetween(int word, int first, int end) {
    return word >> first & ((1 << (end - first)) - 1);
}

constexpr bool IsBetween(int value, int lowest, int highest) {
    return value >= lowest && value <= highest;
}

}  // namespace

void RadarGeometry::FitTo(const MapWindow& window) {
    const int across = std::min(Area.Width / PixelsPerCell(), MostCellsAcross);
    const int down = std::min(Area.Height / PixelsPerCell(), MostCellsAcross);
    Columns = std::min(across, window.Width);
    Rows = std::min(down, window.Height);
    // A map that fills the cells available gets no margin. At one pixel a cell, a window 40 wide
    // leaves 62 - 40 = 22, so the map starts 11 + 5 = 16 pixels in.
    Margin.X = Columns < across ? (across - Columns) / 2 + 5 : 0;
    Margin.Y = Rows < down ? (down - Rows) / 2 + 3 : 0;
}

// Relies on the Columns and Rows that FitTo has set. Unzoomed, the origin is the window's corner
// whatever the cell.
void RadarGeometry::CentreOn(CellNumber cell, const MapWindow& window) {
    Rect shown{0, 0, Columns, Rows};
    if (Zoomed) {
        // Counts from the window's corner, which is added back below. With 24 columns and a window
        // starting at column 10, a cell in column 30 gives 30 - 10 - 12 = 8, so the origin is
        // column 18.
        shown.X = ColumnOf(cell) - window.X - Columns / 2;
        shown.Y = RowOf(cell) - window.Y - Rows / 2;
        KeepRectInside(shown, window.Width, window.Height);
    }
    Origin = {window.X + shown.X, window.Y + shown.Y};
    OriginCell = CellAt(Origin.X, Origin.Y);
}

void RadarGeometry::Fields(Record& record) {
    Rect map = MapArea();
    record.I32(Origin.X);
    record.I32(Origin.Y);
    record.I32(OriginCell);
    // Width and height pass through a local copy because they follow from the other fields. The
    // last check compares them with MapArea, which depends on Zoomed, so StateFields must have run
    // before.
    for (int* field : {&Margin.X, &Margin.Y, &map.Width, &Columns, &map.Height, &Rows}) record.I32(*field);

    record.Require(IsBetween(Origin.X, 0, MapSide - 1) && IsBetween(Origin.Y, 0, MapSide - 1));
    record.Require(IsBetween(Margin.X, 0, Area.Width) && IsBetween(Margin.Y, 0, Area.Height));
    // The clamp keeps the upper bound from going below zero or above MapSide even when the origin
    // just read is out of range.
    record.Require(IsBetween(Columns, 0, MapSide - std::clamp(Origin.X, 0, MapSide)) &&
                   IsBetween(Rows, 0, MapSide - std::clamp(Origin.Y, 0, MapSide)));
    record.Require(record.Ok() && map.Width == MapArea().Width && map.Height == MapArea().Height);
}

void RadarLayer::ResetForScenario() {
    TacticalDisplay::ResetForScenario();
    radarDue_ = true;
    hasBeenOn_ = on_ = switchingOn_ = switchingOff_ = playerListShown_ = false;
    replotList_.clear();
    if (Window().Width == 0 && Window().Height == 0) return;
    // Clearing the zoom first makes ToggleZoom turn it on, so the scenario starts with the
    // enlarged part around the view.
    geometry_.Zoomed = false;
    ToggleZoom(ViewPosition().Cell());
}

void RadarLayer::Fields(SavedRecord& record) {
    TacticalDisplay::Fields(record);
    StateFields(record);
    geometry_.Fields(record);
    ReplotFields(record);
    if (record.Ok()) return;
    // A failed check may have left an origin or listed cells off the map, so both are dropped
    // together.
    geometry_ = {};
    replotList_.clear();
}

void RadarLayer::StateFields(Record& record) {
    bool* const flags[] = {&radarDue_, &hasBeenOn_, &on_, &switchingOn_, &switchingOff_};
    int word = pulse_ << PulseShift | frame_ << FrameShift | geometry_.Zoomed << ZoomedShift |
               geometry_.PixelsPerCell() << PixelsPerCellShift | playerListShown_ << PlayerListShift;
    // The order of the list of flags is part of the save format. Zoomed, on, been on before and at
    // frame 22, with the rest clear, gives 2 + 4 + 22 * 256 + 16384 + 3 * 32768 = 120326.
    for (int bit = 0; bit < PulseShift; ++bit) word |= *flags[bit] << bit;
    record.I32(word);
    if (!record.IsReading()) return;

    for (int bit = 0; bit < PulseShift; ++bit) *flags[bit] = BitsBetween(word, bit, bit + 1) != 0;
    pulse_ = BitsBetween(word, PulseShift, FrameShift);
    frame_ = BitsBetween(word, FrameShift, ZoomedShift);
    geometry_.Zoomed = BitsBetween(word, ZoomedShift, PixelsPerCellShift) != 0;
    playerListShown_ = BitsBetween(word, PlayerListShift, PlayerListShift + 1) != 0;
    // The stored cell size must agree with the zoom, 3 with it and 1 without, so Zoomed has to be
    // restored before this comparison.
    record.Require(BitsBetween(word, PixelsPerCellShift, PlayerListShift) == geometry_.PixelsPerCell());
    record.Require(frame_ <= ClosedFrame);
}

void RadarLayer::ReplotFields(Record& record) {
    size_t count = replotList_.size();
    record.U32(count);
    record.Require(count <= ReplotLimit);
    // Leaving here keeps a count above ReplotLimit from sizing the list or wrapping the unsigned
    // subtraction below.
    if (!record.Ok()) return;
    replotList_.resize(count);
    for (CellNumber& cell : replotList_) {
        record.I16(cell);
        record.Require(IsCellOnMap(cell));
    }
    // Pads the list to 200 places so that its length in the record is fixed: 3 cells leave 197
    // unused.
    record.Unused((ReplotLimit - count) * sizeof(CellNumber));
}

void RadarLayer::FlagRadar() {
    radarDue_ = true;
    RequestRedraw(Redraw::Partial);
}

void RadarLayer::FlagFullRedraw(bool playerList) {
    playerListShown_ = playerList;
    radarDue_ = true;
    RequestRedraw(Redraw::Complete);
}

// Does not ask for a redraw itself; HandleInput does so while radarDue_ is set.
void RadarLayer::FlagCell(CellNumber cell) {
    if (!IsMapShown() || !IsCellOnRadar(cell)) return;
    radarDue_ = true;
    (*this)[cell].AwaitsRadar = true;
    // Once the list is full the cell goes unlisted but still has its AwaitsRadar mark.
    if (replotList_.size() < ReplotLimit) replotList_.push_back(cell);
}

void RadarLayer::FlagCellsForRedraw(CellNumber origin, CellOffsets offsets) {
    // What reached over from the view may lie on the frame as well as on the map.
    if (ReachesPanels(offsets)) {
        FlagRadar();
        fullDrawDue_ = true;
    }
    TacticalDisplay::FlagCellsForRedraw(origin, offsets);
}

bool RadarLayer::RevealCell(CellNumber cell, PlayerHouse* house) {
    if (!TacticalDisplay::RevealCell(cell, house)) return false;
    FlagCell(cell);

    // The cells at the shroud's edge show on the radar too.
    for (const int16_t step : NeighbourOffsets) {
        // The sum may lie off the map, hence the test for null before the neighbour is read.
        const MapCell* neighbour = Find(cell + step);
        if (neighbour && neighbour->Seen && !neighbour->Revealed) FlagCell(OffsetCell(cell, step));
    }
    return true;
}

// With the side bar shown, switching on leaves on_ false until MoveCover has opened the cover,
// whereas switching off clears it right away. With the side bar hidden there is no cover to watch,
// so both act at once.
bool RadarLayer::SetActivation(RadarRequest request) {
    const bool wasOn = on_;
    switch (request) {
        case RadarRequest::SwitchOff: IsSidebarShown() ? BeginSwitchingOff() : SwitchAtOnce(false); break;
        case RadarRequest::SwitchOn: IsSidebarShown() ? BeginSwitchingOn() : SwitchAtOnce(true); break;
        case RadarRequest::Toggle:
            return SetActivation(on_ ? RadarRequest::SwitchOff : RadarRequest::SwitchOn);
        case RadarRequest::OffAtOnce: SwitchAtOnce(false); break;
        case RadarRequest::OnAtOnce: SwitchAtOnce(true); break;
        case RadarRequest::Reset:
            hasBeenOn_ = on_ = switchingOn_ = switchingOff_ = false;
            FlagRadar();
            break;
    }
    if (on_ != wasOn) FlagRadar();
    fullDrawDue_ = on_;
    return wasOn;
}

void RadarLayer::BeginSwitchingOn() {
    if (on_ || switchingOn_) return;
    PlayEffect(SoundId::RadarOn);
    // A closing cover turns back from the frame it has reached. From rest it starts at 0 the first
    // time and at 41 later.
    if (!switchingOff_) frame_ = hasBeenOn_ ? ClosedFrame : UnusedFrame;
    switchingOn_ = true;
    switchingOff_ = false;
}

void RadarLayer::BeginSwitchingOff() {
    if (!on_ && !switchingOn_) return;
    PlayEffect(SoundId::RadarOff);
    if (!switchingOn_) frame_ = OpenFrame;
    on_ = switchingOn_ = false;
    switchingOff_ = true;
}

void RadarLayer::SwitchAtOnce(bool on) {
    on_ = on;
    switchingOn_ = switchingOff_ = false;
    // In multiplayer the button also leads to the list of players, so it must not go dead with the
    // radar.
    if (!IsMultiplayer()) EnableMapButton(on);
}

void RadarLayer::HandleInput(KeyCode& key, int x, int y) {
    // Flagged cells must not wait until something else is drawn.
    if (IsMapShown() && radarDue_) RequestRedraw(Redraw::Partial);
    TacticalDisplay::HandleInput(key, x, y);
}

void RadarLayer::Animate() {
    if (IsMapShown() && pulse_ > 0) Pulse();
    if (IsSwitching()) MoveCover();
    TacticalDisplay::Animate();
}

void RadarLayer::MoveCover() {
    FlagRadar();
    if (switchingOff_) {
        frame_ = std::min(frame_ + 1, ClosedFrame);
        switchingOff_ = frame_ < ClosedFrame;
        return;
    }
    // The first opening counts up from 0 to 22 and later ones down from 41 to 22, so hasBeenOn_
    // may change only after this test. A cover that was turned back can already be past 22, which
    // is why the frame is compared by order and then set.
    const bool isOpen = hasBeenOn_ ? --frame_ <= OpenFrame : ++frame_ >= OpenFrame;
    if (!isOpen) return;
    frame_ = OpenFrame;
    hasBeenOn_ = true;
    SetActivation(RadarRequest::OnAtOnce);
}

void RadarLayer::ShowNextRadarPage() {
    // In multiplayer with the radar on, the pages go from zoomed map to whole map to list and back
    // to zoomed. With it off, the list is shown and hidden in turn. Alone, the button just changes
    // the zoom.
    const bool listIsNext = IsMultiplayer() && !playerListShown_ && (!on_ || !geometry_.Zoomed);
    if (listIsNext || playerListShown_) FlagFullRedraw(listIsNext);
    if (on_ && !listIsNext) ToggleZoom(ViewPosition().Cell());
}

void RadarLayer::ToggleZoom(CellNumber centre) {
    geometry_.Zoomed = !geometry_.Zoomed;
    geometry_.FitTo(Window());
    geometry_.CentreOn(centre, Window());
    FlagRadar();
    fullDrawDue_ = true;
}

void RadarLayer::CentreOn(CellNumber cell) {
    const Point former = geometry_.Origin;
    if (cell == geometry_.OriginCell) return;
    geometry_.CentreOn(cell, Window());
    FlagRadar();
    // Unzoomed, or held at the window's edge, the origin can stay where it was, and then the
    // partial redraw is enough.
    if (on_ && geometry_.Origin != former) fullDrawDue_ = true;
}

void RadarLayer::SetMapWindow(const MapWindow& window) {
    CentreOn(window.TopLeft());
    TacticalDisplay::SetMapWindow(window);
}

void RadarLayer::SetViewPosition(Coordinate topLeft) {
    TacticalDisplay::SetViewPosition(topLeft);
    CentreOn(ViewPosition().Cell());
}

bool RadarLayer::IsCellOnRadar(int cell) const {
    if (!IsCellOnMap(cell)) return false;
    const Rect shown{geometry_.Origin.X, geometry_.Origin.Y, geometry_.Columns, geometry_.Rows};
    // Unzoomed, a cell of the map counts even if it lies outside the window.
    return !geometry_.Zoomed || shown.Contains(cell % MapSide, cell / MapSide);
}

std::optional<CellNumber> RadarLayer::PixelToCell(int x, int y) const {
    constexpr Rect area = RadarGeometry::Area;
    if (!IsMapShown() || !area.Contains(x, y)) return std::nullopt;
    const Rect map = geometry_.MapArea();
    if (!map.Contains(x - area.X, y - area.Y)) return NoCell;
    // Zoomed, with no margin and the origin at column 18, pixel 254 gives (254 - 244) / 3 = 3 and
    // so column 21. The test above keeps the differences from being negative, which division would
    // round towards zero.
    return CellAt(geometry_.Origin.X + (x - area.X - map.X) / geometry_.PixelsPerCell(),
                  geometry_.Origin.Y + (y - area.Y - map.Y) / geometry_.PixelsPerCell());
}

CellNumber RadarLayer::CellAtPixel(int x, int y) {
    const std::optional<CellNumber> cell = PixelToCell(x, y);
    // NoCell counts as an answer, so a pixel in the radar's margin does not fall through to the
    // view.
    return cell ? *cell : TacticalDisplay::CellAtPixel(x, y);
}
