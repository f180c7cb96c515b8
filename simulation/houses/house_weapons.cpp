// How a house comes by its special weapons, loses them, and fires them.
#include <algorithm>
#include <utility>

#include "media/effects.h"
#include "media/speech.h"
#include "simulation/combat/effect_anim.h"
#include "simulation/combat/projectile.h"
#include "simulation/houses/player_house.h"
#include "simulation/scenario/multiplayer_game.h"
#include "simulation/scenario/scenario.h"
#include "simulation/structures/structure.h"
#include "simulation/teams/reinforcements.h"
#include "world/needs.h"

namespace {

void GoOnCharging(const PlayerHouse& house, SpecialWeaponCharge& charge) {
    // Update must stand on the left. With the operands swapped, the charges of houses that are not
    // local would never advance.
    if (charge.Update(house.IsLocal()) && house.IsLocal()) FlagSpecialStripRedraw();
}

// Suspension is set anew in each frame, so charging resumes by itself when power returns. The
// airstrike does not come through here and charges regardless of power.
void ChargeWhilePowered(const PlayerHouse& house, SpecialWeaponCharge& charge) {
    charge.SetSuspended(house.HasLowPower());
    GoOnCharging(house, charge);
}

void TakeAway(PlayerHouse& house, SpecialWeaponCharge& charge) {
    charge.Disable(true);
    // Think brings the local sidebar up to date after the weapons, so the entry is reconsidered in
    // the same frame.
    house.BuildablesDirty = true;
    if (house.IsLocal()) FlagSpecialStripRedraw();
}

void LetComputerFire(PlayerHouse& house, SpecialWeapon weapon) {
    if (house.ChargeOf(weapon).Ready && !house.Human) house.ComputerFireSpecial(weapon);
}

void KeepIonCannon(PlayerHouse& house) {
    SpecialWeaponCharge& charge = house.IonCannon;
    const bool hasUplink = house.Buildings.OnMap.Has(StructureId::Eye);
    if (charge.Present) {
        // A one-shot cannon does not depend on the building and outlives its loss.
        if (hasUplink || charge.OneShot) {
            ChargeWhilePowered(house, charge);
        } else {
            TakeAway(house, charge);
        }
        LetComputerFire(house, SpecialWeapon::IonCannon);
    } else if (hasUplink && (IsMultiplayer() || (house.Side == HouseId::GoodGuy && house.Human))) {
        // In multiplayer any house with the building gets the cannon, but in a solo game only a
        // human GoodGuy does. It starts suspended if power is already low.
        charge.Enable({.Announce = house.IsLocal(), .Suspended = house.HasLowPower()});
        house.OfferSpecialWeapon(SpecialWeapon::IonCannon);
    }
}

void KeepNuclearMissile(PlayerHouse& house) {
    SpecialWeaponCharge& charge = house.NuclearMissile;
    const bool hasTemple = house.Buildings.OnMap.Has(StructureId::Tmpl);
    if (charge.Present) {
        // Being one-shot saves the missile only in multiplayer. In a solo game it goes with the
        // temple.
        if (hasTemple || (charge.OneShot && IsMultiplayer())) {
            ChargeWhilePowered(house, charge);
        } else {
            TakeAway(house, charge);
        }
        LetComputerFire(house, SpecialWeapon::NuclearMissile);
    } else if (hasTemple && house.HasMissileParts() && house.Human) {
        // One-shot in a solo game. A launch also clears the missile parts, so a human player must
        // collect them again before this point is reached once more.
        charge.Enable({.OneShot = !IsMultiplayer(), .Announce = house.IsLocal()});
        house.OfferSpecialWeapon(SpecialWeapon::NuclearMissile);
    }
}

void KeepAirstrike(PlayerHouse& house) {
    // Charging and firing come before the grant, so a computer house does not use a new airstrike
    // until the next frame.
    GoOnCharging(house, house.Airstrike);
    LetComputerFire(house, SpecialWeapon::Airstrike);
    // The grant is used up even if Enable refuses it. An accepted one is made ready at once,
    // without waiting for a charge.
    if (std::exchange(house.AirstrikeGranted, false) &&
        house.Airstrike.Enable({.Announce = house.IsLocal()})) {
        house.Airstrike.MakeReady(house.IsLocal());
        house.OfferSpecialWeapon(SpecialWeapon::Airstrike);
    }
}

// With several temples, the first one in the pool is the launcher.
Structure* FindTemple(const PlayerHouse& house) {
    for (Structure& building : StructurePool) {
        if (building.Owner == &house && !building.OffMap && building.Is(StructureId::Tmpl)) return &building;
    }
    return nullptr;
}

// A missile out of a crate needs no launcher: it falls in from the top of the map.
void DropMissileOn(CellNumber cell) {
    // The missile starts in row 0 of the target's own column, so it only has to fly due south.
    const Coordinate start = CentreOfCell(CellAt(ColumnOf(cell), 0));
    Projectile* missile = ProjectilePool.Allocate(ProjectileId::AtomicDown);
    if (!missile) return;
    missile->SetTarget(CellRef(cell));
    missile->Strength = 1;
    if (!missile->PutOnMap(start, FacingSouth)) missile->Destroy();
    RequestSpeech(SpeechId::NukeApproaching);
    PlayEffectAt(SoundId::NukeLaunch, start);
}

// False only in a solo game without a temple. FireSpecialWeapon then leaves the charge as it was.
bool LaunchMissile(PlayerHouse& house, CellNumber cell) {
    if (Structure* temple = FindTemple(house)) {
        temple->QueueMission(MissionId::Missile);
        temple->StartQueuedMission();
        // The mission is given no target of its own, so the cell is kept in the house.
        house.NukeTarget = cell;
        house.MissileParts.fill(false);
        return true;
    }
    if (IsMultiplayer()) DropMissileOn(cell);
    return IsMultiplayer();
}

void CallAirstrike(PlayerHouse& house, CellNumber cell) {
    // Always one to three planes. Level 2 gives 0, raised to 1, and level 7 gives 2. In
    // multiplayer, 20 units give 4, cut to 3.
    const int planes = IsMultiplayer() ? MultiplayerUnitCount / 5 : ScenarioBuildLevel / 3;
    ReinforceAircraft(house, AircraftId::A10, std::clamp(planes, 1, 3), MissionId::Hunt, CellRef(cell),
                      TargetRef::None);
}

}  // namespace

// Whatever is not one of the other two counts as the airstrike, even None. Callers must rule out
// bad values first, as FireSpecialWeapon does.
SpecialWeaponCharge& PlayerHouse::ChargeOf(SpecialWeapon weapon) {
    if (weapon == SpecialWeapon::IonCannon) return IonCannon;
    return weapon == SpecialWeapon::NuclearMissile ? NuclearMissile : Airstrike;
}

void PlayerHouse::KeepSpecialWeapons() {
    KeepIonCannon(*this);
    KeepNuclearMissile(*this);
    KeepAirstrike(*this);
}

// Does nothing for a house that is not local, so callers need not test for it.
void PlayerHouse::OfferSpecialWeapon(SpecialWeapon weapon) const {
    if (!IsLocal()) return;
    AddToSidebar(ClassId::SpecialWeapon, ToInt(weapon));
    FlagSpecialStripRedraw();
}

bool PlayerHouse::FireSpecialWeapon(CellNumber cell, SpecialWeapon weapon) {
    if (weapon == SpecialWeapon::None || !IsInRange(weapon) || !IsCellOnMap(cell)) return false;
    SpecialWeaponCharge& charge = ChargeOf(weapon);
    // An order for a weapon that is not charged is accepted without effect. False is kept for a
    // bad weapon or cell and for a missile that cannot be launched.
    if (!charge.Ready) return true;

    if (weapon == SpecialWeapon::IonCannon) {
        // If no beam could be started there is no owner to set, but the weapon is discharged all
        // the same.
        if (EffectAnim* beam = StartEffect(EffectId::IonSfx, CentreOfCell(cell))) beam->Owner = Id();
    } else if (weapon == SpecialWeapon::Airstrike) {
        CallAirstrike(*this, cell);
    } else if (!LaunchMissile(*this, cell)) {
        return false;
    }
    // Reached only after a weapon was used, so a failed launch keeps both the targeting and the
    // charge.
    if (IsLocal()) EndSpecialTargeting();
    charge.Discharge(IsLocal());
    BuildablesDirty = true;
    return true;
}

// Takes the building with the highest worth, and of equals the first in the pool. If none
// qualifies the charge stays ready, and LetComputerFire tries again in the next frame.
void PlayerHouse::ComputerFireSpecial(SpecialWeapon weapon) {
    const Structure* best = nullptr;
    for (const Structure& building : StructurePool) {
        if (building.OffMap || building.Strength == 0 || IsAlliedWith(&building)) continue;
        if (!best || building.TargetWorth() > best->TargetWorth()) best = &building;
    }
    if (best) FireSpecialWeapon(best->MidpointCoord().Cell(), weapon);
}

void PlayerHouse::CollectMissilePart() {
    // Fills the parts from the last to the first: with none collected, the third is set, then the
    // second, then the first. With all three present nothing changes.
    const auto missing = std::find(MissileParts.rbegin(), MissileParts.rend(), false);
    if (missing != MissileParts.rend()) *missing = true;
}

bool PlayerHouse::HasMissileParts() const {
    // Only a human player in a solo game has to collect the parts, and then all of them.
    return !Human || IsMultiplayer() || std::ranges::count(MissileParts, false) == 0;
}
