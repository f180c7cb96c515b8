/*
 * Turns the mouse over the radar into view movement or orders. Action finds the cell under the
 * mouse, then calls Steer if nothing is selected and GiveOrders otherwise. The radar has to be on
 * and showing the map, not the player list, for either to happen.
 */
#include "graphics/keyboard.h"
#include "graphics/mouse.h"
#include "shell/display/radar_layer.h"
#include "world/entities/map_entity.h"
#include "world/selection.h"

namespace {

// A radar pixel tells no more than the cell, so orders and object lookups use its middle.
constexpr Point MiddleOfCell{CellPixels / 2, CellPixels / 2};

bool CanOrderFromRadar(CursorAction action) {
    switch (action) {
        case CursorAction::Move:
        case CursorAction::BlockedMove:
        case CursorAction::Enter:
        case CursorAction::Attack:
        case CursorAction::Capture:
        case CursorAction::Sabotage: return true;
        default: return false;
    }
}

}  // namespace

RadarButton::RadarButton(RadarLayer& radar)
    : UiControl(RadarGeometry::Area, {InputEvent::LeftHeld, InputEvent::LeftUp, InputEvent::RightPress},
                Capture::Sticky),
      radar_(radar) {}

bool RadarButton::Action(InputFlags flags, KeyCode&) {
    if (radar_.IsSidebarShown()) radar_.ShowHelpText(Text::None);
    if (!radar_.IsRadarOn()) {
        if (radar_.IsSidebarShown()) radar_.SetDefaultCursor(CursorKind::Normal, CursorSize::Small);
        return false;
    }
    if (radar_.IsPlayerListShown()) return true;

    const bool isClick =
        flags.HasAny({InputEvent::LeftPress, InputEvent::LeftRelease, InputEvent::RightPress});
    // A click is judged by where it was made, since the mouse may have moved on by now.
    const std::optional<CellNumber> cell =
        isClick ? radar_.PixelToCell(MouseClickX, MouseClickY) : radar_.PixelToCell(MouseX(), MouseY());
    // No value leaves the cursor as it is, while NoCell below sets the small arrow.
    if (!cell) return true;

    if (*cell == NoCell) {
        radar_.SetDefaultCursor(CursorKind::Normal, CursorSize::Small);
    } else if (SelectionList.Count() == 0) {
        Steer(flags, *cell);
    } else {
        GiveOrders(flags, *cell);
    }
    return true;
}

void RadarButton::Steer(InputFlags flags, CellNumber cell) {
    // Pushed, not just shown, so PopCursor comes back to this kind.
    radar_.PushCursor(CursorKind::RadarView,
                      radar_.Geometry().Zoomed ? CursorSize::Normal : CursorSize::Small);
    if (flags.Has(InputEvent::LeftPress)) {
        radar_.SetViewPosition(CentreOfCell(cell));
        radar_.StartPulse();
    }
    if (flags.Has(InputEvent::RightPress)) radar_.ToggleZoom(cell);
}

void RadarButton::GiveOrders(InputFlags flags, CellNumber cell) {
    const bool shrouded = !radar_[cell].Seen;
    // An object in an unseen cell is ignored, so neither the cursor nor the order depends on what
    // stands there.
    MapEntity* object = shrouded ? nullptr : radar_.ObjectInCell(cell, MiddleOfCell.X, MiddleOfCell.Y);
    MapEntity& leader = *SelectionList[0];
    CursorAction action = object ? leader.ActionOnObject(*object) : leader.ActionOnCell(cell);

    // A selected object that offers no action is dropped and the action stays None. Any other
    // action the radar can't order becomes BlockedMove; the object is kept only if the action was
    // None.
    if (action == CursorAction::None && object && object->Selected) {
        object = nullptr;
    } else if (!CanOrderFromRadar(action)) {
        if (action != CursorAction::None) object = nullptr;
        action = CursorAction::BlockedMove;
    }

    if (flags.Has(InputEvent::RightPress)) radar_.RightClick();
    // The cursor is shown while the button is up, and the order goes out on the press.
    if (flags.Has(InputEvent::LeftUp)) radar_.ShowActionCursor(shrouded, object, action, CursorSize::Small);
    if (flags.Has(InputEvent::LeftPress))
        radar_.LeftClick(cell, MiddleOfCell, object, action, CursorSize::Small);
}
