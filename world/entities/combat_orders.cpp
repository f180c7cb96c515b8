// The player's hand on a combat object: selecting it, what a click would do, and the orders given.
#include "graphics/keyboard.h"
#include "simulation/events/event_queue.h"
#include "simulation/houses/player_house.h"
#include "world/entities/combat_object.h"
#include "world/kinds/overlay_kind.h"
#include "world/kinds/projectile_kind.h"
#include "world/options.h"
#include "world/selection.h"

namespace {

// The keys are read when an instance is made, so every test on that instance sees the same state.
// Either key of a left and right pair counts.
struct Modifiers {
    bool ForceMove = KeyHeld(Key::LeftAlt) || KeyHeld(Key::RightAlt);
    bool ForceFire = KeyHeld(Key::LeftCtrl) || KeyHeld(Key::RightCtrl);
    bool Shift = KeyHeld(Key::LeftShift) || KeyHeld(Key::RightShift);
};

// A terrain feature whose kind is not targetable still passes while the TreeTarget option is on.
bool IsFairGame(const MapEntity& object) {
    return object.Kind().Targetable ||
           (SpecialOptions.Has(Special::TreeTarget) && object.ClassIdOf() == ClassId::TerrainFeature);
}

// Bare ground takes forced fire only. What lies on the ground must be a wall that the weapon can break.
bool IsWorthShelling(const MapCell& cell, const Weapon& weapon, bool forced) {
    const OverlayKind* overlay = OverlayKindByIndex(cell.Overlay);
    if (!overlay) return forced;
    // Forcing fire lifts the need for a targetable overlay, but not the need for a wall.
    if (!overlay->Wall || !(forced || overlay->Targetable)) return false;

    const Warhead& warhead = WarheadOf(weapon.Index);
    return warhead.BreaksWall(overlay->Wooden);
}

}  // namespace

bool CombatObject::IsLocalPlayers() const {
    return Owner->IsLocal();
}

bool CombatObject::CanAttack() const {
    return Owner->Human && Kind().PrimaryWeapon != WeaponId::None;
}

bool CombatObject::AllowsRepair() const {
    return ClassIdOf() == ClassId::Structure && Kind().Repairable && Strength < Kind().FullStrength;
}

bool CombatObject::AddToSelection() {
    // What the local player has neither seen nor owns is refused, unless PlayerDefeated is set.
    // The voice waits until the base class has accepted the selection.
    if (!SeenByPlayer && !PlayerOwned && !PlayerDefeated) return false;
    if (!RadioEntity::AddToSelection()) return false;
    if (PlayerOwned && SelectionVoice) VoiceSelect();
    return true;
}

CursorAction CombatObject::ActionOnObject(MapEntity& object) {
    if (&object == this && SelectionList.Count() == 1 && Selected && Owner->IsLocal()) {
        return CursorAction::SelfAct;
    }

    if (PlayerOwned) {
        const Modifiers keys;
        const bool takesOrders = IsLocalPlayers();
        // The first match wins, so both keys together must be tested before Alt alone, or holding
        // both would give Move.
        if (keys.ForceFire && keys.ForceMove && takesOrders && CanAttack()) return CursorAction::Guard;
        if (keys.ForceMove && takesOrders) return CursorAction::Move;
        if (keys.Shift && !Delivering) return CursorAction::SelectToggle;

        const bool hostile = keys.ForceFire || (!Owner->IsAlliedWith(&object) && IsFairGame(object));
        // An object that takes no orders can't be sent nearer, so it is offered an attack only on
        // what its primary weapon already reaches.
        if (hostile && (takesOrders || CanReachObject(object, WeaponSlot::Primary))) {
            return CursorAction::Attack;
        }
        // An armed object pointing at another house's object that it may not attack, such as an
        // ally's, stops here instead of offering to select it.
        if (Delivering || (IsArmed() && object.OwningHouse() != OwningHouse())) return CursorAction::None;
    }
    return object.Kind().Selectable && !object.Selected ? CursorAction::Select : CursorAction::None;
}

CursorAction CombatObject::ActionOnCell(CellNumber cell) {
    if (!PlayerOwned || !IsCellOnMap(cell)) return CursorAction::None;

    const Modifiers keys;
    // For a structure Ctrl is ignored here, so bare ground gives it no Attack.
    const bool forceFire = keys.ForceFire && ClassIdOf() != ClassId::Structure;
    const bool takesOrders = IsLocalPlayers();
    if (forceFire && keys.ForceMove && takesOrders && CanAttack()) return CursorAction::Guard;

    const Weapon* weapon = WeaponIn(WeaponSlot::Primary);
    if (weapon && IsWorthShelling(WorldMap[cell], *weapon, forceFire) &&
        (takesOrders || CanReachTarget(CellRef(cell), WeaponSlot::Primary))) {
        return CursorAction::Attack;
    }

    if (!takesOrders) return CursorAction::None;
    // Shift skips the test for a free cell, so a blocked cell also gives Move.
    return keys.Shift || LooksFree(cell) ? CursorAction::Move : CursorAction::BlockedMove;
}

bool CombatObject::LooksFree(CellNumber cell) const {
    // This relies on the order of EntryResult: all values up to CloakedEnemy count as free. A
    // hidden enemy therefore doesn't change the cursor and give itself away.
    return IsCellOnMap(cell) && CheckCellEntry(cell) <= EntryResult::CloakedEnemy;
}

void CombatObject::OrderFromPlayer(MissionId mission, TargetRef target, TargetRef destination) {
    if (SelectionVoice) {
        if (mission == MissionId::Attack) {
            VoiceAttack();
        } else {
            VoiceMove();
        }
    }
    // The object itself is not changed here; the order goes into the queue as an event.
    QueueMegaMission(ToTargetRef(), mission, target, destination);
}
