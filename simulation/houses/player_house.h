// One side in play, human or computer: its money, power, production, special weapons, alliances and
// tallies. A house's slot in the pool is its id, on which events and saved games rely.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/bytes.h"
#include "core/enums.h"
#include "simulation/houses/special_weapon.h"
#include "world/game_state.h"
#include "world/kinds/house_kind.h"
#include "world/kinds/id_set.h"
#include "world/map/cell_map.h"
#include "world/pool.h"
#include "world/target_ref.h"

class CombatKind;
class ProductionJob;
class SavedRecord;
class TeamKind;

// What a house had of one class in the last logic frame, and what is being counted for the next.
template <class Id> struct Holdings {
    IdSet<Id> Owned;
    IdSet<Id> OnMap;
    IdSet<Id> OwnedNext;
    IdSet<Id> OnMapNext;

    void TakeOverNext() { *this = {OwnedNext, OnMapNext, {}, {}}; }
};

enum class ProductionResult { Ok, NoSuchClass = 2, Failed };

class PlayerHouse {
public:
    static constexpr int NoJob = -1;

    static constexpr int CertainDeath = 32767;  // damage

    // In frames.
    static constexpr int DecayInterval = 900;
    static constexpr int TeamInterval = 90;
    static constexpr int TimeEventInterval = 90;

    PlayerHouse() = default;  // blank, for a saved game to fill
    explicit PlayerHouse(HouseId id);

    // Empties the pool and the houses' lists of triggers.
    static void ClearAll();

    // Destroys all that it owns, and frees it.
    void Remove();

    void SetupMultiplayer(int credits, HouseId side, int colour);
    void Think();

    HouseId Id() const { return Kind->Id; }
    bool IsLocal() const { return this == LocalHouse; }

    // With `unitColours`, the second side's own colours; without, those of its buildings.
    Bytes ColourRemap(bool unitColours, bool lit) const;

    // Money and storage.
    int AvailableMoney() const;
    void Pay(int amount);
    void AddCredits(int amount);
    void AddHarvest(int amount);
    int AdjustCapacity(bool keepExcess, int delta);
    int StorageFraction() const;

    // Power.
    void AdjustPowerOutput(int delta) { PowerOutput += delta; }
    void AdjustPowerDrain(int delta) { PowerDrain += delta; }
    int PowerRatio() const;
    bool HasLowPower() const;

    // Friends and enemies.
    bool IsAllyOfId(HouseId other) const;
    bool IsAllyOfHouse(const PlayerHouse* other) const;
    bool IsAlliedWith(const MapEntity* object) const;
    void FormAlliance(HouseId other);
    void BreakAlliance(HouseId other);
    void AddRegionThreat(int value, int zone);
    void ReportAttack();
    TeamKind* SuggestTeam(bool autocreateWanted) const;

    // Production. `type` is the class of an object or of its kind, or ClassId::SpecialWeapon.
    bool CanBuild(HouseId side, const CombatKind* kind) const;
    bool CanBuildStructure(HouseId side, StructureId kind) const;
    bool CanBuildInfantry(HouseId side, InfantryId kind) const;
    bool CanBuildVehicle(HouseId side, VehicleId kind) const;
    bool CanBuildAircraft(HouseId side, AircraftId kind) const;
    const CombatKind* ChooseProduction(ClassId type) const;
    ProductionJob* JobFor(ClassId type) const;
    int32_t* FactoryCountOf(ClassId kindClass);  // null for a class that no factory builds
    ProductionResult StartProduction(int index, ClassId type);
    ProductionResult SuspendProduction(ClassId type);
    ProductionResult AbandonProduction(ClassId type);
    bool PlaceProduced(CellNumber cell, ClassId type);  // NoCell lets the factory put it out
    bool BeginPlacement(Structure* building, Structure* factory);
    void EnableProduction() { ProductionEnabled = true; }
    void SellWall(CellNumber cell);

    // Special weapons.
    SpecialWeaponCharge& ChargeOf(SpecialWeapon weapon);
    bool FireSpecialWeapon(CellNumber cell, SpecialWeapon weapon);
    void OfferSpecialWeapon(SpecialWeapon weapon) const;  // on the side bar, if it is the local house
    void ComputerFireSpecial(SpecialWeapon weapon);
    void CollectMissilePart();
    bool HasMissileParts() const;

    // Capture the flag.
    bool PlantFlag(bool setHome, CellNumber cell);
    bool GiveFlagTo(bool clearHome, GroundVehicle* vehicle);
    bool RemoveFlag(bool clearHome, TargetRef flag);

    // The end.
    bool BeginWin();
    bool BeginLoss();
    bool BeginSelfDestruct();
    void Explode();
    void MultiplayerDefeat();

    // Reading also rebuilds RemapTable, and refuses a record in another's slot.
    void Fields(SavedRecord& record);

    const HouseKind* Kind = nullptr;
    HouseId Side = HouseId::GoodGuy;  // whose kinds it builds

    bool Active = false;
    bool Human = false;
    bool ProductionEnabled = false;
    bool Autocreate = false;
    bool Discovered = false;
    bool StorageFull = false;
    bool Defeated = false;
    bool SelfDestructing = false;
    bool Winning = false;
    bool Losing = false;
    bool CivilianEvacuated = false;
    bool BuildablesDirty = true;
    bool MapRevealed = false;
    bool AirstrikeGranted = false;
    std::array<bool, 3> MissileParts{true, true, true};

    SpecialWeaponCharge IonCannon;
    SpecialWeaponCharge Airstrike;
    SpecialWeaponCharge NuclearMissile;
    StructureId JustBuilt = StructureId::None;
    int32_t WinBlockers = 0;
    GameFrameCountdown AutocreateTimer;
    GameFrameCountdown EndTimer;

    Holdings<StructureId> Buildings;
    Holdings<VehicleId> Vehicles;
    Holdings<InfantryId> Soldiers;
    Holdings<AircraftId> Aircraft;

    int32_t SpentTotal = 0;
    int32_t HarvestedTotal = 0;
    int32_t UnitCount = 0;
    int32_t BuildingCount = 0;
    int32_t MaxUnit = 0;
    int32_t MaxBuilding = 0;
    int32_t StoredXeronite = 0;
    int32_t Credits = 0;
    int32_t StartingCredits = 0;
    int32_t Capacity = 0;
    int32_t AircraftFactories = 0;
    int32_t InfantryFactories = 0;
    int32_t VehicleFactories = 0;
    int32_t BuildingFactories = 0;
    int32_t PowerOutput = 0;
    int32_t PowerDrain = 0;
    SourceEdge Edge = SourceEdge::North;

    // Slots of the pool of jobs.
    int32_t AircraftJob = NoJob;
    int32_t InfantryJob = NoJob;
    int32_t VehicleJob = NoJob;
    int32_t BuildingJob = NoJob;
    int32_t SpecialJob = NoJob;

    TargetRef FlagLocation = TargetRef::None;
    CellNumber FlagHomeCell = 0;
    Bytes RemapTable;
    uint8_t ColourIndex = 0;
    std::string Name = "Computer";

    EnumArray<HouseId, int32_t> UnitKills{};
    int32_t UnitsLost = 0;
    EnumArray<HouseId, int32_t> BuildingKills{};
    int32_t BuildingsLost = 0;
    HouseId LastAttacker = HouseId::None;
    std::array<int32_t, CellMap::ZoneCount> RegionThreat{};
    GameFrameCountdown AttackDelayTimer{-1, 0};
    CellNumber NukeTarget = 0;
    HouseSet Allies;  // itself among them

    GameFrameCountdown DecayTimer{DecayInterval};
    GameFrameCountdown TeamTimer{TeamInterval};
    GameFrameCountdown TimeEventTimer;

    // An announcement is not repeated while its timer runs.
    GameFrameCountdown AttackSpeechTimer{1};
    GameFrameCountdown LowPowerSpeechTimer{1};
    GameFrameCountdown SilosSpeechTimer{1};

private:
    void UpdateSiloDisplay(int storedBefore, int capacityBefore) const;
    void KeepSpecialWeapons();
    void RemoveFlagHome();
};

extern IndexedObjectPool<PlayerHouse> PlayerHousePool;

// Null for an id out of range, and for a house that is not in play.
PlayerHouse* PlayerHouseById(HouseId id);

// Creates all ten houses.
void ReadHousesFromScenario(std::string_view scenario);
