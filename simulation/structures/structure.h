// A building: it goes up, works for its house, is repaired, and is sold, captured or destroyed. One class
// serves every kind; the sources beside this header are named for what the kinds do.
#pragma once

#include <string_view>

#include "world/entities/combat_object.h"
#include "world/kinds/structure_kind.h"
#include "world/pool.h"

class AirUnit;
class ProductionJob;

class Structure final : public CombatObject {
public:
    static constexpr ClassId Class = ClassId::Structure;

    Structure() = default;  // blank, for a saved game to fill
    Structure(StructureId kind, HouseId house);

    void Destroy() override;
    void Think() override;
    void Fields(SavedRecord& record) override;

    // What it is.
    ClassId ClassIdOf() const override { return Class; }
    using MapEntity::Is;
    bool Is(StructureId kind) const { return Kind().Type == kind; }
    const StructureKind& Kind() const override { return *kind_; }
    TargetRef ToTargetRef() const override;
    int Value() const override;
    InfantryId SurvivorKind() const override;

    // In proportion to PowerStrength.
    int PowerOutput() const;

    // Where it is. Its Coord is the top-left corner of its cells.
    Coordinate MidpointCoord() const override;
    Coordinate ArrivalCoord() const override;
    Coordinate MuzzleCoord(WeaponSlot weapon) const override;
    EntryResult CheckCellEntry(CellNumber cell,
                               CompassDirection step = CompassDirection::None) const override;

    // Whether a human player may place it with its top-left corner on the cell.
    bool IsNearOwnBase(CellNumber cell) const;

    // Coming and going. A wall that is put on the map turns into an overlay, and is no longer Active.
    bool PutOnMap(Coordinate where, Facing facing = FacingNorth) override;
    bool LiftFromMap() override;
    bool FlagFootprint(Footprint mode) override;
    void ForgetTarget(TargetRef gone, bool all) override;
    void ReleaseAllRefs(bool all) override;
    bool Capture(PlayerHouse& house) override;

    // Work.
    void BecomeIdle(bool initial) override;
    void StartOperating(bool captured);
    Radio ReceiveRadio(CombatObject& from, Radio message, TargetRef& parameter) override;
    ReleaseResult ReleaseObject(CombatObject& object) override;
    CellNumber ArrivalCell(const CombatObject* object) const override;  // the exit; 0 when none is free

    // Puts what it can build on the local player's side bar.
    void OfferBuildables();
    bool TogglePrimary();

    // Fighting.
    TargetRef ScanForTarget(Flags<Scan> flags) override;
    void SetTarget(TargetRef target) override;
    FireResult ReadyToFire(TargetRef target, WeaponSlot weapon) override;
    Projectile* Fire(TargetRef target, WeaponSlot weapon) override;
    Facing FireFacing() const override;
    DamageResult ApplyDamage(int& damage, int distance, WarheadId warhead, CombatObject* source) override;
    void PlantCharge(CombatObject& saboteur);

    // Being seen.
    bool RevealTo(PlayerHouse* house) override;
    void RevealSurroundings(bool incremental = false) override;
    uint32_t LayerSortKey() const override;
    void DrawBody(int x, int y) override;
    int PipTotal() const override;
    Bytes ColourRemap() const override;
    int BodyFrame() const;

    // The build-up starts at once; during play any other state waits for the next Think.
    void SetAnimState(StructureAnim state);
    ::AnimControl AnimControl() const;

    // The player's hand.
    bool IsLocalPlayers() const override { return false; }  // it takes no orders to move
    bool AllowsSale() const override;
    void Sell(Switch mode) override;
    void Repair(Switch mode) override;
    CursorAction ActionOnObject(MapEntity& object) override;
    CursorAction ActionOnCell(CellNumber cell) override;
    void OrderOnObject(CursorAction action, MapEntity& object) override;
    void OrderOnCell(CursorAction action, CellNumber cell) override;

    ProductionJob* Job = nullptr;     // what it builds for a computer house
    HouseId Side = HouseId::GoodGuy;  // whose units it makes
    bool AnimDone = false;            // a queued mission waits for this, and so do many steps
    bool Repairing = false;
    bool RepairBlink = false;
    bool ChargePlanted = false;
    bool NoSurvivors = false;
    bool LaserCharging = false;
    bool LaserCharged = false;
    bool ForeignSide = false;      // captured, or of the other side's make
    bool Operating = false;        // its drain and storage are counted in its house's
    GameFrameCountdown FuseTimer;  // until a planted charge goes off, or a ruin collapses
    StructureAnim AnimState = StructureAnim::None;
    StructureAnim RequestedState = StructureAnim::None;
    HouseId LastAttacker = HouseId::None;  // none once it is sold, when its loss is not counted
    TargetRef ChargeSource = TargetRef::None;
    int32_t PowerStrength = 0;     // the strength for which its house is credited with power
    GameFrameCountdown ExitTimer;  // until it tries again to put its product out

private:
    static constexpr int FlashCount = 7;
    static constexpr int ShortPause = 7;
    static constexpr int HalfSpeed = 128;

    // The states of the SAM site's attack, which its picture and its armour follow too.
    enum class SamState : uint8_t {
        Lowered,
        Rising,
        AimingFirst,
        FiringFirst,
        AimingSecond,
        FiringSecond,
        TurningBack,
        Lowering
    };

    void Redraw() { FlagFootprint(Footprint::Redraw); }
    bool IsBuilt() const { return AnimState != StructureAnim::BuildUp; }
    bool IsGoingUpOrDown() const {
        return Mission == MissionId::Construction || Mission == MissionId::Selling;
    }
    bool PacksUp() const;
    CellNumber FrontCell() const;  // south-west of its middle, where vehicles drive in and out
    bool IsContactAtRest() { return SendRadioTo(Radio::NeedToMove) == Radio::Roger; }
    int DistanceTo(const CombatObject& visitor) const;
    void TetherTo(CombatObject& visitor);

    // structure.cpp
    void StartMissionWhenShown();
    void CreditPower();
    void RepairWhenDue();
    void RepairOrSellForComputer();
    void DetonateCharge();
    void TurnTurret();
    int ConstructionStep() override;
    void NoteDiscovery(bool startsWork);
    void GiveFreeHarvester();
    void GiveFreeAircraft();
    int StopOperating();

    // structure_picture.cpp
    bool StepAnimation();
    void RestartAnimation(bool scaled);
    void ApplyRequestedState();
    int PlainFrame() const;
    int TurretFrame() const;

    // structure_placement.cpp
    bool TurnIntoWall(CellNumber cell);
    void CountAsFactory(int change);
    void LayBib();
    void ClearBib();

    // structure_factory.cpp
    void ReleaseProductWhenDone();
    void ProduceForComputer();
    void DropJob();
    void AbandonOrphanedProduction();
    bool ReleaseUnit(CombatObject& unit);
    bool RollOutOfFactory(CombatObject& unit);
    bool DeliverByAir(CombatObject& unit);
    bool MarchOutOfBarracks(CombatObject& unit);
    bool ReleaseAircraft(AirUnit& aircraft);
    ReleaseResult PlaceByPlan(Structure& building);
    bool ClearPlacementArea(CellNumber cell, const Structure& building);
    int UnloadStep() override;

    // structure_docking.cpp
    Radio AnswerClear(CombatObject& from, TargetRef& parameter);
    void GuideToDock(CombatObject& visitor);
    bool AcceptsVisitor(const CombatObject& visitor) const;
    Radio AnswerAboard(CombatObject& from, TargetRef& parameter);
    int HarvestStep() override;
    bool UnloadHarvester();
    void ReleaseHarvester();
    bool DriveOutOfRefinery(CombatObject& unit);
    int RepairStep() override;
    int HelipadStep();
    int RearmOneRound();
    int RepairBayStep();
    int BusyYardStep();
    bool HasVisitorToRepair();

    // structure_weapons.cpp
    int GuardStep() override;
    int AttackStep() override;
    int SamStep();
    int AimSam(SamState next);
    bool FireSam(SamState aimAgain, SamState next);
    int LowerSam();
    bool HasAirTarget() const;
    Facing FacingToward(TargetRef target) const;
    void ChargeLaser(bool stageAdvanced);
    void DischargeLaser();
    void ShowShot(TargetRef target, WeaponSlot weapon);
    int MissileStep() override;

    // structure_loss.cpp
    int SellingStep() override;
    bool SellVisitorInstead();
    void SendCrewOut();
    void CompleteSale();
    bool PackUp();
    void CatchFire(WarheadId warhead);
    void BlowUp(WarheadId warhead);
    void AnswerAttack(CombatObject& attacker);
    void Collapse(TargetRef source);
    void FreePrisoner();
    void LetSurvivorOut(CellNumber cell, TargetRef source);
    void HandOverVisitors(PlayerHouse& house);

    const StructureKind* kind_ = nullptr;
};

extern IndexedObjectPool<Structure> StructurePool;

// The last building that a planted charge blew up.
extern StructureId LastDemolishedKind;

// The last building destroyed was the temple, by the ion cannon.
extern bool TempleNuked;

void ReadStructuresSection(std::string_view scenario);
