// The level of the map display that shows the map: the view and its drawing, selection and orders by
// mouse, and the outline of a building that is being placed.
#pragma once

#include <bitset>
#include <utility>
#include <vector>

#include "core/text_id.h"
#include "shell/display/map_screen.h"
#include "simulation/houses/special_weapon.h"
#include "world/entities/outcomes.h"
#include "world/needs.h"

class EntityKind;

// At the head of the offsets given to FlagCellsForRedraw: the panels beside the view are to be redrawn too.
inline constexpr int16_t PanelsMarker = 0x7FFE;

constexpr bool ReachesPanels(CellOffsets offsets) {
    return !offsets.empty() && offsets.front() == PanelsMarker;
}

struct HelpRequest {
    static constexpr uint8_t UsualColour = 14;

    std::optional<Point> Anchor{};  // where the box ends; without one it stands beside the mouse
    uint8_t Colour = UsualColour;
    bool Immediate = false;  // otherwise the mouse must rest for a second
};

// Whether the view is to move, or is only asked if it could.
enum class Shift : bool { Test, Really };

class TacticalDisplay : public MapScreen {
public:
    // As a size for SetViewArea: as much as the screen has room for.
    static constexpr int Largest = -1;

    TacticalDisplay();

    void InitOnce() override;
    void ResetForScenario() override;
    void InitInput() override;
    void LoadTheater(Theater theater) override;
    void Fields(SavedRecord& record) override;
    void HandleInput(KeyCode& key, int x, int y) override;
    void Draw(bool complete) override;

    // Once a saved game is whole: puts the view on the screen and takes up a placement that was under
    // way. Reading the record touches nothing outside the display, since a spare one tries each file.
    virtual void ResumeAfterLoad();

    // The view. Its position is its top-left corner on the map, and its size is in map units.
    Coordinate ViewPosition() const { return position_; }
    Coordinate DesiredPosition() const { return desiredPosition_; }
    int ViewWidth() const { return viewWidth_; }
    int ViewColumns() const { return (viewWidth_ + CellUnits / 2) / CellUnits; }
    int ViewRows() const { return (viewHeight_ + CellUnits / 2) / CellUnits; }
    Rect ViewArea() const;  // in screen pixels

    // The corner is in screen pixels, the size in cells.
    void SetViewArea(int x, int y, int columns, int rows);

    // The view goes there, held inside the map window, when it is next drawn; during set-up, at once.
    virtual void SetViewPosition(Coordinate topLeft);

    // Whether the view moved or would move. At the window's edge `distance` is cut to what was covered.
    virtual bool ShiftView(Facing facing, int& distance, Shift shift);

    void CentreOnOwnForces();
    void CentreOnSelection();

    // Both wrap around, and give null when the player has no unit.
    static MapEntity* NextOwnUnit(const MapEntity* current);
    static MapEntity* PreviousOwnUnit(const MapEntity* current);

    // Between the map and the screen. A pixel outside the view gives NoCell, or no coordinate.
    bool IsCellInView(CellNumber cell) const;
    std::optional<ViewPixel> CoordToViewPixel(Coordinate where) const;
    virtual CellNumber CellAtPixel(int x, int y);
    Coordinate PixelToCoord(int x, int y) const;
    bool ClipLineToView(Coordinate& a, Coordinate& b) const;
    MapEntity* ObjectInCell(CellNumber cell, int x, int y);

    // What must be drawn again.
    virtual void FlagCellsForRedraw(CellNumber origin, CellOffsets offsets);
    void FlagView() { viewDue_ = true; }
    void MarkCellDirty(CellNumber cell);
    bool IsCellDirty(CellNumber cell) const { return IsCellOnMap(cell) && dirtyCells_[cell]; }

    // Text::None hides the help.
    virtual void ShowHelpText(Text text, const HelpRequest& request = {}) = 0;

    // The mouse. Points are in pixels from the view's corner; `object` may be null.
    void RightClick();
    void LeftClick(CellNumber cell, Point point, MapEntity* object, CursorAction action,
                   CursorSize size = CursorSize::Normal);
    void ShowActionCursor(bool shrouded, MapEntity* object, CursorAction action,
                          CursorSize size = CursorSize::Normal);
    void ArmBandBox(Point point);
    void DragBandBox(Point point);
    bool IsBandBoxShown() const { return bandShown_; }

    // The corners are relative to the view's position.
    void SelectInBox(Coordinate a, Coordinate b);

    // What a click on an object or a cell would do.
    CursorAction ActionAt(CellNumber cell, MapEntity* object);

    // Repairing, selling and aiming a special weapon.
    bool IsRepairMode() const { return repairMode_; }
    void SetRepairMode(Switch mode);
    void SetSellMode(Switch mode);
    SpecialWeapon Targeting() const { return targeting_; }
    void SetTargeting(SpecialWeapon weapon) { targeting_ = weapon; }

    // Placing a building.
    MapEntity* PendingObject() const { return pendingObject_; }
    void StartPlacement(MapEntity& building, HouseId house, CellNumber cell);
    void ClearPlacement();

    // An empty list takes the outline away.
    void SetPlacementCursor(CellOffsets outline);

    // NoCell stands for the cell under the mouse. Gives the cursor's former cell.
    CellNumber MovePlacementCursor(CellNumber cell);
    bool IsPlacementLegal(const EntityKind* kind);
    bool PlacementFits() const { return placementLegal_; }

protected:
    void FlagScreenArea(const Rect& area);

    // The cells under a line of text in the current font, as offsets from the view's top-left cell.
    std::vector<int16_t> CellsUnderText(int x, int y, std::string_view text);

private:
    friend class TacticalAreaControl;

    void TacticalAreaAction(InputFlags flags);
    CursorAction ActionWithoutSelection(CellNumber cell, const MapEntity* object);
    void EndBandBox(Point point, CursorSize size);
    void ClickToPlace();
    void SwitchMode(bool& mode, bool& otherMode, Switch request);

    Coordinate HeldInsideWindow(int x, int y) const;
    Facing AlongWindowEdge(Facing facing) const;
    std::optional<Coordinate> OffsetOfPixel(int x, int y) const;
    void PlaceViewOnScreen();
    std::vector<CellNumber> CellsUnder(const Rect& area);

    void FlagBandBoxCells();
    void FlagMessageCells();
    void FlagObjectsOverDirtyCells();
    bool ScrollToDesiredPosition(bool complete);
    template <class Visit> void ForEachDirtyCell(Visit visit);
    void DrawShroud(MapCell& cell, ViewPixel corner);

    CellNumber OutlineOrigin() const { return OffsetCell(cursorCell_, cursorOffset_); }
    void MarkOutline(bool on);

    Coordinate position_;
    Coordinate desiredPosition_;
    int viewWidth_ = 0;
    int viewHeight_ = 0;
    Point corner_;

    CellNumber cursorCell_ = 0;
    int16_t cursorOffset_ = 0;  // from the cursor's cell to the outline's origin
    std::vector<int16_t> outline_;
    bool placementLegal_ = false;
    MapEntity* pendingObject_ = nullptr;
    const EntityKind* pendingKind_ = nullptr;
    HouseId placingHouse_ = HouseId::None;

    bool viewDue_ = true;
    bool repairMode_ = false;
    bool sellMode_ = false;
    SpecialWeapon targeting_ = SpecialWeapon::None;
    bool bandShown_ = false;
    bool bandArmed_ = false;
    bool shroudDue_ = false;
    Point bandAnchor_;
    Point bandCorner_;

    std::bitset<MapCellCount> dirtyCells_;
};
