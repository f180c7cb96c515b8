// The tactical view as sound and the world ask for it.
#include "graphics/drawing.h"
#include "media/needs.h"
#include "platform/machine.h"
#include "shell/display/map_display.h"
#include "shell/ui/cursor_guards.h"
#include "shell/ui/message_list.h"
#include "simulation/game_frame.h"
#include "simulation/scenario/multiplayer_game.h"
#include "simulation/structures/structure.h"

// clang-format off
bool IsCellInView(CellNumber cell) { return MapDisplay.IsCellInView(cell); }
Coordinate DesiredViewPosition() { return MapDisplay.DesiredPosition(); }
void MoveViewTo(Coordinate topLeft) { MapDisplay.SetViewPosition(topLeft); }
void CentreViewOnOwnForces() { MapDisplay.CentreOnOwnForces(); }
std::optional<ViewPixel> CoordToViewPixel(Coordinate where) { return MapDisplay.CoordToViewPixel(where); }
Coordinate CoordUnderMouse() { return MapDisplay.PixelToCoord(MouseX(), MouseY()); }

bool IsCellDirty(CellNumber cell) { return MapDisplay.IsCellDirty(cell); }
void MarkCellDirty(CellNumber cell) { MapDisplay.MarkCellDirty(cell); }
void FlagCellsForRedraw(CellNumber origin, CellOffsets offsets) { MapDisplay.FlagCellsForRedraw(origin, offsets); }
void RenderMapScreen() { MapDisplay.Render(); }

MapEntity* PendingPlacement() { return MapDisplay.PendingObject(); }
// Hands on the verdict that the display holds; it takes no kind or cell to judge anew.
bool IsPlacementLegal() { return MapDisplay.PlacementFits(); }
void ClearPlacement() { MapDisplay.ClearPlacement(); }
bool IsRepairMode() { return MapDisplay.IsRepairMode(); }
void SetRepairMode(Switch mode) { MapDisplay.SetRepairMode(mode); }
void SetSellMode(Switch mode) { MapDisplay.SetSellMode(mode); }
void EndSpecialTargeting() { MapDisplay.SetTargeting(SpecialWeapon::None); }

void ClearHelpPopup() { MapDisplay.ShowHelpText(Text::None); }
void PushNormalCursor() { MapDisplay.PushCursor(CursorKind::Normal); }
void ResumeDisplayAfterLoad() { MapDisplay.ResumeAfterLoad(); }
// clang-format on

std::unique_ptr<CellMap> MakeSpareMapDisplay() {
    // The caller owns the new map and deletes it through CellMap, so that base needs a virtual
    // destructor.
    return std::make_unique<MouseLayer>();
}

void StartPlacement(Structure& building, HouseId house, CellNumber cell) {
    MapDisplay.StartPlacement(building, house, cell);
}

ViewCells CellsOfView() {
    return {.TopLeft = MapDisplay.ViewPosition().Cell(),
            .Columns = MapDisplay.ViewColumns(),
            .Rows = MapDisplay.ViewRows()};
}

// The beam is drawn straight onto the video page, outside the normal rendering, held for one tick
// and then wiped by a complete redraw. The caller waits for that whole tick.
void ShowLaserBeam(Coordinate from, Coordinate to) {
    constexpr uint8_t GlowColour = 125;
    constexpr uint8_t CoreColour = 127;

    if (DialogRequest != RequestedDialog::None || !MapDisplay.ClipLineToView(from, to)) return;
    // Both ends have been clipped to the view by now, so the empty pixel is only a fallback for a
    // point that still has no place on the screen.
    const ViewPixel start = MapDisplay.CoordToViewPixel(from).value_or(ViewPixel{});
    const ViewPixel end = MapDisplay.CoordToViewPixel(to).value_or(ViewPixel{});
    {
        // The cursor is hidden before the page is touched, so that it neither spoils the lines nor
        // is spoilt by them. The block ends before the wait, which gives the cursor back while the
        // beam shows.
        const CursorHidden cursor;
        const MemoryView view(VideoPage, MapDisplay.ViewArea());
        // The glow lines start one pixel to either side and meet at the target: for a start at X
        // 100 they leave from 99 and 101. The core comes last, so that it lies on top where they
        // overlap.
        for (const int side : {-1, 1}) DrawLine(view, start.X + side, start.Y, end.X, end.Y, GlowColour);
        DrawLine(view, start.X, start.Y, end.X, end.Y, CoreColour);
    }
    // Without an installed timer the countdown might never run out, so the wait is skipped.
    for (const TickCountdown shown(1); IsTimerInstalled() && !shown.HasRunOut();) platform::Idle();
    MapDisplay.RequestRedraw(Redraw::Complete);
}

// The colour is made unsigned before the remainder is taken. A negative number would otherwise
// give a negative remainder and an index in front of the table.
void PostPlayerMessage(std::string_view text, int playerColour, int timeoutTicks) {
    // Any number will do, since it may have come from another machine.
    const uint8_t colour = PlayerTextColours[static_cast<unsigned>(playerColour) % PlayerColourCount];
    ScreenMessages.AddMessage(text, colour, TextStyle::Chat, timeoutTicks);
    MapDisplay.RequestRedraw(Redraw::Partial);
}

// Gives nothing for a missing place or one that is in view. The distance and the column are both
// counted from the top left cell of the view, not its centre. With that cell in column 20, a place
// in column 12 gives -8, so a negative column lies to the left.
std::optional<OffViewPlace> PlaceOutsideView(const Coordinate& where) {
    if (where.IsNone() || MapDisplay.IsCellInView(where.Cell())) return std::nullopt;
    const CellNumber topLeft = MapDisplay.ViewPosition().Cell();
    return OffViewPlace{.Distance = CellDistance(where.Cell(), topLeft),
                        .Column = ColumnOf(where.Cell()) - ColumnOf(topLeft),
                        .ViewWidth = MapDisplay.ViewWidth()};
}
