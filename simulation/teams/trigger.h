// The scenario's script: when an event happens to the object, cell or house that a trigger is attached
// to, it springs and carries out its action. A trigger can free itself, and others, as it springs.
#pragma once

#include <string_view>

#include "core/enums.h"
#include "core/vector.h"
#include "world/kinds/ids.h"
#include "world/pool.h"
#include "world/target_ref.h"

class SavedRecord;

enum class TriggerEvent : int8_t {
    None = -1,
    PlayerEnters,
    Discovered,
    Attacked,
    Destroyed,
    Any,
    HouseDiscovered,
    UnitsDestroyed,
    BuildingsDestroyed,
    AllDestroyed,
    Credits,
    Time,
    BuildingsLost,
    UnitsLost,
    NoFactories,
    CivilianEvacuated,
    BuiltIt,
    Count
};

class Trigger {
public:
    void Destroy();
    TargetRef ToTargetRef() const;
    void Fields(SavedRecord& record);

    // True when it sprang.
    bool SpringForObject(MapEntity& object, TriggerEvent event);
    bool SpringForCell(CellNumber cell, TriggerEvent event);
    bool SpringForHouse(HouseId house, TriggerEvent event, int data = 0);

    // Counts the attachment; for an object that is on the map.
    void AttachTo(MapEntity& object);

    bool Active = false;
    int32_t AttachCount = 0;
    HouseId House = HouseId::None;
};

extern IndexedObjectPool<Trigger> TriggerPool;
extern EnumArray<HouseId, GrowableVector<Trigger*>> HouseTriggers;

Trigger* TriggerFromName(std::string_view name);
void ReadTriggerSection(std::string_view scenario);
