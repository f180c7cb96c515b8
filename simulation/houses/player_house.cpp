// A house's coming and going, its colours, its money and power, and what it may build.
#include "simulation/houses/player_house.h"

#include <algorithm>
#include <cstdlib>

#include "core/comma_list.h"
#include "core/profile.h"
#include "simulation/scenario/multiplayer_game.h"
#include "simulation/scenario/scenario.h"
#include "world/fraction.h"
#include "world/map/theater_data.h"
#include "world/options.h"
#include "world/pools.h"

namespace {

struct RadarColours {
    uint8_t Structures;
    uint8_t Units;
};

// SetupMultiplayer picks a row here with the same number it casts to a HouseScheme, so the rows
// must keep the order of that enumeration.
constexpr RadarColours PlayerRadarColours[PlayerColourCount] = {{157, 5}, {123, 127}, {135, 2},
                                                                {26, 24}, {167, 159}, {203, 201}};

// A scenario or a saved game can name any sum, so money wraps rather than overflows.
void AddMoney(int32_t& account, int64_t amount) {
    // The sum is taken in 64 bits and then cut to the low 32, so 2147483647 plus 1 becomes
    // -2147483648.
    account = static_cast<int32_t>(account + amount);
}

int SiloFillLevel(int64_t stored, int capacity) {
    constexpr int Levels = 5;
    // The 64-bit product cannot overflow for a 32-bit store. With 700 stored of 1000 the level is
    // 3, a full store gives 5, and no capacity gives 0 instead of a division by zero.
    return capacity == 0 ? 0 : static_cast<int>(stored * Levels / capacity);
}

template <class Object, class Test> void DestroyEach(const IndexedObjectPool<Object>& pool, Test test) {
    // Destroying one object may take others with it, so the walk goes over a snapshot and asks
    // Active again before each test.
    for (Object* object : pool.Snapshot()) {
        if (object->Active && test(*object)) object->Destroy();
    }
}

// Each first building also counts as the second.
constexpr struct {
    StructureId Owned;
    StructureId CountsAs;
} Equivalents[] = {
    {StructureId::Nuk2, StructureId::Nuke}, {StructureId::Hand, StructureId::Pyle},
    {StructureId::Lasr, StructureId::Atwr}, {StructureId::Tmpl, StructureId::Eye},
    {StructureId::Afld, StructureId::Weap}, {StructureId::Sam, StructureId::Hpad},
};

StructureSet WithEquivalents(StructureSet owned) {
    // One pass is enough, because no building in the second column also stands in the first. The
    // set is a copy, so the house's own holdings stay as they are.
    for (const auto& [first, second] : Equivalents) {
        if (owned.Has(first)) owned.Add(second);
    }
    return owned;
}

// The campaign levels from which the first side may build what its early missions keep from it.
constexpr int FirstSideRocketSoldierLevel = 7;
constexpr int FirstSideSandbagLevel = 8;
constexpr int FirstSideRocketLauncherLevel = 9;

// The levels at which the second side comes by two things before the tables allow them.
constexpr int SecondSideCloakedTankLevel = 11;
constexpr int SecondSideLargePowerPlantLevel = 12;

// The first side's second mission offers no more than its first.
constexpr int FirstLevel = 1;
constexpr int FirstSideSecondLevel = FirstLevel + 1;

// What the campaigns keep from the player, although the tables allow it.
bool IsWithheld(const CombatKind* kind, HouseId house, HouseId side, int level) {
    // Here `side` is whose kinds are asked for and `house` is the player's own, and the two can
    // differ. Kinds are told apart by address, so the pointer must be to the entry in the kind
    // tables.
    const bool firstSide = side == HouseId::GoodGuy;
    if (kind == &InfantryKinds[InfantryId::E3]) return firstSide && level < FirstSideRocketSoldierLevel;
    if (kind == &StructureKinds[StructureId::Sbag]) return firstSide && level < FirstSideSandbagLevel;
    if (kind == &VehicleKinds[VehicleId::Msam]) {
        // The level matters only to the first side, while a BadGuy house is refused at every level
        // and for either side.
        return (firstSide && level < FirstSideRocketLauncherLevel) || house == HouseId::BadGuy;
    }
    if (kind == &VehicleKinds[VehicleId::Apc] || kind == &StructureKinds[StructureId::Hpad]) {
        return side == HouseId::BadGuy;
    }
    if (kind == &StructureKinds[StructureId::Tmpl] || kind == &StructureKinds[StructureId::Lasr]) {
        return house == HouseId::GoodGuy;
    }
    return kind == &StructureKinds[StructureId::Eye] && house == HouseId::BadGuy;
}

bool CampaignAllows(const CombatKind& kind, HouseId house, HouseId side, StructureSet owned) {
    int level = ScenarioBuildLevel;
    // This comes before the early grants below, so nothing there can give back what is withheld.
    if (IsWithheld(&kind, house, side, level)) return false;

    // The second side comes by two things early.
    if (side == HouseId::BadGuy) {
        // At level 11 alone, Miss is the one condition, and the kind's own prerequisites and build
        // level are not looked at. At any other level the kind falls through to the common test.
        if (&kind == &VehicleKinds[VehicleId::Stnk] && level == SecondSideCloakedTankLevel) {
            return owned.Has(StructureId::Miss);
        }
        // From level 12 only the prerequisites count, whatever build level the table gives.
        if (&kind == &StructureKinds[StructureId::Nuk2] && level >= SecondSideLargePowerPlantLevel) {
            return owned.HasAll(kind.Prerequisites);
        }
    }
    // Level 2 is tested as level 1, so a kind with a BuildLevel of 2 is first offered to this side
    // at level 3.
    if (side == HouseId::GoodGuy && level == FirstSideSecondLevel) level = FirstLevel;
    return owned.HasAll(kind.Prerequisites) && kind.BuildLevel <= level;
}

void ReadAllies(PlayerHouse& house, std::string_view scenario) {
    const std::string names = ProfileGetString(house.Kind->Name, "Allies", "", scenario);
    // This default holds only while the entry is missing or empty. A scenario that lists allies
    // for GoodGuy must name Neutral itself to have it among them.
    if (names.empty() && house.Id() == HouseId::GoodGuy) house.FormAlliance(HouseId::Neutral);
    for (CommaList fields(names, ", \t"); !fields.AtEnd();)
        house.FormAlliance(HouseKindFromName(fields.Next()));
}

void ReadHouse(PlayerHouse& house, std::string_view scenario) {
    // A scenario can only raise the two limits.
    constexpr int LowestLimit = 150;
    // Scenarios give credits in hundreds, so an entry of 50 means 5000. The constant is 64 bits
    // wide to keep the product whole until AddMoney wraps it.
    constexpr int64_t CreditsToAUnit = 100;

    const std::string_view section = house.Kind->Name;
    // A missing entry reads as 0 and so becomes 150, as does an entry of 100, while 200 stays 200.
    house.MaxUnit = std::max(ProfileGetInt(section, "MaxUnit", 0, scenario), LowestLimit);
    house.MaxBuilding = std::max(ProfileGetInt(section, "MaxBuilding", 0, scenario), LowestLimit);
    AddMoney(house.Credits, ProfileGetInt(section, "Credits", 0, scenario) * CreditsToAUnit);
    house.StartingCredits = house.Credits;

    const SourceEdge edge = SourceEdgeFromName(ProfileGetString(section, "Edge", "", scenario));
    // A missing or unknown edge becomes north, so Edge is never left at None here.
    house.Edge = edge == SourceEdge::None ? SourceEdge::North : edge;
    if (!IsMultiplayer()) ReadAllies(house, scenario);
}

}  // namespace

PlayerHouse* PlayerHouseById(HouseId id) {
    // The slot number is the id, so no search is needed. Kind must be tested before Id(), which
    // reads through it and would fail on a blank house.
    PlayerHouse* house = PlayerHousePool.SlotPointer(ToInt(id));
    return house && house->Active && house->Kind && house->Id() == id ? house : nullptr;
}

void ReadHousesFromScenario(std::string_view scenario) {
    // The scope lasts until the function returns, and so covers the allocation as well as the
    // reading of every house.
    const SetupScope setup;
    for (const HouseId id : AllOf<HouseId>) {
        if (PlayerHouse* house = PlayerHousePool.Allocate(id)) ReadHouse(*house, scenario);
    }
}

// RemapTable and ColourIndex are initialised through Kind, so Kind must stay declared ahead of
// them in the class. A new house is its own ally and its own last attacker until something changes
// that.
PlayerHouse::PlayerHouse(HouseId id)
    : Kind(&HouseKinds[id]),
      Side(id),
      RemapTable(Kind->RemapTable()),
      ColourIndex(static_cast<uint8_t>(Kind->ColourScheme)),
      LastAttacker(id),
      Allies{id} {
    IonCannon.Init(9000, {.Ready = SpeechId::IonCannonReady,
                          .Charging = SpeechId::IonCannonCharging,
                          .Status = SpeechId::IonCannonCharging,
                          .Suspended = SpeechId::NoPower});
    Airstrike.Init(
        7200,
        {.Ready = SpeechId::AirstrikeReady, .Status = SpeechId::NotReady, .Suspended = SpeechId::NotReady});
    NuclearMissile.Init(
        12600,
        {.Ready = SpeechId::NukeAvailable, .Status = SpeechId::NotReady, .Suspended = SpeechId::NoPower});
    // The trigger lists are kept by house id outside the house, so a new house must clear what an
    // earlier one with this id left behind.
    HouseTriggers[id].DeleteAll();
}

void PlayerHouse::ClearAll() {
    PlayerHousePool.FreeAll();
    for (auto& triggers : HouseTriggers) triggers.DeleteAll();
}

void PlayerHouse::Remove() {
    // Objects point to their owner, but team kinds and triggers name a house by id, hence the two
    // tests.
    const auto isOwned = [this](const CombatObject& object) { return object.Owner == this; };
    const auto namesIt = [this](const auto& script) { return script.House == Id(); };
    DestroyEach(AirUnitPool, isOwned);
    DestroyEach(GroundVehiclePool, isOwned);
    DestroyEach(InfantryPool, isOwned);
    DestroyEach(StructurePool, isOwned);
    DestroyEach(TeamKindPool, namesIt);
    DestroyEach(TriggerPool, namesIt);
    // The house is freed last, since both tests read it, and the objects still point to it while
    // they are being destroyed.
    PlayerHousePool.Free(*this);
}

void PlayerHouse::SetupMultiplayer(int credits, HouseId side, int colour) {
    StartingCredits = Credits = credits;
    Side = side;
    ColourIndex = static_cast<uint8_t>(colour);
    // A colour outside the table leaves the remap table and the radar colours as they were. The
    // money and the side are already set by then.
    if (colour < 0 || colour >= PlayerColourCount) return;
    RemapTable = HouseRemapTable(static_cast<HouseScheme>(colour));
    // The radar colours go into the kind, which is shared and outlasts this house, and not into
    // the house itself.
    Kind->StructureRadarColour = PlayerRadarColours[colour].Structures;
    Kind->UnitRadarColour = PlayerRadarColours[colour].Units;
}

Bytes PlayerHouse::ColourRemap(bool unitColours, bool lit) const {
    // The order of the tests decides: the light table overrides every house colour, and in
    // multiplayer the player's chosen colour overrides the kind's.
    if (lit) return TheaterTables.Light;
    if (IsMultiplayer()) return RemapTable;
    if (!unitColours && Id() == HouseId::BadGuy) return HouseRemapTable(HouseScheme::Second);
    return Kind->RemapTable();
}

int PlayerHouse::AvailableMoney() const {
    int32_t money = Credits;
    AddMoney(money, StoredXeronite);
    return money;
}

// Takes the money from the store first and from the credits for the rest. Nothing here checks that
// there is enough, so the caller must compare with AvailableMoney beforehand, or the credits go
// below zero.
void PlayerHouse::Pay(int amount) {
    const int storedBefore = StoredXeronite;
    int64_t spent = amount;
    // With 300 stored, paying 500 empties the store and takes 200 from the credits, while paying
    // 100 leaves 200 stored and the credits untouched.
    if (static_cast<uint32_t>(amount) > static_cast<uint32_t>(StoredXeronite)) {
        spent -= StoredXeronite;
        StoredXeronite = 0;
        AddMoney(Credits, -spent);
    } else {
        StoredXeronite -= amount;
    }
    UpdateSiloDisplay(storedBefore, Capacity);
    AddMoney(SpentTotal, spent);
}

void PlayerHouse::AddCredits(int amount) {
    AddMoney(Credits, amount);
}

void PlayerHouse::AddHarvest(int amount) {
    const int storedBefore = StoredXeronite;
    AddMoney(StoredXeronite, amount);
    // What does not fit is lost, yet the tally below counts it. With 900 stored of 1000, a load of
    // 300 fills the store, wastes 200 and adds 300 to HarvestedTotal.
    if (StoredXeronite > Capacity) {
        StoredXeronite = Capacity;
        StorageFull = true;
    }
    AddMoney(HarvestedTotal, amount);
    UpdateSiloDisplay(storedBefore, Capacity);
}

int PlayerHouse::AdjustCapacity(bool keepExcess, int delta) {
    const int capacityBefore = Capacity;
    Capacity = std::max(Capacity + delta, 0);
    // If the capacity falls from 1500 to 1000 with 1200 stored, the excess is 200. It leaves the
    // store either way: it is turned into credits, or with `keepExcess` handed back to the caller,
    // who must then account for it.
    const int excess = std::max(StoredXeronite - Capacity, 0);
    StoredXeronite -= excess;
    if (!keepExcess) {
        AddCredits(excess);
    } else if (excess > 0) {
        StorageFull = true;
    }
    UpdateSiloDisplay(StoredXeronite, capacityBefore);
    return keepExcess ? excess : 0;
}

int PlayerHouse::StorageFraction() const {
    return FractionOf(StoredXeronite, Capacity);
}

void PlayerHouse::UpdateSiloDisplay(int storedBefore, int capacityBefore) const {
    // Silos are drawn again only when the level in fifths changes. With a capacity of 1000, going
    // from 100 to 150 stays at level 0 and flags nothing.
    if (SiloFillLevel(storedBefore, capacityBefore) == SiloFillLevel(StoredXeronite, Capacity)) return;
    for (Structure& building : StructurePool) {
        if (building.Owner == this && !building.OffMap && building.Is(StructureId::Silo)) {
            building.FlagFootprint(Footprint::Redraw);
        }
    }
}

int PlayerHouse::PowerRatio() const {
    // No output counts as no power even when nothing is drained, so HasLowPower is true for a
    // house without any power plant. Output without drain is full power, which also avoids
    // dividing by zero.
    if (PowerOutput == 0) return 0;
    return PowerDrain == 0 ? WholeFraction : FractionOf(PowerOutput, PowerDrain);
}

bool PlayerHouse::HasLowPower() const {
    return PowerRatio() < WholeFraction;
}

void PlayerHouse::AddRegionThreat(int value, int zone) {
    // The zones have a border, so that every cell's zone has all its neighbours.
    if (zone <= CellMap::ZoneSide || zone >= CellMap::ZoneCount - CellMap::ZoneSide - 1) return;
    // A value of 100 adds 100 to the zone itself, 50 to each of the four zones beside it and 25 to
    // each of the four at its corners.
    const auto addRow = [this](int middle, int share) {
        RegionThreat[middle - 1] += share / 2;
        RegionThreat[middle] += share;
        RegionThreat[middle + 1] += share / 2;
    };
    addRow(zone - CellMap::ZoneSide, value / 2);
    addRow(zone, value);
    addRow(zone + CellMap::ZoneSide, value / 2);
}

bool PlayerHouse::CanBuild(HouseId side, const CombatKind* kind) const {
    if (!kind || !kind->Buildable || !kind->OwnerMask().Has(side)) return false;
    // The computer needs neither prerequisites nor a build level, only a buildable kind that the
    // side may own.
    if (!Human) return true;

    const StructureSet owned = WithEquivalents(Buildings.OnMap);
    // Creature mode goes by the multiplayer rule below, even in a game for one player.
    if (!IsMultiplayer() && !IsCreatureMode()) return CampaignAllows(*kind, Id(), side, owned);
    // The levels are compared as unsigned numbers, so a negative ScenarioBuildLevel would count as
    // a very high one.
    return owned.HasAll(kind->Prerequisites) &&
           kind->MultiBuildLevel <= static_cast<uint32_t>(ScenarioBuildLevel);
}

// This and the three forms after it only look up the kind by its index. A lookup that yields null
// is refused by CanBuild.
bool PlayerHouse::CanBuildStructure(HouseId side, StructureId kind) const {
    return CanBuild(side, StructureKindByIndex(kind));
}

bool PlayerHouse::CanBuildInfantry(HouseId side, InfantryId kind) const {
    return CanBuild(side, InfantryKindByIndex(kind));
}

bool PlayerHouse::CanBuildVehicle(HouseId side, VehicleId kind) const {
    return CanBuild(side, VehicleKindByIndex(kind));
}

bool PlayerHouse::CanBuildAircraft(HouseId side, AircraftId kind) const {
    return CanBuild(side, AircraftKindByIndex(kind));
}
