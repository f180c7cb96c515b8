// The player's hand on a unit: the orders that a click becomes, and selling it on the repair bay.
#include "media/effects.h"
#include "simulation/events/event_queue.h"
#include "simulation/houses/player_house.h"
#include "world/entities/mobile_unit.h"
#include "world/needs.h"

bool MobileUnit::AllowsSale() const {
    if (ClassIdOf() == ClassId::Infantry || !Contact || !Contact->Is(StructureId::Fix)) return false;
    // Contact alone isn't enough: the unit must stand within half a cell of the bay's aim point.
    return CoordinateDistance(MidpointCoord(), Contact->AimPointCoord()) < CellUnits / 2;
}

void MobileUnit::Sell(Switch mode) {
    // Any mode but Off sells, since a sale can't be switched back.
    if (mode == Switch::Off || !Active) return;
    if (Owner->IsLocal()) PlayEffectAt(SoundId::Sold, {});
    // The value is credited while the unit is still whole. ExitGame then ends its move,
    // LiftFromMap takes it off its cells and out of its team, and Destroy comes last because it
    // frees the slot.
    Owner->AddCredits(Value());
    ExitGame();
    LiftFromMap();
    Destroy();
}

void MobileUnit::OrderOnObject(CursorAction action, MapEntity& object) {
    // The two helpers differ in where the object goes: fight passes it as the target, go as the
    // destination. They also ask different questions, CanAttack and IsLocalPlayers, which is why
    // Guard below adds the second.
    const auto fight = [&](MissionId mission) {
        if (CanAttack()) OrderFromPlayer(mission, object.ToTargetRef(), TargetRef::None);
    };
    const auto go = [&](MissionId mission) {
        if (IsLocalPlayers()) OrderFromPlayer(mission, TargetRef::None, object.ToTargetRef());
    };

    switch (action) {
        case CursorAction::Attack: fight(MissionId::Attack); break;
        case CursorAction::Guard:
            if (IsLocalPlayers()) fight(MissionId::AreaGuard);
            break;
        case CursorAction::Enter:
            // A host already in radio contact gets no further boarder by this order, even if the
            // contact is this unit.
            if (const CombatObject* host = AsCombatObject(&object); host && !host->Contact) {
                go(MissionId::Enter);
            }
            break;
        case CursorAction::Capture: go(MissionId::Capture); break;
        case CursorAction::Sabotage: go(MissionId::Sabotage); break;
        case CursorAction::Move:
        case CursorAction::BlockedMove: go(MissionId::Move); break;
        case CursorAction::SelfAct:
            OrderFromPlayer(MissionId::Unload, TargetRef::None, TargetRef::None);
            break;
        default: break;
    }
}

void MobileUnit::OrderOnCell(CursorAction action, CellNumber cell) {
    if (!IsCellOnMap(cell)) return;

    switch (action) {
        case CursorAction::Move:
            // The flash depends on SelectionVoice, the order doesn't. BlockedMove gives the same
            // order without a flash.
            if (SelectionVoice) {
                OutgoingEventQueue.Add(
                    CommandEvent::MakeAnimation(EffectId::MoveFlash, LocalHouse->Id(), CoordUnderMouse()));
            }
            [[fallthrough]];
        case CursorAction::BlockedMove:
            // Aircraft can't be sent to a cell that hasn't been seen; other units can.
            if (ClassIdOf() != ClassId::AirUnit || WorldMap[cell].Seen) {
                OrderFromPlayer(MissionId::Move, TargetRef::None, CellRef(cell));
            }
            break;
        // The cell itself is the target here, whereas Harvest takes it as a destination.
        case CursorAction::Attack: OrderFromPlayer(MissionId::Attack, CellRef(cell), TargetRef::None); break;
        case CursorAction::Harvest:
            OrderFromPlayer(MissionId::Harvest, TargetRef::None, CellRef(cell));
            break;
        default: break;
    }
}
