/*
 * Keeps a singly linked list of carried objects with the newest in front, so what was attached
 * last is detached first.
 */
#include "world/entities/cargo_hold.h"

#include "world/entities/combat_object.h"
#include "world/saved_record.h"

void CargoHold::Attach(CombatObject* object) {
    if (!object || Holds(*object)) return;
    // Lifted first, or NextInCell could still lead to neighbours in its cell.
    object->LiftFromMap();

    MapEntity* last = object;
    while (last->NextInCell) last = last->NextInCell;
    last->NextInCell = head_;

    head_ = object;
    count_ = 0;
    for (const MapEntity* carried = head_; carried; carried = carried->NextInCell) ++count_;
}

CombatObject* CargoHold::DetachFirst() {
    CombatObject* first = head_;
    if (!first) return nullptr;
    head_ = AsCombatObject(first->NextInCell);
    // Cut, or a later Attach would bring the rest of the hold along.
    first->NextInCell = nullptr;
    --count_;
    return first;
}

bool CargoHold::Holds(const CombatObject& object) const {
    for (const MapEntity* carried = head_; carried; carried = carried->NextInCell) {
        if (carried == &object) return true;
    }
    return false;
}

void CargoHold::Fields(SavedRecord& record) {
    record.U8(count_);
    record.Ref32(head_);
}
