// Helicopters and planes. The body's facing is the way it travels, the nose's the way it points.
// Helicopters hover and land; planes fly passes and leave the map when they are done.
#pragma once

#include "world/entities/mobile_unit.h"
#include "world/kinds/aircraft_kind.h"
#include "world/pool.h"

class AirUnit final : public MobileUnit {
public:
    static constexpr ClassId Class = ClassId::AirUnit;
    static constexpr int FlyingHeight = 24;  // in pixels, and in frames of climbing
    static constexpr int FullSpeed = 255;

    AirUnit() = default;  // blank, for a saved game to fill
    AirUnit(AircraftId kind, HouseId house);

    void Destroy() override;
    void Think() override;

    // What it is, and where.
    ClassId ClassIdOf() const override { return Class; }
    const AircraftKind& Kind() const override { return *kind_; }
    TargetRef ToTargetRef() const override;
    Coordinate AimPointCoord() const override;
    Coordinate MuzzleCoord(WeaponSlot weapon) const override;

    // Coming and going.
    bool PutOnMap(Coordinate where, Facing facing = FacingNorth) override;
    bool FlagFootprint(Footprint mode) override;
    EntryResult CheckCellEntry(CellNumber cell,
                               CompassDirection step = CompassDirection::None) const override;
    void SpreadOut(Coordinate from, bool forced) override;
    void BecomeIdle(bool initial) override;
    Radio ReceiveRadio(CombatObject& from, Radio message, TargetRef& parameter) override;

    // Flying. The two steps are called in every frame, and are true once it is up or down.
    void SetSpeed(int fraction) override;
    bool TakeOffStep();
    bool LandStep();
    int Approach();  // steers for the destination and slows down; the distance left, 0 on arriving
    Facing LandingFacing() const;

    // Choosing a place.
    bool CanLandAt(TargetRef place) const;
    bool IsLandingCellFree(bool countSelf, CellNumber cell) const;
    TargetRef FindLandingCell(TargetRef wanted) const;  // `wanted` itself when there is none near it
    TargetRef FindFiringSpot(TargetRef target) const;
    TargetRef NearestHomeCell() const;

    // Passengers.
    ExitChoice PickExitCell(const MapEntity* passenger) const override;
    ReleaseResult ReleaseObject(CombatObject& passenger) override;

    // Fighting.
    int ScanRadius(ScanReach reach) const override;
    int ReloadTime(bool full) const override;
    Facing FireFacing() const override { return NoseFacing.Current; }
    Projectile* Fire(TargetRef target, WeaponSlot weapon) override;
    DamageResult ApplyDamage(int& damage, int distance, WarheadId warhead, CombatObject* source) override;

    // Being seen.
    LayerId DisplayLayer() const override;
    uint32_t LayerSortKey() const override;
    CellOffsets CoveredCells() const override;
    void DrawBody(int x, int y) override;
    int PipTotal() const override;

    // The player's hand.
    CursorAction ActionOnObject(MapEntity& object) override;
    CursorAction ActionOnCell(CellNumber cell) override;
    void OrderOnObject(CursorAction action, MapEntity& object) override;
    void VoiceSelect() override;
    void VoiceMove() override;
    void VoiceAttack() override;

    void Fields(SavedRecord& record) override;

    FlightMotion Flight;
    HeadingPair NoseFacing;
    bool Landing = false;
    bool TakingOff = false;
    bool AttackRun = false;
    uint8_t HoverCounter = 0;  // counts drawings, so it is local
    int32_t Altitude = FlyingHeight;
    GameFrameCountdown SightTimer;
    uint8_t PassesLeft = 3;

private:
    bool IsChangingHeight() const { return Landing || TakingOff; }
    bool HasRoom() const { return Cargo.Count() < kind_->PassengerLimit(); }
    void OpenDoor();
    void CloseDoor();
    void StartClimbing();
    void StartMission(MissionId mission);

    // The stages of Think.
    void TurnAndFly();
    void LookAround();
    void ChangeHeight();
    void TouchDown();
    void ChangeLayer(LayerId from);
    void LeaveMap();

    MissionId IdleMissionOnGround();
    MissionId IdleMissionInAir();
    MissionId FlyHome(MissionId mission);

    void GuideAboard(CombatObject& passenger, TargetRef& parameter);
    Radio FlyAsDirected(TargetRef place);

    // The missions.
    int HuntStep() override;
    int AttackStep() override;
    int MoveStep() override;
    int RetreatStep() override;
    int UnloadStep() override;
    int EnterStep() override;
    int GuardStep() override;
    int AreaGuardStep() override;

    // Their parts for planes.
    int StrafeStep();
    int DropBombs();
    int AirDropStep();
    int AirfieldDeliveryStep();
    int CallAirfield();
    int GlideToAirfield();
    void DeliverAtAirfield();
    void SteerPlane(TargetRef goal);

    // Their parts for helicopters.
    void FlyToFiringSpot();
    void HoverAndFire();
    void FlyToLandingCell();
    void ChooseDropZone();
    int FlyToDropZone();
    void SetDownPassenger();
    void CallHost();
    int FlyToHost();
    void SettleOnHost();
    void GiveUpEntering();
    int GuardAloft();
    bool SeekService();
    bool HeadFor(const Structure* host);

    bool LiftOff();
    void PointNoseAhead();
    void PointNoseForLanding();
    void FireAndScatter();

    int BodyFrame() const;
    void DrawRotors(int x, int y) const;

    const AircraftKind* kind_ = nullptr;
};

extern IndexedObjectPool<AirUnit> AirUnitPool;
