// Fixed storage for the objects of one class. A slot's number is the object's identity in references
// and saved games; the order of creation is the order of every pass and search.
//
// Objects free themselves in mid-call, and their callers go on to test `Active`. So freeing only
// clears that flag and gives the slot back: the object stays readable until the slot is taken again.
#pragma once

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "core/bit_array.h"
#include "core/vector.h"

// Which slots are taken.
class ObjectPool {
public:
    static constexpr int NoSlot = -1;

    int Capacity() const { return used_.Count(); }
    int Count() const { return count_; }

protected:
    void SetStorage(int capacity);

    // Takes the lowest free slot.
    int AllocSlot();

    // Both refuse a number out of range, and a slot that is already as asked.
    bool ClaimSlot(int slot);
    bool FreeSlot(int slot);

    void FreeAll();

    // Whether the slot has held an object since the pool was last emptied.
    bool WasUsed(int slot) const { return everUsed_.Test(slot); }

private:
    int count_ = 0;
    BitArray used_;
    BitArray everUsed_;
};

template <class Object> class IndexedObjectPool : public ObjectPool {
public:
    // Walks by index and asks for the count at each step, so the pool may change under it: an object
    // made on the way is visited, and the one behind a freed object is passed over.
    class Iterator {
    public:
        explicit Iterator(const IndexedObjectPool& pool) : pool_(pool) {}
        Object& operator*() const { return pool_.ActiveAt(index_); }
        void operator++() { ++index_; }
        bool operator==(std::default_sentinel_t) const { return index_ >= pool_.Count(); }

    private:
        const IndexedObjectPool& pool_;
        int index_ = 0;
    };

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    // The objects as they are now, for a pass that frees some of them and must pass over none.
    std::vector<Object*> Snapshot() const { return {active_.begin(), active_.end()}; }

    // Below 0 the pool holds nothing. Closing that path here also lets the optimiser see that the count
    // of slots can't pass the size of memory, so no caller has to prove it.
    void SetCapacity(int capacity) {
        const int slots = std::max(capacity, 0);
        SetStorage(slots);
        slots_ = std::make_unique<Object[]>(slots);
        active_.Clear();
        active_.Resize(slots);
    }

    // Constructs an object in the lowest free slot; null when the pool is full.
    template <class... Arguments> Object* Allocate(Arguments&&... arguments) {
        const int slot = AllocSlot();
        return slot == NoSlot ? nullptr : &Occupy(slot, std::forward<Arguments>(arguments)...);
    }

    // A blank object in the slot that a saved game names; null when that slot can't be had.
    Object* AllocateAt(int slot) { return ClaimSlot(slot) ? &Occupy(slot) : nullptr; }

    void Free(Object& object) {
        if (!FreeSlot(IndexOf(&object))) return;
        object.Active = false;
        active_.DeleteValue(&object);
    }

    // Drops every object without a word to it.
    void FreeAll() {
        for (Object& object : *this) object.Active = false;
        active_.DeleteAll();
        ObjectPool::FreeAll();
    }

    Object& ActiveAt(int index) const { return *active_[index]; }

    int IndexOf(const Object* object) const {
        return object ? static_cast<int>(object - slots_.get()) : NoSlot;
    }

    // The slot's object, which may have been freed; null for a slot that never held one in this game.
    Object* At(int slot) const { return WasUsed(slot) ? &slots_[slot] : nullptr; }

    // Where the slot's object is or will be, for references that are read ahead of their objects.
    Object* SlotPointer(int slot) const { return slot >= 0 && slot < Capacity() ? &slots_[slot] : nullptr; }

private:
    template <class... Arguments> Object& Occupy(int slot, Arguments&&... arguments) {
        Object* object = &slots_[slot];
        active_.Add(object);
        std::destroy_at(object);
        std::construct_at(object, std::forward<Arguments>(arguments)...);
        object->Active = true;
        return *object;
    }

    std::unique_ptr<Object[]> slots_;
    GrowableVector<Object*> active_;
};
