// A combat object being hit, destroyed or captured, and the tallies that the houses keep of it.
#include "simulation/houses/player_house.h"
#include "simulation/structures/structure.h"
#include "simulation/teams/trigger.h"
#include "simulation/units/infantry.h"
#include "world/entities/combat_object.h"
#include "world/needs.h"

namespace {

void CreditHouse(PlayerHouse& victor, const CombatObject& victim) {
    auto& kills = victim.ClassIdOf() == ClassId::Structure ? victor.BuildingKills : victor.UnitKills;
    // The tally is kept by the victim's house, so this must run while the victim still has its old
    // owner.
    ++kills[victim.OwningHouse()];
    victim.Owner->LastAttacker = victor.Id();
}

void CreditKiller(CombatObject& killer) {
    if (Infantry* soldier = As<Infantry>(&killer)) {
        soldier->RecordKill();
    } else {
        ++killer.Kills;
    }
}

}  // namespace

DamageResult CombatObject::ApplyDamage(int& damage, int distance, WarheadId warhead, CombatObject* source) {
    const DamageResult result = RadioEntity::ApplyDamage(damage, distance, warhead, source);
    if (result == DamageResult::Destroyed) {
        SendRadioTo(Radio::OverAndOut);
        ExitGame();
    } else if (result != DamageResult::None) {
        if (source && !Owner->IsAlliedWith(source)) Attacked = true;
        // A hit that doesn't kill betrays a cloaked object for a while; Flicker does nothing in
        // the other cloak states.
        Flicker();
    }
    return result;
}

void CombatObject::RecordDeath(CombatObject* killer) {
    // A kill by one shot must not slip past the triggers that wait for less.
    if (killer) {
        SpringTrigger(TriggerEvent::Attacked);
        SpringTrigger(TriggerEvent::Discovered);
    }
    SpringTrigger(TriggerEvent::Destroyed);

    if (killer) {
        CreditKiller(*killer);
        CreditHouse(*killer->Owner, *this);
    }

    const Structure* structure = As<Structure>(this);
    if (!structure) {
        ++Owner->UnitsLost;
    } else if (structure->LastAttacker != HouseId::None) {
        // A structure without a LastAttacker is left out of the losses, while a lost unit counts
        // whatever the cause.
        ++Owner->BuildingsLost;
    }
    FlagRadarTallies();
}

void CombatObject::AnnounceDeath(const CombatObject*) const {}

void CombatObject::KillCargo(CombatObject* killer) {
    // Each is taken out of the hold before it is destroyed, so the hold never points at a dead
    // object.
    while (CombatObject* carried = Cargo.DetachFirst()) {
        carried->RecordDeath(killer);
        carried->Destroy();
    }
}

bool CombatObject::Capture(PlayerHouse& house) {
    if (&house == Owner) return false;

    SpringTrigger(TriggerEvent::PlayerEnters);
    // Without a killer this counts only the loss; CreditHouse adds the kill for the captor. Both
    // read Owner, so they come before it changes.
    RecordDeath(nullptr);
    // The triggers just sprung may have removed the object.
    if (!Active) return false;
    CreditHouse(house, *this);

    ReleaseAllRefs(false);
    Owner = &house;
    PlayerOwned = house.IsLocal();
    return true;
}
