/*
 * Keeps one bit for the slots taken now, another for those ever taken, and a count that must
 * change with the first.
 */
#include "world/pool.h"

void ObjectPool::SetStorage(int capacity) {
    used_.Resize(capacity);
    everUsed_.Resize(capacity);
    FreeAll();
}

int ObjectPool::AllocSlot() {
    if (count_ >= Capacity()) return NoSlot;
    for (int slot = 0; slot < Capacity(); ++slot) {
        if (ClaimSlot(slot)) return slot;
    }
    return NoSlot;
}

bool ObjectPool::ClaimSlot(int slot) {
    if (slot < 0 || slot >= Capacity() || used_.Test(slot)) return false;
    used_.Set(slot);
    // FreeSlot leaves this bit set, which is how At still finds an object after it is freed.
    everUsed_.Set(slot);
    ++count_;
    return true;
}

bool ObjectPool::FreeSlot(int slot) {
    if (!used_.Test(slot)) return false;
    used_.Set(slot, false);
    --count_;
    return true;
}

void ObjectPool::FreeAll() {
    used_.ResetAll();
    everUsed_.ResetAll();
    count_ = 0;
}
