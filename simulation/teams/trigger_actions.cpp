// When a trigger springs, and what it then does.
#include "simulation/combat/effect_anim.h"
#include "simulation/houses/player_house.h"
#include "simulation/teams/reinforcements.h"
#include "simulation/teams/team.h"
#include "simulation/teams/trigger.h"
#include "simulation/units/ground_vehicle.h"
#include "simulation/units/infantry.h"

namespace {

// A few actions depend on what sprang the trigger.
enum class Source { Object, Cell, House };

// Object is filled only when an object springs the trigger; for a cell or a house it stays null.
// Event is what really happened, which can differ from the trigger's own Event when that is Any.
struct Cause {
    Source From;
    TriggerEvent Event;
    MapEntity* Object = nullptr;
};

// Null in a linked game, whose machines would each take their own player for the one who is meant.
PlayerHouse* ThePlayer() {
    return IsMultiplayer() ? nullptr : LocalHouse;
}

void StartProduction(const Trigger& trigger, Source from) {
    // A trigger sprung from a cell starts production for the side facing the player: BadGuy when
    // the player is GoodGuy, otherwise GoodGuy. In a linked game ThePlayer() is null, so the
    // result is GoodGuy.
    const HouseId opponent =
        ThePlayer() && ThePlayer()->Id() == HouseId::GoodGuy ? HouseId::BadGuy : HouseId::GoodGuy;
    if (PlayerHouse* house = PlayerHouseById(from == Source::Cell ? opponent : trigger.House)) {
        house->EnableProduction();
    }
}

void CreateTeam(TeamKind* kind) {
    // Lives until the function returns, so it covers the creation below.
    const SetupScope beyondTheLimit;
    if (kind) CreateTeamFromKind(*kind);
}

void MarkDropZone() {
    const CellNumber cell = WaypointTable[DropZoneWaypoint];
    if (IsCellOnMap(cell)) StartEffect(EffectId::Smokland, CentreOfCell(cell));
}

void GrantAirstrike(const Trigger& trigger, Source from) {
    PlayerHouse* named = PlayerHouseById(trigger.House);
    // Here only a flag is set on the house and the weapon itself is left alone. A linked game uses
    // the house the trigger names, whatever the source; otherwise an object gives the flag to the
    // local player.
    if (from == Source::Object || IsMultiplayer()) {
        if (PlayerHouse* house = IsMultiplayer() ? named : LocalHouse) house->AirstrikeGranted = true;
        return;
    }
    // Only cells and houses in an unlinked game get this far. A cell serves the house the trigger
    // names, while a house trigger serves the local player.
    PlayerHouse* house = from == Source::Cell ? named : LocalHouse;
    if (!house) return;
    house->Airstrike.Enable({.Announce = true});
    // Charging at once and offering the button happen only if the trigger names the local house.
    // With another house named, the weapon stays enabled and nothing more is done.
    if (named != LocalHouse) return;
    house->Airstrike.MakeReady(true);
    house->OfferSpecialWeapon(SpecialWeapon::Airstrike);
}

void GrantOneShot(HouseId id, SpecialWeapon weapon) {
    PlayerHouse* house = PlayerHouseById(id);
    if (!house) return;
    house->ChargeOf(weapon).Enable({.OneShot = true});
    house->ChargeOf(weapon).MakeReady(house->IsLocal());

    // Without its button the player would be told of a weapon that can't be fired.
    house->OfferSpecialWeapon(weapon);
}

void DestroyTriggerNamed(std::string_view name) {
    if (Trigger* trigger = TriggerFromName(name)) trigger->Destroy();
}

void StartWaves(const Trigger& trigger, const Cause& cause) {
    // The owner of the object that sprang the trigger takes precedence over the trigger's house.
    // For a cell the id doesn't matter, since the loop then turns on every house in the pool.
    const HouseId id = cause.Object ? cause.Object->OwningHouse() : trigger.House;
    for (PlayerHouse& house : PlayerHousePool) {
        if (cause.From == Source::Cell || house.Id() == id) house.Autocreate = true;
    }
}

// The result tells Spring whether the trigger is used up. Entering wins, destruction may lose, and
// any other event from an object gives false, so that the trigger stays to wait for one of those
// two.
bool WinByCaptureOrLose(const Cause& cause) {
    PlayerHouse* player = ThePlayer();
    if (cause.From != Source::Object || !player) return true;
    if (cause.Event == TriggerEvent::PlayerEnters) {
        player->BeginWin();
    } else if (cause.Event != TriggerEvent::Destroyed) {
        return false;
    } else if (!player->Winning || player->WinBlockers > 0) {
        player->BeginLoss();
    }
    return true;
}

// False when the action is still to be done.
bool Act(const Trigger& trigger, const Cause& cause) {
    switch (trigger.Action) {
        case TriggerAction::Win:
            if (ThePlayer()) ThePlayer()->BeginWin();
            break;
        case TriggerAction::Lose:
            if (ThePlayer()) ThePlayer()->BeginLoss();
            break;
        case TriggerAction::Production: StartProduction(trigger, cause.From); break;
        case TriggerAction::CreateTeam: CreateTeam(trigger.TeamKind); break;
        case TriggerAction::DestroyTeams:
            if (trigger.TeamKind) DestroyTeamsOfKind(*trigger.TeamKind);
            break;
        case TriggerAction::AllHunt: AllComputerUnitsHunt(); break;
        // The one action besides CaptureWinsLossLoses that can report failure. A false here keeps
        // a Once trigger alive, and Spring makes a Time trigger try again.
        case TriggerAction::Reinforce: return DeliverReinforcement(trigger.TeamKind);
        case TriggerAction::DropZone: MarkDropZone(); break;
        case TriggerAction::Airstrike: GrantAirstrike(trigger, cause.From); break;
        // The receiving house is fixed by the action here and below; the house named by the
        // trigger plays no part.
        case TriggerAction::NuclearMissile:
            GrantOneShot(HouseId::BadGuy, SpecialWeapon::NuclearMissile);
            break;
        case TriggerAction::IonCannon: GrantOneShot(HouseId::GoodGuy, SpecialWeapon::IonCannon); break;
        case TriggerAction::DestroyTriggerX: DestroyTriggerNamed("XXXX"); break;
        case TriggerAction::DestroyTriggerY: DestroyTriggerNamed("YYYY"); break;
        case TriggerAction::DestroyTriggerZ: DestroyTriggerNamed("ZZZZ"); break;
        case TriggerAction::Autocreate: StartWaves(trigger, cause); break;
        case TriggerAction::CaptureWinsLossLoses: return WinByCaptureOrLose(cause);
        default: break;  // AllowWin works by going away
    }
    return true;
}

void Spring(Trigger& trigger, const Cause& cause) {
    if (Act(trigger, cause)) {
        // A Once trigger goes only after its action was done. It may therefore be gone when this
        // returns, and callers must not read its fields afterwards.
        if (trigger.Persistence == TriggerPersistence::Once) trigger.Destroy();
    } else if (trigger.Event == TriggerEvent::Time) {
        // IsConditionMet has already put DataInit back. With a DataInit of 10, a failed delivery
        // would otherwise wait ten more ticks instead of one.
        trigger.Data = 1;  // again at the next tick
    }
}

// True when it was the last that the trigger waited for.
bool CountOffAttachment(Trigger& trigger) {
    // With a count of 3, the first two calls return false and the third returns true. A count of 0
    // is not taken below 0 and passes as the last.
    if (trigger.AttachCount > 0) --trigger.AttachCount;
    if (trigger.AttachCount > 0) return false;
    // Spring destroys only Once triggers, so this is what lets a OnceForAll trigger end after its
    // last attachment.
    trigger.Persistence = TriggerPersistence::Once;
    return true;
}

// For Time, asking counts one tick off.
bool IsConditionMet(Trigger& trigger, int data) {
    switch (trigger.Event) {
        case TriggerEvent::Credits:
        case TriggerEvent::BuildingsLost:
        case TriggerEvent::UnitsLost: return data >= trigger.Data;
        case TriggerEvent::BuiltIt: return data == trigger.Data;
        case TriggerEvent::Time: {
            // From Data 3 the calls leave 2, then 1, and the third is due and reloads DataInit. A
            // Data of 0 or less is due at the first call.
            const bool due = trigger.Data <= 1;
            trigger.Data = due ? trigger.DataInit : trigger.Data - 1;
            return due;
        }
        default: return true;
    }
}

template <class Unit> void SendHunting(const IndexedObjectPool<Unit>& pool) {
    for (Unit& unit : pool) {
        // Units of human houses are passed over, as are those not on the map.
        if (unit.Owner->Human || unit.OffMap) continue;
        unit.LeaveTeam();
        unit.QueueMission(MissionId::Hunt);
    }
}

}  // namespace

bool Trigger::SpringForObject(MapEntity& object, TriggerEvent event) {
    // Any is accepted only here; the cell and house versions need the exact event.
    if (!Active || (Event != event && Event != TriggerEvent::Any)) return false;
    if (Persistence == TriggerPersistence::OnceForAll) {
        // The object lets go of the trigger before the count, whether or not it is the last, so it
        // can't be counted twice.
        object.Trigger = nullptr;
        if (!CountOffAttachment(*this)) return false;
    }
    Spring(*this, {Source::Object, event, &object});
    // True means that the trigger sprang, even if its action could not be done yet.
    return true;
}

bool Trigger::SpringForCell(CellNumber cell, TriggerEvent event) {
    if (!Active || Event != event) return false;
    if (Persistence == TriggerPersistence::OnceForAll) {
        // Clears the cell's mark in the same way as an object's link, so that one cell counts off
        // one attachment.
        WorldMap[cell].HasTrigger = false;
        if (!CountOffAttachment(*this)) return false;
    }
    Spring(*this, {Source::Cell, event});
    return true;
}

bool Trigger::SpringForHouse(HouseId house, TriggerEvent event, int data) {
    // The condition has to come last: for Time, asking uses up a tick, and an inactive trigger or
    // one of another house must not count down.
    if (!Active || Event != event || House != house || !IsConditionMet(*this, data)) return false;
    Spring(*this, {Source::House, event});
    return true;
}

// Covers vehicles and foot soldiers only; aircraft and buildings keep what they are doing.
void AllComputerUnitsHunt() {
    SendHunting(GroundVehiclePool);
    SendHunting(InfantryPool);
}
