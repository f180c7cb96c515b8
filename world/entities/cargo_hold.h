// The objects carried inside another. They are off the map, and chained through their NextInCell.
#pragma once

#include <cstdint>

class CombatObject;
class SavedRecord;

class CargoHold {
public:
    int Count() const { return count_; }
    bool IsEmpty() const { return head_ == nullptr; }
    CombatObject* First() const { return head_; }

    // Lifts the object from the map and puts it, with any that are chained to it, ahead of the others.
    void Attach(CombatObject* object);

    // The object stays off the map.
    CombatObject* DetachFirst();

    void Fields(SavedRecord& record);

private:
    bool Holds(const CombatObject& object) const;

    uint8_t count_ = 0;
    CombatObject* head_ = nullptr;
};
