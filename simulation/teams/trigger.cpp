// The reading, keeping and removing of triggers.
#include "simulation/teams/trigger.h"

#include <algorithm>

#include "core/comma_list.h"
#include "core/names.h"
#include "core/profile.h"
#include "simulation/houses/player_house.h"
#include "simulation/structures/structure.h"
#include "simulation/teams/team_kind.h"
#include "simulation/units/ground_vehicle.h"
#include "simulation/units/infantry.h"
#include "world/entities/terrain_feature.h"
#include "world/saved_record.h"

// The lists point into TriggerPool, so a trigger has to leave its list before its slot is freed,
// as Destroy sees to.
EnumArray<HouseId, GrowableVector<Trigger*>> HouseTriggers;

namespace {

// The order is that of TriggerEvent, since a name's place gives its value.
constexpr EnumArray<TriggerEvent, std::string_view> EventNames = {
    {"Player Enters", "Discovered", "Attacked", "Destroyed", "Any", "House Discov.", "Units Destr.",
     "Bldgs Destr.", "All Destr.", "Credits", "Time", "# Bldgs Dstr.", "# Units Dstr.", "No Factories",
     "Civ. Evac.", "Built It"}};

constexpr EnumArray<TriggerAction, std::string_view> ActionNames = {
    {"Win", "Lose", "Production", "Create Team", "Dstry Teams", "All to Hunt", "Reinforce.", "DZ at 'Z'",
     "Airstrike", "Nuclear Missile", "Ion Cannon", "Dstry Trig 'XXXX'", "Dstry Trig 'YYYY'",
     "Dstry Trig 'ZZZZ'", "Autocreate", "Cap=Win/Des=Lose", "Allow Win"}};

// The fields go by position: event, action, number, house, team kind and persistence.
void ParseTriggerLine(Trigger& trigger, std::string_view value) {
    CommaList fields(value);
    trigger.Event = TriggerEventFromName(fields.Next());
    trigger.Action = TriggerActionFromName(fields.Next());
    // Both begin alike, but Data may change during play, as it does for Time.
    trigger.Data = trigger.DataInit = fields.NextNumber();
    trigger.House = HouseKindFromName(fields.Next());

    // Linked machines would each take their own player for the one who is meant.
    if (trigger.House == HouseId::None && trigger.Event == TriggerEvent::PlayerEnters && LocalHouse &&
        !IsMultiplayer()) {
        trigger.House = LocalHouse->Id();
    }
    const std::string_view team = fields.Next();
    // An unknown name leaves the trigger without a team kind, just as "None" does. The team kinds
    // have to be read already.
    if (!EqualsIgnoringCase(team, "None")) trigger.TeamKind = TeamKindFromName(team);
    // Compared as unsigned, so a negative number turns into a huge one: both 7 and -1 end up as
    // Always.
    trigger.Persistence = static_cast<TriggerPersistence>(
        std::min<unsigned>(fields.NextNumber(), ToInt(TriggerPersistence::Always)));
}

// The house whose win waits for this trigger to go, if any.
PlayerHouse* HouseHeldBack(const Trigger& trigger) {
    return trigger.Action == TriggerAction::AllowWin ? PlayerHouseById(trigger.House) : nullptr;
}

template <class Object> void DetachFromAll(const IndexedObjectPool<Object>& pool, const Trigger& trigger) {
    for (Object& object : pool) {
        if (object.Trigger == &trigger) object.Trigger = nullptr;
    }
}

}  // namespace

TriggerEvent TriggerEventFromName(std::string_view name) {
    return FromName(EventNames, name);
}

TriggerAction TriggerActionFromName(std::string_view name) {
    return FromName(ActionNames, name);
}

// An empty name finds nothing, not even a trigger whose own name is empty.
Trigger* TriggerFromName(std::string_view name) {
    for (Trigger& trigger : TriggerPool) {
        if (!name.empty() && EqualsIgnoringCase(trigger.Name, name)) return &trigger;
    }
    return nullptr;
}

void ReadTriggerSection(std::string_view scenario) {
    constexpr size_t LongestValue = 126;

    for (const std::string& key : ProfileKeys("Triggers", scenario)) {
        Trigger* trigger = TriggerPool.Allocate();
        // With the pool full, the rest of the section is given up.
        if (!trigger) return;
        // Names are cut to four characters, so a key "ABCDE" is found later as "ABCD".
        trigger->SetName(key);
        ParseTriggerLine(*trigger, ProfileGetString("Triggers", key, "", scenario, LongestValue));
        // Without a house the trigger stays in the pool, where it can be found by name, but it is
        // on no list and holds back no win.
        if (trigger->House == HouseId::None) continue;
        if (PlayerHouse* house = HouseHeldBack(*trigger)) ++house->WinBlockers;
        HouseTriggers[trigger->House].Add(trigger);
        // Being on a house's list counts as one attachment.
        ++trigger->AttachCount;
    }
}

// A trigger keeps no record of where it is attached, so the whole map, four pools and the lists of
// the houses are searched.
void RemoveTriggerEverywhere(Trigger& trigger) {
    for (CellNumber cell = 0; cell < MapCellCount; ++cell) {
        if (CellTriggerTable[cell] != &trigger) continue;
        CellTriggerTable[cell] = nullptr;
        // The flag and the table entry have to go together, or the cell would claim a trigger that
        // it no longer has.
        WorldMap[cell].HasTrigger = false;
    }
    DetachFromAll(InfantryPool, trigger);
    DetachFromAll(StructurePool, trigger);
    DetachFromAll(GroundVehiclePool, trigger);
    DetachFromAll(TerrainFeaturePool, trigger);
    for (auto& triggers : HouseTriggers) triggers.DeleteValue(&trigger);
}

void Trigger::ClearAll() {
    TriggerPool.FreeAll();
}

void Trigger::Destroy() {
    constexpr int WinDelay = 60;

    if (!Active) return;
    // Comes before Free, so that nothing still points at the slot when it is used again.
    RemoveTriggerEverywhere(*this);
    if (PlayerHouse* house = HouseHeldBack(*this)) {
        // Not let below zero. The timer starts afresh even when other triggers still hold the win
        // back.
        house->WinBlockers = std::max(house->WinBlockers - 1, 0);
        house->EndTimer.Start(WinDelay);
    }
    TriggerPool.Free(*this);
}

TargetRef Trigger::ToTargetRef() const {
    return MakeTargetRef(TargetKind::Trigger, TriggerPool.IndexOf(this));
}

void Trigger::AttachTo(MapEntity& object) {
    object.Trigger = this;
    ++AttachCount;
}

void Trigger::Fields(SavedRecord& record) {
    record.Ref32(TeamKind);
    record.Bits32({&Active});
    record.Require(Active);
    record.Enum8(Persistence);
    // AttachCount is restored from the record, so putting the trigger back on its list below must
    // not count it again.
    record.I32(AttachCount);
    record.Require(AttachCount >= 0 && AttachCount <= UINT16_MAX);
    record.Enum8OrNone(Event);
    record.Enum8OrNone(Action);
    record.Enum8OrNone(House);
    record.I32(Data);
    record.I32(DataInit);
    record.Text(Name, MaxNameLength + 1);
    // The range test keeps a trigger without a house from indexing the lists.
    if (record.IsReading() && IsInRange(House)) HouseTriggers[House].Add(this);
}
