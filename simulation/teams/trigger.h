// The scenario's script: when an event happens to the object, cell or house that a trigger is attached
// to, it springs and carries out its action. A trigger can free itself, and others, as it springs.
#pragma once

#include <string>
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

enum class TriggerAction : int8_t {
    None = -1,
    Win,
    Lose,
    Production,
    CreateTeam,
    DestroyTeams,
    AllHunt,
    Reinforce,
    DropZone,
    Airstrike,
    NuclearMissile,
    IonCannon,
    DestroyTriggerX,
    DestroyTriggerY,
    DestroyTriggerZ,
    Autocreate,
    CaptureWinsLossLoses,
    AllowWin,
    Count
};

enum class TriggerPersistence : uint8_t {
    Once,
    OnceForAll,  // springs when it has happened to everything that it is attached to
    Always,
    Count
};

class Trigger {
public:
    static constexpr size_t MaxNameLength = 4;

    // Empties the pool. The houses' lists go with the houses.
    static void ClearAll();

    // Takes it off every cell, object and house, and frees it.
    void Destroy();

    TargetRef ToTargetRef() const;
    void SetName(std::string_view name) { Name = name.substr(0, MaxNameLength); }

    // Reading also puts it back on its house's list.
    void Fields(SavedRecord& record);

    // True when it sprang.
    bool SpringForObject(MapEntity& object, TriggerEvent event);
    bool SpringForCell(CellNumber cell, TriggerEvent event);
    bool SpringForHouse(HouseId house, TriggerEvent event, int data = 0);

    // Counts the attachment; for an object that is on the map.
    void AttachTo(MapEntity& object);

    ::TeamKind* TeamKind = nullptr;
    bool Active = false;
    TriggerPersistence Persistence = TriggerPersistence::Once;
    int32_t AttachCount = 0;
    TriggerEvent Event = TriggerEvent::None;
    TriggerAction Action = TriggerAction::None;
    HouseId House = HouseId::None;
    int32_t Data = 0;  // the event's argument; for Time, the ticks still to go
    int32_t DataInit = 0;
    std::string Name;
};

extern IndexedObjectPool<Trigger> TriggerPool;
extern EnumArray<HouseId, GrowableVector<Trigger*>> HouseTriggers;

Trigger* TriggerFromName(std::string_view name);
TriggerEvent TriggerEventFromName(std::string_view name);
TriggerAction TriggerActionFromName(std::string_view name);
void ReadTriggerSection(std::string_view scenario);

// Leaves the trigger itself in its pool.
void RemoveTriggerEverywhere(Trigger& trigger);

// Sends the computer's vehicles and infantry hunting.
void AllComputerUnitsHunt();
