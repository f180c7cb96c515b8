// A house in a saved game.
#include "simulation/houses/player_house.h"
#include "simulation/houses/production_job.h"
#include "simulation/scenario/multiplayer_game.h"
#include "world/saved_record.h"

namespace {

constexpr size_t TimerSize = 8;

// A number that the game counts up and down, and that must have room to do so.
void Tally(Record& record, int32_t& field) {
    // This is 16,777,216, and both limits are themselves refused. An int32_t holds about 128 times
    // as much, so a loaded value can still grow a long way before it overflows.
    constexpr int32_t Bound = 1 << 24;
    record.I32(field);
    record.Require(field > -Bound && field < Bound);
}

// Four sets of 32 bits in a fixed order, the current pair before the pair for the next frame.
template <class Id> void HoldingsFields(Record& record, Holdings<Id>& held) {
    for (IdSet<Id>* set : {&held.Owned, &held.OnMap, &held.OwnedNext, &held.OnMapNext}) record.U32(set->Bits);
}

void KindFields(Record& record, PlayerHouse& house) {
    // The id is asked for only when writing. When reading, the house has no kind to rely on until
    // the lines below have set it.
    int32_t id = record.IsReading() ? 0 : ToInt(house.Id());
    record.I32(id);
    if (record.IsReading()) {
        house.Kind = HouseKindById(IdFromIndex<HouseId>(id));
        // A house must come back to the pool index that equals its id, so a record cannot be
        // loaded into another house's place.
        record.Require(house.Kind && id == PlayerHousePool.IndexOf(&house));
    }
    record.Enum8(house.Side);
}

// Numbers that pass through Tally are held to its bound. The totals, limits and credits written
// with I32 may take any value.
void EconomyFields(Record& record, PlayerHouse& house) {
    record.I32(house.SpentTotal);
    record.I32(house.HarvestedTotal);
    Tally(record, house.UnitCount);
    Tally(record, house.BuildingCount);
    record.I32(house.MaxUnit);
    record.I32(house.MaxBuilding);
    Tally(record, house.StoredXeronite);
    record.I32(house.Credits);
    record.I32(house.StartingCredits);
    Tally(record, house.Capacity);
    // Tally lets negative numbers through, so these two need a lower limit of their own.
    record.Require(house.StoredXeronite >= 0 && house.Capacity >= 0);
    Tally(record, house.AircraftFactories);
    Tally(record, house.InfantryFactories);
    Tally(record, house.VehicleFactories);
    Tally(record, house.BuildingFactories);
    record.Unused(4);
    Tally(record, house.PowerOutput);
    Tally(record, house.PowerDrain);
    record.Enum8OrNone(house.Edge);
    for (int32_t* job :
         {&house.AircraftJob, &house.InfantryJob, &house.VehicleJob, &house.BuildingJob, &house.SpecialJob}) {
        record.I32(*job);
        // Accepts NoJob and the numbers of real pool slots. Whether the slot holds an active job
        // is not checked here: JobFor does that at each use.
        record.Require(*job >= PlayerHouse::NoJob && *job < ProductionJobPool.Capacity());
    }
}

void BannerFields(SavedRecord& record, PlayerHouse& house) {
    record.Ref16(house.FlagLocation);
    record.Cell16(house.FlagHomeCell);
    record.Unused(4);  // the remap table, which follows from the colour
    record.U8(house.ColourIndex);
    record.Require(house.ColourIndex < PlayerColourCount);
    // Derived from the colour index, which is why the range check stands before it.
    if (record.IsReading()) house.RemapTable = HouseRemapTable(static_cast<HouseScheme>(house.ColourIndex));
    record.Text(house.Name, PlayerNameSize);
}

// Each array is walked from end to end with no count written, so a change of its length shifts the
// fields that follow.
void WarFields(SavedRecord& record, PlayerHouse& house) {
    for (int32_t& kills : house.UnitKills) Tally(record, kills);
    Tally(record, house.UnitsLost);
    for (int32_t& kills : house.BuildingKills) Tally(record, kills);
    Tally(record, house.BuildingsLost);
    record.Enum8OrNone(house.LastAttacker);
    for (int32_t& threat : house.RegionThreat) Tally(record, threat);
    house.AttackDelayTimer.Fields(record);
    record.Cell16(house.NukeTarget);
    record.U32(house.Allies.Bits);
}

}  // namespace

// The same calls serve for writing and reading, so their order and widths are the format. A field
// added, removed or moved here makes older records unreadable unless its bytes are accounted for,
// as the Unused calls do for gaps.
void PlayerHouse::Fields(SavedRecord& record) {
    KindFields(record, *this);
    // A flag is known only by its place in this list. 17 of the 32 bits are taken, so a new flag
    // belongs at the end.
    record.Bits32({&Active, &Human, &ProductionEnabled, &Autocreate, &Discovered, &StorageFull, &Defeated,
                   &SelfDestructing, &Winning, &Losing, &CivilianEvacuated, &BuildablesDirty, &MapRevealed,
                   &AirstrikeGranted, &MissileParts[0], &MissileParts[1], &MissileParts[2]});
    // A record of a house that is not active is refused.
    record.Require(Active);
    record.Unused(TimerSize);
    IonCannon.Fields(record);
    Airstrike.Fields(record);
    NuclearMissile.Fields(record);
    record.Enum8OrNone(JustBuilt);
    Tally(record, WinBlockers);
    AutocreateTimer.Fields(record);
    EndTimer.Fields(record);

    HoldingsFields(record, Buildings);
    HoldingsFields(record, Vehicles);
    HoldingsFields(record, Soldiers);
    HoldingsFields(record, Aircraft);
    EconomyFields(record, *this);
    BannerFields(record, *this);
    WarFields(record, *this);

    DecayTimer.Fields(record);
    TeamTimer.Fields(record);
    TimeEventTimer.Fields(record);
    AttackSpeechTimer.Fields(record);
    LowPowerSpeechTimer.Fields(record);
    record.Unused(TimerSize);
    SilosSpeechTimer.Fields(record);
}
