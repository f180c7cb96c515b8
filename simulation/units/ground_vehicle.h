// Tanks, cars, harvesters, transports, boats and creatures.
#pragma once

#include <string_view>

#include "simulation/units/vehicle_voices.h"
#include "world/entities/rotating_turret.h"
#include "world/pool.h"

class MapCell;

class GroundVehicle final : public TargetingLayer {
public:
    static constexpr ClassId Class = ClassId::GroundVehicle;

    GroundVehicle() = default;  // blank, for a saved game to fill
    GroundVehicle(VehicleId kind, HouseId house);

    void Destroy() override;
    void Think() override;
    ClassId ClassIdOf() const override { return Class; }
    using MapEntity::Is;
    bool Is(VehicleId kind) const { return Kind().Index == kind; }
    TargetRef ToTargetRef() const override;
    void Fields(SavedRecord& record) override;

    // Coming, moving and going.
    Coordinate AimPointCoord() const override { return Coord; }
    bool PutOnMap(Coordinate where, Facing facing = FacingNorth) override;
    bool LiftFromMap() override;
    void ExitGame() override;
    EntryResult CheckCellEntry(CellNumber cell,
                               CompassDirection step = CompassDirection::None) const override;
    bool BeginMove(Coordinate& goal) override;
    bool EndMove() override;
    void EnteredCell(bool final) override;
    void SpreadOut(Coordinate from, bool forced) override;

    // Missions.
    void BecomeIdle(bool initial) override;
    Radio ReceiveRadio(CombatObject& from, Radio message, TargetRef& parameter) override;

    // Fighting.
    FireResult ReadyToFire(TargetRef target, WeaponSlot weapon) override;
    DamageResult ApplyDamage(int& damage, int distance, WarheadId warhead, CombatObject* source) override;
    InfantryId SurvivorKind() const override;

    // True when it stands on Xeronite; else it sets out for the nearest, if there is any.
    bool FindResourceCell();

    // Takes one bite. False when there is no more to be had here, or no more room.
    bool HarvestHere();

    // Carrying passengers.
    ExitChoice PickExitCell(const MapEntity* passenger) const override;
    void OpenDoor();
    void CloseDoor();
    void HeadForLandingEdge();
    bool UnloadLandingCraft();  // true once it is empty

    // True when a construction yard fits where it stands; else it sets out for a place further north.
    bool FindDeploySpot();

    // True when it has become a construction yard, or is turning to do so.
    bool Deploy();

    // Sends a gunboat along its row, to just beyond the map window's west or east side.
    void PatrolToward(Facing side);

    // Capture the flag.
    bool CarriesFlag() const override { return FlagHouse != HouseId::None; }
    bool PickUpFlag(HouseId house);
    bool DropFlag();

    // Being seen.
    uint32_t LayerSortKey() const override;
    CellOffsets CoveredCells() const override;
    void RevealSurroundings(bool incremental = false) override;
    void DrawBody(int x, int y) override;
    int BodyFrame() const;
    int TurretFrame() const;
    int PipTotal() const override;
    Bytes ColourRemap() const override;

    // The player's hand.
    bool IsLocalPlayers() const override;
    CursorAction ActionOnObject(MapEntity& object) override;
    CursorAction ActionOnCell(CellNumber cell) override;
    void OrderOnObject(CursorAction action, MapEntity& object) override;
    void VoiceSelect() override { Speak(Answer::Select); }
    void VoiceMove() override { Speak(Answer::Move); }
    void VoiceAttack() override { Speak(Answer::Attack); }

    HouseId FlagHouse = HouseId::None;  // whose flag it carries

private:
    static constexpr int CreatureWalkStages = 8;

    int AttackStep() override;
    int GuardStep() override;
    int HarvestStep() override;
    int HuntStep() override;
    int MoveStep() override;
    int UnloadStep() override;

    bool IsVessel() const { return Is(VehicleId::Boat) || Is(VehicleId::Lst); }
    bool IsBadlyHurt() const;
    bool IsOnXeronite() const;
    bool IsDoorClosed() const { return Door.Is(DoorAnimator::State::Closed); }
    void LeaveGame();
    void Speak(Answer answer) const;

    // The stages of Think.
    void StartMissionWhenFree();
    bool IsStranded() const;
    void RearmRockets();
    void HealItself();
    void AnimateBody();
    void AnimateCreature();
    int CreatureAttackStages() const;
    MissionId IdleMission(bool initial) const;

    // Being hit.
    void Explode(CombatObject* source);
    void SpillPassengers(CombatObject* source, bool select);
    void ReleaseSurvivor(bool select);
    void ShowDamage(DamageResult result);
    void AnswerAttacker(CombatObject& attacker);
    bool WouldRunOver(const CombatObject& attacker) const;

    // Entering and arriving in cells.
    EntryResult OverlayEntry(const MapCell& cell) const;
    EntryResult OccupantsEntry(MapCell& cell, EntryResult result) const;
    EntryResult FriendEntry(MapEntity& ally) const;
    EntryResult EnemyEntry(MapEntity& enemy) const;
    EntryResult ClaimedCellEntry(const MapCell& cell) const;
    bool IsGoodExit(CellNumber cell, const MapEntity* passenger) const;
    void ReportAboard();
    void ReportClear();
    bool HasLeftMap() const;
    void TurnBack();
    void TakeFlagHere();
    void CarryFlag(bool final);
    void PlantCarriedFlag();

    // Harvesting.
    bool IsHarvestableCell(int column, int row) const;
    int LookForResource();
    int KeepHarvesting();
    void HeadForRefinery();
    void BackIntoRefinery();

    // Transports.
    bool HasRoom() const { return Cargo.Count() < Kind().PassengerLimit(); }
    void GuidePassengerIn(CombatObject& passenger, TargetRef& parameter);
    int UnloadCarrierStep();
    bool LetPassengerOut();
    int UnloadLandingCraftStep();
    void LandPassengers(CellNumber beach);
    static Coordinate DeckPlace(int passenger);  // as seen from the corner of the craft's cell

    // Deploying.
    bool YardFitsAt(CellNumber cell);
    Coordinate YardCoord() const { return StepCoordinate(CompassDirection::NorthWest, MidpointCoord()); }
    bool BecomeYard();
    int DeployStep();
    int SettleStep();
    int PatrolStep();

    // Drawing.
    int CreatureFrame() const;
    int GunboatFrame() const;
    void DrawWake(int x, int y) const;
    void DrawHull(int x, int y) const;
    void DrawTurret(int x, int y) const;
    void DrawPassengers() const;
    void DrawFlag(int x, int y) const;
};

extern IndexedObjectPool<GroundVehicle> GroundVehiclePool;

void ReadUnitsSection(std::string_view scenario);
