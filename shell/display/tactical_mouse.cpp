// What the mouse does over the view: cursors and help, selection by click and by band box, and orders.
#include "graphics/colours.h"
#include "graphics/keyboard.h"
#include "graphics/mouse.h"
#include "media/speech.h"
#include "shell/display/tactical_display.h"
#include "simulation/events/event_queue.h"
#include "world/pools.h"
#include "world/selection.h"

namespace {

// In pixels. A press that strays no further is still a click.
constexpr int ClickTolerance = 4;

// Until this mission the shroud is explained, and trees are not.
constexpr int FirstSeasonedScenario = 4;

constexpr uint8_t FriendHelpColour = 3;
constexpr uint8_t ShroudHelpColour = 5;
constexpr uint8_t EnemyHelpColour = 6;

// One row of ActionCursorTable. CursorFor finds the row by the action's value, so the rows must
// stand in the order of CursorAction; a row missing at the end would be filled with zeros without
// an error.
struct ActionCursors {
    CursorKind InTheOpen;
    CursorKind OverShroud;
};

// clang-format off
constexpr ActionCursors ActionCursorTable[ToInt(CursorAction::Count)] = {
    {CursorKind::Normal,         CursorKind::Normal},          // None
    {CursorKind::Move,           CursorKind::Move},            // Move
    {CursorKind::BlockedMove,    CursorKind::Move},            // BlockedMove
    {CursorKind::Enter,          CursorKind::Move},            // Enter
    {CursorKind::SelfAct,        CursorKind::Move},            // SelfAct
    {CursorKind::Attack,         CursorKind::Move},            // Attack
    {CursorKind::Attack,         CursorKind::Move},            // Harvest
    {CursorKind::Select,         CursorKind::Move},            // Select
    {CursorKind::Select,         CursorKind::Move},            // SelectToggle
    {CursorKind::Enter,          CursorKind::Move},            // Capture
    {CursorKind::Repair,         CursorKind::CannotRepair},    // Repair
    {CursorKind::Sell,           CursorKind::CannotSell},      // Sell
    {CursorKind::SellUnit,       CursorKind::CannotSell},      // SellUnit
    {CursorKind::CannotSell,     CursorKind::CannotSell},      // CannotSell
    {CursorKind::CannotRepair,   CursorKind::CannotRepair},    // CannotRepair
    {CursorKind::Sabotage,       CursorKind::Move},            // Sabotage
    {CursorKind::IonCannon,      CursorKind::IonCannon},       // IonCannon
    {CursorKind::NuclearMissile, CursorKind::NuclearMissile},  // NuclearMissile
    {CursorKind::Airstrike,      CursorKind::Airstrike},       // Airstrike
    {CursorKind::Guard,          CursorKind::Guard},           // Guard
};
// clang-format on

constexpr std::pair<SpecialWeapon, CursorAction> WeaponActions[] = {
    {SpecialWeapon::IonCannon, CursorAction::IonCannon},
    {SpecialWeapon::NuclearMissile, CursorAction::NuclearMissile},
    {SpecialWeapon::Airstrike, CursorAction::Airstrike},
};

// The leader of the selection: its abilities alone decide which action the cursor shows.
MapEntity* FirstSelected() {
    return SelectionList.IsEmpty() ? nullptr : SelectionList[0];
}

// Null is allowed and counts as not the player's, so callers can pass FirstSelected() or the
// object under the mouse untested.
bool IsOwn(const MapEntity* object) {
    return object && object->OwningHouse() == LocalHouse->Id();
}

// Over the shroud, Attack and BlockedMove both appear as Move, so the cursor tells nothing of what
// lies there. The exception is a blocked move with an aircraft as leader, which keeps its blocked
// cursor.
CursorKind CursorFor(CursorAction action, bool shrouded) {
    const ActionCursors& cursors = ActionCursorTable[ToInt(action)];

    // Aircraft can't be sent into the unknown.
    const bool grounded = action == CursorAction::BlockedMove && As<AirUnit>(FirstSelected());
    return shrouded && !grounded ? cursors.OverShroud : cursors.InTheOpen;
}

// Soldiers, vehicles and buildings get only a general name, unless their kind is marked. Other
// classes, and the structure Miss, fall through to their full name.
Text NameOfStranger(const CombatObject& object) {
    if (!object.Kind().MarkedWhenReleased) {  // such kinds are civilians, or too well known to hide
        if (object.ClassIdOf() == ClassId::Infantry) return Text::EnemySoldier;
        if (object.ClassIdOf() == ClassId::GroundVehicle) return Text::EnemyVehicle;
        if (object.ClassIdOf() == ClassId::Structure && !object.Is(StructureId::Miss))
            return Text::EnemyStructure;
    }
    return object.FullNameTextId();
}

// The order of the tests matters: the shroud comes first so that nothing about a hidden object is
// told, and null is ruled out before the house is asked. Missions 1 to 3 explain the shroud and
// pass over terrain features; from 4 on it is the other way round.
std::pair<Text, uint8_t> HelpFor(bool shrouded, MapEntity* object) {
    const bool isNovice = ScenarioNumber < FirstSeasonedScenario;
    if (shrouded) return {isNovice ? Text::UnexploredTerrain : Text::None, ShroudHelpColour};
    if (!object || (isNovice && object->ClassIdOf() == ClassId::TerrainFeature))
        return {Text::None, LightGreyColour};
    if (LocalHouse->IsAlliedWith(object)) return {object->FullNameTextId(), FriendHelpColour};

    const CombatObject* stranger = AsCombatObject(object);
    const HouseId house = object->OwningHouse();
    // An object that isn't a combat object has no general name and shows its own. Grey marks
    // objects of no house or of the neutral one.
    return {stranger ? NameOfStranger(*stranger) : object->FullNameTextId(),
            house == HouseId::None || house == HouseId::Neutral ? LightGreyColour : EnemyHelpColour};
}

// Each object does what it can do there. Only the first answers.
void OrderSelection(CellNumber cell, MapEntity* target) {
    SelectionVoice = true;
    for (int index = 0; index < SelectionList.Count(); ++index) {
        MapEntity& object = *SelectionList[index];
        // Each object is asked for its own action, since the one the cursor showed is only the
        // leader's and the others may be able to do something else.
        if (target) {
            object.OrderOnObject(object.ActionOnObject(*target), *target);
        } else {
            object.OrderOnCell(object.ActionOnCell(cell), cell);
        }
        SelectionVoice = false;
    }
    // Switched on again for whatever is selected or ordered next; otherwise the false set in the
    // loop would outlast this order.
    SelectionVoice = true;
}

// Handles the actions that belong to the house and not to a selected unit. They are put in the
// outgoing queue and not carried out here; for other actions nothing is posted.
void PostHouseOrder(CursorAction action, CellNumber cell, MapEntity* object) {
    // Names the object, or the cell if there is none. Selling a wall with no object over it is
    // thus sent as a sale of the cell.
    const auto post = [&](CommandEventType type) {
        OutgoingEventQueue.Add(
            CommandEvent::MakeForObject(type, object ? object->ToTargetRef() : CellRef(cell)));
    };
    if (action == CursorAction::Repair && As<Structure>(object)) post(CommandEventType::Repair);
    if (action == CursorAction::SellUnit && (As<GroundVehicle>(object) || As<AirUnit>(object))) {
        post(CommandEventType::Sell);
    }
    if (action == CursorAction::Sell) post(CommandEventType::Sell);
    for (const auto& [weapon, weaponAction] : WeaponActions) {
        // A special weapon is aimed at the cell even when an object stands there.
        if (action == weaponAction) OutgoingEventQueue.Add(CommandEvent::MakeSpecialPlace(weapon, cell));
    }
}

}  // namespace

// Turns one mouse event over the view into a cell, an object and an action, then passes them to
// the handlers below.
void TacticalDisplay::TacticalAreaAction(InputFlags flags) {
    const bool isClick = flags.Has(InputEvent::LeftPress) || flags.Has(InputEvent::LeftRelease) ||
                         flags.Has(InputEvent::RightPress) || flags.Has(InputEvent::RightRelease);
    // A click counts where the button changed, even if the mouse has moved on since; a held or
    // idle mouse is read where it is now.
    const Point mouse = isClick ? Point{MouseClickX, MouseClickY} : Point{MouseX(), MouseY()};
    const bool atEdge =
        !isClick && (mouse.X == 0 || mouse.X == ScreenWidth - 1 || mouse.Y == ScreenHeight - 1);
    const Coordinate where = PixelToCoord(mouse.X, mouse.Y);
    // Outside the view or the map nothing happens, not even for a release. HandleInput therefore
    // has to close a band box once the mouse has left the view.
    if (where.IsNone()) return;

    const CellNumber cell = where.Cell();
    const bool shrouded = !(*this)[cell].Seen;
    const Point point{mouse.X - corner_.X, mouse.Y - corner_.Y};
    // Comes before the click is handled, because ClickToPlace goes by the outline's cell and by
    // whether it fits there.
    if (cell != cursorCell_) MovePlacementCursor(cell);
    // Under the shroud the object is treated as absent, so neither cursor, help nor order gives it
    // away.
    MapEntity* object = shrouded ? nullptr : NearestObject(where);
    const CursorAction action = ActionAt(cell, object);

    const bool isUp = flags.Has(InputEvent::LeftUp);
    if (flags.Has(InputEvent::RightPress)) RightClick();
    // On the screen's left, right and bottom edges the cursor and the help text are left as they
    // are.
    if (isUp && !atEdge) ShowActionCursor(shrouded, object, action);
    // A box that is still shown while the button is up has missed its release, and is finished
    // here as if it had come.
    if (flags.Has(InputEvent::LeftRelease) || (isUp && bandShown_)) LeftClick(cell, point, object, action);
    if (flags.Has(InputEvent::LeftPress)) ArmBandBox(point);
    if (flags.Has(InputEvent::LeftHeld)) DragBandBox(point);
}

// An object under the mouse takes precedence over its cell.
CursorAction TacticalDisplay::ActionAt(CellNumber cell, MapEntity* object) {
    MapEntity* leader = FirstSelected();
    if (!leader) return ActionWithoutSelection(cell, object);
    return object ? leader->ActionOnObject(*object) : leader->ActionOnCell(cell);
}

// The first state that applies wins: a placement, then a weapon, then selling, then repairing.
// Selecting is possible only when none of them is active.
CursorAction TacticalDisplay::ActionWithoutSelection(CellNumber cell, const MapEntity* object) {
    if (pendingKind_) return CursorAction::None;
    for (const auto& [weapon, action] : WeaponActions) {
        // The weapon's action is the same wherever the mouse is, with or without an object.
        if (targeting_ == weapon) return action;
    }
    if (sellMode_) {
        if (IsOwn(object) && object->AllowsSale()) {
            return As<Structure>(object) ? CursorAction::Sell : CursorAction::SellUnit;
        }
        // Reached when no own object here can be sold. Walls belong to the cell, so the cell's
        // owner is what counts.
        const MapCell& ground = (*this)[cell];
        return ground.HasWall() && ground.Owner == LocalHouse->Id() ? CursorAction::Sell
                                                                    : CursorAction::CannotSell;
    }
    if (repairMode_)
        return IsOwn(object) && object->AllowsRepair() ? CursorAction::Repair : CursorAction::CannotRepair;
    return object && object->Kind().Selectable ? CursorAction::Select : CursorAction::None;
}

// Undoes one thing at a time. With a building pending and units selected, the first click drops
// the placement and only the second clears the selection.
void TacticalDisplay::RightClick() {
    if (pendingKind_) {
        ClearPlacement();
    } else if (repairMode_) {
        repairMode_ = false;
    } else if (sellMode_) {
        sellMode_ = false;
    } else if (targeting_ != SpecialWeapon::None) {
        targeting_ = SpecialWeapon::None;
    } else {
        DeselectAll();
    }
    PushCursor(CursorKind::Normal);
}

void TacticalDisplay::ShowActionCursor(bool shrouded, MapEntity* object, CursorAction action,
                                       CursorSize size) {
    // While the button is up, a press that never grew into a box must not start one later.
    bandArmed_ = false;
    PushCursor(CursorFor(action, shrouded), size);
    const auto [text, colour] = HelpFor(shrouded, object);
    ShowHelpText(text, {.Colour = colour});
}

// A placement takes the click before anything else, and a band box comes next. Only then does the
// click select or give orders.
void TacticalDisplay::LeftClick(CellNumber cell, Point point, MapEntity* object, CursorAction action,
                                CursorSize size) {
    if (pendingObject_) return ClickToPlace();
    if (bandShown_) return EndBandBox(point, size);

    if (action == CursorAction::SelectToggle && object) {
        // Adding to a selection makes sense only if its leader is the player's own; otherwise, or
        // with nothing selected, the click becomes a plain selection.
        if (!IsOwn(FirstSelected())) {
            action = CursorAction::Select;
        } else if (object->Selected) {
            object->RemoveFromSelection();
        } else {
            object->AddToSelection();
        }
    }

    // An object also gets picked when the leader can do nothing with it, as long as it is
    // selectable and not selected already.
    const bool picks =
        object && (action == CursorAction::Select ||
                   (action == CursorAction::None && object->Kind().Selectable && !object->Selected));
    if (picks) {
        DeselectAll();
        object->AddToSelection();
        PushCursor(CursorKind::Normal, size);
    } else if (action != CursorAction::None) {
        // With nothing selected this does nothing, and a sale, repair or weapon strike is left to
        // PostHouseOrder.
        OrderSelection(cell, object);
        PostHouseOrder(action, cell, object);
    }
    bandArmed_ = false;
}

// Where the outline stands, which at the view's edge is not under the mouse.
void TacticalDisplay::ClickToPlace() {
    if (!placementLegal_) return RequestSpeech(SpeechId::CannotDeploy);
    // Sends only the class and the cell of the outline's origin. The pending object is not cleared
    // here, so the placement stays active after the click.
    OutgoingEventQueue.Add(
        CommandEvent::MakeWithKind(CommandEventType::Place, pendingObject_->ClassIdOf(), OutlineOrigin()));
}

// Only notes where the press was; the box appears once DragBandBox finds that the mouse has
// strayed far enough.
void TacticalDisplay::ArmBandBox(Point point) {
    if (repairMode_ || sellMode_ || targeting_ != SpecialWeapon::None || pendingKind_) return;
    // Must come before the corners change, or the lines of the old box would stay on the screen.
    if (bandShown_) FlagBandBoxCells();
    bandArmed_ = true;
    bandAnchor_ = bandCorner_ = point;
}

void TacticalDisplay::DragBandBox(Point point) {
    if (bandShown_) {
        // A mouse at rest costs no redraw.
        if (point == bandCorner_) return;
        // Flags the old outline while bandCorner_ still holds the corner it was drawn with.
        FlagBandBoxCells();
    } else {
        // The longer of the two directions counts. From a press at (50, 50), (54, 47) strays by 4
        // and is still a click, while (55, 50) strays by 5 and opens the box.
        const int strayed = std::max(std::abs(point.X - bandAnchor_.X), std::abs(point.Y - bandAnchor_.Y));
        if (!bandArmed_ || strayed <= ClickTolerance) return;
        bandShown_ = true;
    }
    const Rect view = ViewArea();
    bandCorner_ = {std::clamp(point.X, 0, view.Width - 1), std::clamp(point.Y, 0, view.Height - 1)};
    FlagView();
    RequestRedraw(Redraw::Partial);
}

void TacticalDisplay::EndBandBox(Point point, CursorSize size) {
    const auto inUnits = [](Point pixel) {
        // Multiplies before dividing, so that a point inside a cell keeps its place there; the
        // other way round it would fall back to the cell's edge.
        return Coordinate::At(pixel.X * CellUnits / CellPixels, pixel.Y * CellUnits / CellPixels);
    };
    // Needs the corners as last drawn, so it runs before the box is taken away.
    FlagBandBoxCells();
    SelectInBox(inUnits(point), inUnits(bandAnchor_));
    PushCursor(CursorKind::Normal, size);
    bandShown_ = bandArmed_ = false;
    FlagView();
    RequestRedraw(Redraw::Partial);
}

// Replaces the selection, even when the box turns out to hold nothing. The corners may come in
// either order, and an object exactly on the border counts.
void TacticalDisplay::SelectInBox(Coordinate a, Coordinate b) {
    const auto isBetween = [](int value, int one, int other) {
        return value >= std::min(one, other) && value <= std::max(one, other);
    };
    DeselectAll();
    SelectionVoice = true;
    SortedLayer& layer = RenderLayers[LayerId::Ground];
    for (int index = 0; index < layer.Count(); ++index) {
        MapEntity* object = layer[index];
        // Buildings are left out of a box; they can be selected only by a click.
        if (!IsOwn(object) || !object->Kind().Selectable || As<Structure>(object)) continue;
        // Taken relative to the view's position, as the corners are.
        const Coordinate at = object->MidpointCoord() - position_;
        if (!isBetween(at.X(), a.X(), b.X()) || !isBetween(at.Y(), a.Y(), b.Y())) continue;
        // Only an object that was really added uses up the voice, so one that is refused doesn't
        // silence the next.
        if (object->AddToSelection()) SelectionVoice = false;
    }
    SelectionVoice = true;
}

void TacticalDisplay::HandleInput(KeyCode& key, int x, int y) {
    // Ends the box as soon as the mouse is outside the view, even with the button still down, and
    // before the base handles the input.
    if (bandShown_ && !ViewArea().Contains(x, y))
        EndBandBox({x - corner_.X, y - corner_.Y}, CursorSize::Normal);
    MapScreen::HandleInput(key, x, y);
}
