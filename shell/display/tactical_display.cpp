// Setting the view up, moving it, and finding one's way between the map and the screen.
#include "shell/display/tactical_display.h"

#include "graphics/text_window.h"
#include "shell/display/map_display.h"
#include "shell/settings/game_settings.h"
#include "world/pools.h"
#include "world/saved_record.h"
#include "world/selection.h"

// Keeps the view's place on the map and its rectangle on the screen, and converts between map
// units, cells and pixels. Every move is first held inside the map window and then stored as a
// desired position; the current position follows at the next drawing, or at once during set-up.
// The rectangle is shared with the text window and with the mouse control declared here, which
// passes its events on to the display. After a load, the fields are filled first, and a separate
// step then brings the screen and a pending placement into line with them.
class TacticalAreaControl : public UiControl {
public:
    TacticalAreaControl()
        : UiControl({},
                    {InputEvent::LeftPress, InputEvent::LeftHeld, InputEvent::LeftRelease, InputEvent::LeftUp,
                     InputEvent::RightPress},
                    Capture::Sticky) {}

protected:
    // The base is told of no event: it would ask to be redrawn, which costs a complete redraw.
    bool Action(InputFlags flags, KeyCode& key) override {
        MapDisplay.TacticalAreaAction(flags);
        return UiControl::Action({}, key);
    }
};

namespace {

constexpr Point UsualCorner = {0, 8};  // below the tabs
// The constructor's size of 13 by 8 cells holds only until InitOnce asks for the largest view.
constexpr int UsualColumns = 13;
constexpr int UsualRows = 8;

// Objects this far outside the view may still reach into it.
constexpr int ViewMargin = 2 * CellPixels;

// One building at column 10 and one unit at column 27 give (160 + 27) / 17 = 11, so the middle
// stays close to the building.
constexpr int BuildingWeight = 16;  // in units, when the middle of the player's forces is sought

// InitInput hands this one control to the input system; its rectangle comes from PlaceViewOnScreen
// and must change whenever the view's does.
TacticalAreaControl TacticalArea;

// No class is asked for, so an own building that is seen and selectable passes as well as a
// vehicle.
bool IsOwnUnit(MapEntity* entity) {
    const CombatObject* object = AsCombatObject(entity);
    return object && object->SeenByPlayer && object->Kind().Selectable && object->Owner == LocalHouse;
}

// Searches behind `current` first and then from the beginning, so the last own unit is followed by
// the first, and a sole unit by itself. A `current` that is null or not in the layer starts the
// search at the beginning.
template <class Iterator> MapEntity* OwnUnitAfter(const MapEntity* current, Iterator begin, Iterator end) {
    const Iterator here = std::find(begin, end, current);
    // Stepping past `end` would be undefined, so a `current` that wasn't found skips this search.
    Iterator found = here == end ? end : std::find_if(std::next(here), end, IsOwnUnit);
    if (found == end) found = std::find_if(begin, end, IsOwnUnit);
    return found == end ? nullptr : *found;
}

// Asks for at least one cell in each direction and no more than the screen has left beyond the
// corner: with the corner at y 8, the height may take up to ScreenHeight - 8 pixels.
bool FitsScreen(Point corner, int width, int height) {
    const auto fits = [](int start, int units, int room) {
        return start >= 0 && start < room && units >= CellUnits && units <= PixelsToUnits(room - start);
    };
    return fits(corner.X, width, ScreenWidth) && fits(corner.Y, height, ScreenHeight);
}

}  // namespace

TacticalDisplay::TacticalDisplay()
    : viewWidth_(UsualColumns * CellUnits), viewHeight_(UsualRows * CellUnits), corner_(UsualCorner) {}

void TacticalDisplay::InitOnce() {
    MapScreen::InitOnce();
    SetViewArea(UsualCorner.X, UsualCorner.Y, Largest, Largest);
}

// Drops what a click could still act on from the scenario before: the placement, the modes, the
// aimed weapon and the band box. The view's area and position are left as they are.
void TacticalDisplay::ResetForScenario() {
    MapScreen::ResetForScenario();
    pendingObject_ = nullptr;
    pendingKind_ = nullptr;
    placingHouse_ = HouseId::None;
    outline_.clear();
    repairMode_ = sellMode_ = bandShown_ = bandArmed_ = false;
    targeting_ = SpecialWeapon::None;
}

void TacticalDisplay::InitInput() {
    MapScreen::InitInput();
    AddButtons(TacticalArea);
}

void TacticalDisplay::LoadTheater(Theater theater) {
    MapScreen::LoadTheater(theater);
    UserSettings.RebuildPalette();
}

// The same calls read and write, so their order and widths are the layout of the record. The
// view's position, size and corner and the weapon pass through locals, while the cursor, the
// placement and the modes are read straight into the members.
void TacticalDisplay::Fields(SavedRecord& record) {
    MapScreen::Fields(record);

    // A refused record must not leave a view behind that can't be drawn.
    Coordinate position = position_;
    Coordinate desired = desiredPosition_;
    int width = viewWidth_;
    int height = viewHeight_;
    Point corner = corner_;
    // The weapon travels as two separate bits among the flags: 3 is written as low 1 and high 1,
    // and is put together again as 1 | 2. A value above 3 would not survive this.
    bool targetingLow = (ToInt(targeting_) & 1) != 0;
    bool targetingHigh = (ToInt(targeting_) & 2) != 0;

    record.Coord(position);
    record.I32(width);
    record.I32(height);
    record.Cell16OrNone(cursorCell_);
    record.I16(cursorOffset_);
    record.Unused(4);  // the outline, which follows from the pending object
    record.I32(placementLegal_);
    record.Ref32(pendingObject_);
    record.Unused(4);  // and so does its kind
    record.Enum8OrNone(placingHouse_);
    record.I32(corner.X);
    record.I32(corner.Y);
    record.Coord(desired);
    record.Bits32({&viewDue_, &repairMode_, &sellMode_, &targetingLow, &targetingHigh, &bandShown_,
                   &bandArmed_, &shroudDue_});
    for (int* field : {&bandAnchor_.X, &bandAnchor_.Y, &bandCorner_.X, &bandCorner_.Y}) record.I32(*field);
    record.Require(!position.IsOffMap() && !desired.IsOffMap() && FitsScreen(corner, width, height));
    // When writing, the locals are only copies of the members, so nothing needs to be taken back.
    if (!record.IsReading() || !record.Ok()) return;

    position_ = position;
    desiredPosition_ = desired;
    viewWidth_ = width;
    viewHeight_ = height;
    corner_ = corner;
    targeting_ = static_cast<SpecialWeapon>((targetingLow ? 1 : 0) | (targetingHigh ? 2 : 0));
    bandShown_ = bandArmed_ = false;  // the button that held it is long up
}

// The area goes up before the position is set. The record leaves out the outline and the pending
// kind, so a building that was being placed goes through StartPlacement again to get them back.
void TacticalDisplay::ResumeAfterLoad() {
    PlaceViewOnScreen();
    SetViewPosition(desiredPosition_);
    if (Structure* building = As<Structure>(pendingObject_)) {
        StartPlacement(*building, placingHouse_, cursorCell_);
    } else {
        ClearPlacement();
    }
}

Rect TacticalDisplay::ViewArea() const {
    return {corner_.X, corner_.Y, UnitsToPixels(viewWidth_), UnitsToPixels(viewHeight_)};
}

void TacticalDisplay::SetViewArea(int x, int y, int columns, int rows) {
    // The largest width is taken to the pixel, but the largest height is rounded down to whole
    // rows of cells.
    viewWidth_ = columns == Largest ? PixelsToUnits(ScreenWidth - x) : columns * CellUnits;
    viewHeight_ = (rows == Largest ? (ScreenHeight - y) / CellPixels : rows) * CellUnits;
    // Must come after the new size, by which the position is held inside the window. It starts
    // from the current position, so a scroll that was still waiting is given up.
    SetViewPosition(position_);
    corner_ = {x, y};
    PlaceViewOnScreen();
    dirtyCells_.set();
}

void TacticalDisplay::PlaceViewOnScreen() {
    const Rect area = ViewArea();
    SetWindowRect(WindowId::Tactical, area);
    // When the window is already the current one, it is left and selected again, so that the
    // selection is made with the new rectangle.
    if (CurrentTextWindow == WindowId::Tactical) {
        SelectTextWindow(WindowId::Screen);
        SelectTextWindow(WindowId::Tactical);
    }
    TacticalArea.Area = area;
}

// A window that is smaller than the view lies in its top-left corner.
Coordinate TacticalDisplay::HeldInsideWindow(int x, int y) const {
    const MapWindow& window = Window();
    // The outer max decides when the window is too small: with a window from column 10 to 15 and a
    // view 13 columns wide, the right limit is 2, and the result is 10. std::clamp can't be used
    // here, as its limits must not be crossed.
    return Coordinate::At(
        std::max(window.X * CellUnits, std::min(x, window.EndX() * CellUnits - viewWidth_)),
        std::max(window.Y * CellUnits, std::min(y, window.EndY() * CellUnits - viewHeight_)));
}

// Outside set-up only the desired position changes. The drawing code compares it with the current
// one to see how far to scroll, so setting both here would hide the move from it.
void TacticalDisplay::SetViewPosition(Coordinate topLeft) {
    desiredPosition_ = HeldInsideWindow(topLeft.X(), topLeft.Y());
    if (SetupNesting > 0) position_ = desiredPosition_;
    FlagView();
    RequestRedraw(Redraw::Partial);
}

// A diagonal move that meets an edge slides along it.
Facing TacticalDisplay::AlongWindowEdge(Facing facing) const {
    // Read once, before any edge is looked at. In a corner the second edge therefore still judges
    // the original direction, and its answer replaces the first one's.
    const CompassDirection direction = NearestDirection(facing);
    const auto slide = [&](bool atEdge, CompassDirection outward) {
        for (const int side : {-1, 1}) {
            // At the west edge, northwest is one step from west, and two steps the same way give
            // north.
            if (atEdge && direction == Turned(outward, side)) facing = FacingOf(Turned(outward, 2 * side));
        }
    };
    // A test for equality is enough when the view fits the window, since HeldInsideWindow stops a
    // move exactly on the edge.
    slide(position_.X() == Window().X * CellUnits, CompassDirection::West);
    slide(position_.Y() == Window().Y * CellUnits, CompassDirection::North);
    slide(position_.X() + viewWidth_ == Window().EndX() * CellUnits, CompassDirection::East);
    slide(position_.Y() + viewHeight_ == Window().EndY() * CellUnits, CompassDirection::South);
    return facing;
}

// Counts from the current position, not the desired one, so two shifts before a drawing don't add
// up: the second replaces the first. `distance` is cut in a test too; with 100 units left to the
// edge, a straight move of 256 comes back as 100.
bool TacticalDisplay::ShiftView(Facing facing, int& distance, Shift shift) {
    if (distance == 0) return false;
    const Coordinate wanted = CoordMove(distance, AlongWindowEdge(facing), position_);
    const Coordinate reached = HeldInsideWindow(wanted.X(), wanted.Y());
    if (reached != wanted) distance = CoordinateDistance(reached, position_);
    if (reached == position_) return false;

    if (shift == Shift::Really) SetViewPosition(reached);
    return true;
}

// Takes the mean cell of the player's infantry, vehicles and buildings on the map, weighted, and
// puts it in the middle of the view. At 13 columns, a mean column of 20 puts the left edge at 20 -
// 6 = 14, before the window's limits are applied.
void TacticalDisplay::CentreOnOwnForces() {
    int columns = 0;
    int rows = 0;
    int total = 0;
    const auto add = [&](auto& pool, int weight) {
        for (const CombatObject& object : pool) {
            if (object.OffMap || object.Owner != LocalHouse) continue;
            columns += ColumnOf(object.Coord.Cell()) * weight;
            rows += RowOf(object.Coord.Cell()) * weight;
            total += weight;
        }
    };
    add(InfantryPool, 1);
    add(GroundVehiclePool, 1);
    add(StructurePool, BuildingWeight);

    // Without any forces this avoids a division by zero; the corner then comes out negative and is
    // held at the window's top left.
    total = std::max(total, 1);
    const Coordinate corner = HeldInsideWindow((columns / total - ViewColumns() / 2) * CellUnits,
                                               (rows / total - ViewRows() / 2) * CellUnits);
    SetViewPosition(corner.CellCentre());
    // Uses the desired position, as the current one may not have followed yet.
    ViewBookmarks.fill(desiredPosition_.Cell());
}

void TacticalDisplay::CentreOnSelection() {
    if (SelectionList.IsEmpty()) return;
    int x = 0;
    int y = 0;
    for (const MapEntity* object : SelectionList) {
        x += object->MidpointCoord().X();
        y += object->MidpointCoord().Y();
    }
    const int count = SelectionList.Count();
    // The mean of the midpoints, less half the view. The count can't be zero here because an empty
    // selection has already returned.
    SetViewPosition(Coordinate::At(x / count - viewWidth_ / 2, y / count - viewHeight_ / 2));
}

MapEntity* TacticalDisplay::NextOwnUnit(const MapEntity* current) {
    SortedLayer& layer = RenderLayers[LayerId::Ground];
    return OwnUnitAfter(current, layer.begin(), layer.end());
}

MapEntity* TacticalDisplay::PreviousOwnUnit(const MapEntity* current) {
    SortedLayer& layer = RenderLayers[LayerId::Ground];
    // Walks the same layer backwards, so the search wraps from the first unit to the last.
    return OwnUnitAfter(current, std::reverse_iterator(layer.end()), std::reverse_iterator(layer.begin()));
}

// Measured from the corner of the cell in which the view begins, with one cell to spare. A view 13
// columns wide that starts in the middle of column 10 also shows half of column 23, and that one
// counts.
bool TacticalDisplay::IsCellInView(CellNumber cell) const {
    const Coordinate offset = CornerOfCell(cell) - position_.CellCorner();
    return IsCellOnMap(cell) && offset.X() >= 0 && offset.X() < viewWidth_ + CellUnits && offset.Y() >= 0 &&
           offset.Y() < viewHeight_ + CellUnits;
}

// The two are rounded apart, so that all things move by the same pixels when the view scrolls.
std::optional<ViewPixel> TacticalDisplay::CoordToViewPixel(Coordinate where) const {
    const ViewPixel pixel{UnitsToPixels(where.X()) - UnitsToPixels(position_.X()),
                          UnitsToPixels(where.Y()) - UnitsToPixels(position_.Y())};
    const Rect area = ViewArea();
    const bool isNear = pixel.X >= -ViewMargin && pixel.X <= area.Width + ViewMargin &&
                        pixel.Y >= -ViewMargin && pixel.Y <= area.Height + ViewMargin;
    return isNear ? std::optional(pixel) : std::nullopt;
}

std::optional<Coordinate> TacticalDisplay::OffsetOfPixel(int x, int y) const {
    if (!ViewArea().Contains(x, y)) return std::nullopt;
    return Coordinate::At(PixelsToUnits(x - corner_.X), PixelsToUnits(y - corner_.Y));
}

// Rounds the position to whole pixels as CoordToViewPixel does, so the answer is the cell drawn
// under the pixel. PixelToCoord adds the exact position and may differ right at a cell's border.
CellNumber TacticalDisplay::CellAtPixel(int x, int y) {
    const std::optional<Coordinate> offset = OffsetOfPixel(x, y);
    if (!offset) return NoCell;
    const Coordinate where = offset->Moved(PixelsToUnits(UnitsToPixels(position_.X())),
                                           PixelsToUnits(UnitsToPixels(position_.Y())));
    return where.IsOffMap() ? NoCell : where.Cell();
}

Coordinate TacticalDisplay::PixelToCoord(int x, int y) const {
    const std::optional<Coordinate> offset = OffsetOfPixel(x, y);
    // A pixel outside the view and a place off the map both give an empty coordinate, which
    // callers must test with IsNone.
    return offset && !(position_ + *offset).IsOffMap() ? position_ + *offset : Coordinate{};
}

// Compares only the ranges of the two ends, so a line that just passes near a corner may still
// give true. On false both ends are unchanged; on true each coordinate is held to the view by
// itself.
bool TacticalDisplay::ClipLineToView(Coordinate& a, Coordinate& b) const {
    const Coordinate first = position_;
    const Coordinate last = position_.Moved(viewWidth_, viewHeight_);
    if (a.IsNone() || b.IsNone()) return false;
    if (std::max(a.X(), b.X()) < first.X() || std::min(a.X(), b.X()) > last.X()) return false;
    if (std::max(a.Y(), b.Y()) < first.Y() || std::min(a.Y(), b.Y()) > last.Y()) return false;

    for (Coordinate* end : {&a, &b}) {
        *end = Coordinate::At(std::clamp(end->X(), first.X(), last.X()),
                              std::clamp(end->Y(), first.Y(), last.Y()));
    }
    return true;
}

MapEntity* TacticalDisplay::ObjectInCell(CellNumber cell, int x, int y) {
    // The number is checked before it serves as an index into the cells.
    return IsCellOnMap(cell) ? (*this)[cell].FindAnyObject(x, y) : nullptr;
}
