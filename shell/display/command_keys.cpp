/*
 * Turns key presses into selections, view moves and queued orders. HandleCommandKey shows each key
 * to the message line first, drops releases and mouse buttons, and then picks one helper.
 * Selection and view change at once, while orders to units and offers of alliance are queued as
 * events. The helpers share SelectionList, whose first object serves as the leader or the starting
 * point.
 */
#include "shell/display/command_keys.h"

#include "netplay/multiplayer.h"
#include "shell/display/map_display.h"
#include "simulation/events/event_queue.h"
#include "simulation/game_frame.h"
#include "world/pools.h"
#include "world/selection.h"

namespace {

enum class Modifier { None, Shift, Ctrl, Alt };

// Only one modifier counts: Ctrl before Alt before Shift, so Ctrl and Alt together act as Ctrl.
Modifier ModifierOf(KeyCode key) {
    if (key.Has(KeyBit::Ctrl)) return Modifier::Ctrl;
    if (key.Has(KeyBit::Alt)) return Modifier::Alt;
    return key.Has(KeyBit::Shift) ? Modifier::Shift : Modifier::None;
}

MapEntity* FirstSelected() {
    return SelectionList.IsEmpty() ? nullptr : SelectionList[0];
}

bool IsOwnAndOnMap(const CombatObject& object) {
    return object.Owner == LocalHouse && !object.OffMap;
}

// Buildings are not visited, but units off the map are, so a visitor that minds must test OffMap
// itself.
template <class Visit> void ForEachOwnUnit(Visit visit) {
    const auto visitPool = [&](auto& pool) {
        for (MobileUnit& unit : pool) {
            if (unit.Owner == LocalHouse) visit(unit);
        }
    };
    visitPool(GroundVehiclePool);
    visitPool(InfantryPool);
    visitPool(AirUnitPool);
}

void AssignCategory(uint8_t category) {
    ForEachOwnUnit([&](MobileUnit& unit) {
        // Clearing comes before setting, so the group ends up as exactly the selected units: old
        // members that are not selected drop out, and selected ones get their number back.
        if (unit.Category == category) unit.Category = MobileUnit::NoCategory;
        if (unit.Selected) unit.Category = category;
    });
}

void SelectAllOfCategory(uint8_t category, Modifier modifier) {
    if (modifier == Modifier::Ctrl) return AssignCategory(category);

    const MobileUnit* leader = AsMobileUnit(FirstSelected());
    // The old selection goes only if its leader is a unit of another group. With Shift, or with a
    // building as leader, the group is added to it.
    if (modifier != Modifier::Shift && leader && leader->Category != category) DeselectAll();

    // The first unit that joins turns the voice off for the rest, so that one answers for the
    // group. It must be turned on again afterwards.
    SelectionVoice = true;
    ForEachOwnUnit([&](MobileUnit& unit) {
        if (unit.Category == category && !unit.OffMap && unit.AddToSelection()) SelectionVoice = false;
    });
    SelectionVoice = true;
    if (modifier == Modifier::Alt) MapDisplay.CentreOnSelection();
}

// Any modifier stores the present view, and the bare key goes back to it.
void ViewBookmark(int index, Modifier modifier) {
    if (modifier == Modifier::None) {
        MapDisplay.SetViewPosition(CornerOfCell(ViewBookmarks[index]));
    } else {
        ViewBookmarks[index] = MapDisplay.ViewPosition().Cell();
    }
}

void SelectAlone(MapEntity& object) {
    DeselectAll();
    object.AddToSelection();
}

// When nothing matches, the selection stays as it was.
template <class Pool, class Id> void SelectFirstOwn(Pool& pool, Id kind) {
    for (CombatObject& object : pool) {
        if (IsOwnAndOnMap(object) && object.Is(kind)) return SelectAlone(object);
    }
}

// The second search overrides the first, so Fact is preferred to Mcv. With neither, the view
// centres on whatever was selected before.
void GoToBase() {
    SelectFirstOwn(GroundVehiclePool, VehicleId::Mcv);
    SelectFirstOwn(StructurePool, StructureId::Fact);
    MapDisplay.CentreOnSelection();
}

// Any modifier steps backwards. Without a next unit, selection and view stay.
void GoToNextUnit(Modifier modifier) {
    MapEntity* unit = modifier == Modifier::None ? TacticalDisplay::NextOwnUnit(FirstSelected())
                                                 : TacticalDisplay::PreviousOwnUnit(FirstSelected());
    if (!unit) return;
    SelectAlone(*unit);
    MapDisplay.CentreOnSelection();
}

// The offer goes to the owner of the first selected object, which must be another house.
void OfferAlliance() {
    const MapEntity* object = FirstSelected();
    if (!IsMultiplayer() || !object || LocalHouse->Defeated || object->OwningHouse() == LocalHouse->Id())
        return;
    OutgoingEventQueue.Add(CommandEvent::MakeWithValue(CommandEventType::Ally, ToInt(object->OwningHouse())));
}

// An armed building stops too, but never what belongs to another player.
void StopSelection() {
    for (MapEntity* object : SelectionList) {
        if (object->OwningHouse() != LocalHouse->Id() || !(object->IsLocalPlayers() || object->CanAttack()))
            continue;
        OutgoingEventQueue.Add(CommandEvent::MakeForObject(CommandEventType::Idle, object->ToTargetRef()));
    }
}

void GuardWithSelection() {
    for (MapEntity* object : SelectionList) {
        // Objects that cannot attack are passed over, since they have nothing to guard with.
        if (!object->IsLocalPlayers() || !object->CanAttack()) continue;
        QueueMegaMission(object->ToTargetRef(), MissionId::AreaGuard, TargetRef::None, TargetRef::None);
    }
}

void ScatterSelection() {
    for (MapEntity* object : SelectionList) {
        if (!object->IsLocalPlayers()) continue;
        OutgoingEventQueue.Add(CommandEvent::MakeForObject(CommandEventType::Scatter, object->ToTargetRef()));
    }
}

}  // namespace

void HandleCommandKey(KeyCode key) {
    if (key) EditMessageLine(key);
    // The key is tested again after the message line has seen it, so one that is empty by then
    // goes no further.
    if (!key || key.Has(KeyBit::Release) || key.Has(KeyBit::Button)) return;

    if (key == Key::Space || key == Key::Escape) {
        ClearHelpPopup();
        QueueOptionsEvent();
        return;
    }

    const Key number = key.Number();
    const Modifier modifier = ModifierOf(key);
    // The 0 key comes after the other digits in this range; key 1 gives category 0.
    if (number >= Key::Digit1 && number <= Key::Digit0) {
        return SelectAllOfCategory(static_cast<uint8_t>(ToInt(number) - ToInt(Key::Digit1)), modifier);
    }
    if (number >= Key::F7 && number <= Key::F10)
        return ViewBookmark(ToInt(number) - ToInt(Key::F7), modifier);

    switch (number) {
        case Key::R:
            if (!LocalHouse->Defeated) DialogRequest = RequestedDialog::Resign;
            break;
        case Key::A: OfferAlliance(); break;
        case Key::S: StopSelection(); break;
        case Key::G: GuardWithSelection(); break;
        case Key::X: ScatterSelection(); break;
        case Key::H: GoToBase(); break;
        case Key::N: GoToNextUnit(modifier); break;
        case Key::Home:
        // Without a selection there is nothing to centre on, so these keys go to the base.
        case Key::Keypad7: SelectionList.IsEmpty() ? GoToBase() : MapDisplay.CentreOnSelection(); break;
        default: break;
    }
}
