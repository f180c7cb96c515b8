// Soldiers and civilians. Up to five share a cell, each on a spot of its own; they walk from spot to
// spot, and whatever they do is one of their kind's actions. Fear throws them flat or makes them run.
#pragma once

#include <string_view>

#include "world/entities/mobile_unit.h"
#include "world/kinds/infantry_kind.h"
#include "world/pool.h"

class Infantry final : public MobileUnit {
public:
    static constexpr ClassId Class = ClassId::Infantry;

    // Levels of fear, which falls by one in each frame.
    static constexpr int Anxious = 10;
    static constexpr int Scared = 100;
    static constexpr int Panicked = 200;
    static constexpr int Terrified = 255;

    Infantry() = default;  // blank, for a saved game to fill
    Infantry(InfantryId kind, HouseId house);

    void Destroy() override;
    void Think() override;

    // What it is.
    ClassId ClassIdOf() const override { return Class; }
    using MapEntity::Is;
    bool Is(InfantryId kind) const { return Kind().Index == kind; }
    const InfantryKind& Kind() const override { return *kind_; }
    Text FullNameTextId() const override;
    TargetRef ToTargetRef() const override;
    bool CanBeRunOver() const override { return true; }
    bool IsTrueCivilian() const { return kind_->Civilian && !CrewSurvivor; }

    // Coming, moving and going.
    bool PutOnMap(Coordinate where, Facing facing = FacingNorth) override;
    bool LiftFromMap() override;
    EntryResult CheckCellEntry(CellNumber cell,
                               CompassDirection step = CompassDirection::None) const override;
    void SetDestination(TargetRef destination) override;
    bool BeginMove(Coordinate& goal) override;
    bool EndMove() override;
    void EnteredCell(bool final) override;
    void SpreadOut(Coordinate from, bool forced) override;
    void ClaimSpot(Coordinate where);
    void ReleaseSpot(Coordinate where);

    // Actions and missions. An action that may not be interrupted gives way only to `force`.
    bool PlayAction(InfantryAction action, bool force = false);
    static InfantryAction EitherCheer();  // by the toss of a coin
    void QueueMission(MissionId mission) override;
    void BecomeIdle(bool initial) override;
    void Fidget() override;
    Radio ReceiveRadio(CombatObject& from, Radio message, TargetRef& parameter) override;

    // Fighting.
    void SetTarget(TargetRef target) override;
    void ForgetTarget(TargetRef gone, bool all) override;
    TargetRef ScanForTarget(Flags<Scan> flags) override;
    Coordinate MuzzleCoord(WeaponSlot weapon) const override;
    FireResult ReadyToFire(TargetRef target, WeaponSlot weapon) override;
    Projectile* Fire(TargetRef target, WeaponSlot weapon) override;
    DamageResult ApplyDamage(int& damage, int distance, WarheadId warhead, CombatObject* source) override;
    int RecordKill();

    // Seeing and being seen.
    void RevealSurroundings(bool incremental = false) override;
    CellOffsets CoveredCells() const override;
    void DrawBody(int x, int y) override;

    // The player's hand.
    CursorAction ActionOnObject(MapEntity& object) override;
    void OrderOnObject(CursorAction action, MapEntity& object) override;
    void VoiceSelect() override;
    void VoiceMove() override;
    void VoiceAttack() override;

    void Fields(SavedRecord& record) override;

    InfantryAction Action = InfantryAction::None;
    GameFrameCountdown CheerTimer;
    bool CrewSurvivor = false;  // a civilian who climbed out of a wreck or a sold building
    bool CheerDue = false;
    bool Prone = false;
    bool FightingStance = false;
    uint8_t Fear = 0;

private:
    int AttackStep() override;

    bool IsInterruptible() const;
    bool IsOnMap() const { return Active && !OffMap; }

    // The stages of Think.
    void ActOnFear();
    void CheerWhenDue();
    void AimAndFire();
    void FinishAction();
    void Walk();
    void ArriveAtSpot();
    void SetOut();
    bool EnsurePath();
    void MeetObstacle(CellNumber cell, EntryResult entry);

    // What arriving in a cell may lead to. The first two are true when the unit has nothing more to do.
    bool CaptureOnArrival();
    bool BoardOnArrival();
    void SabotageOnArrival();
    void StepClearOfCarrier();

    bool IsBoundFor(const MapEntity& occupier) const;
    EntryResult EntryPast(const MapEntity& occupier) const;
    void AskToBoard(CombatObject& carrier);
    bool WillScatter(bool forced) const;
    void FaceAnywhere();

    void TakeFright(const CombatObject* source);
    void Die(WarheadId warhead, CombatObject* source);
    Radio TakeBlow(WarheadId warhead, const std::array<int, 3>& damages);

    const InfantryKind* kind_ = nullptr;
};

extern IndexedObjectPool<Infantry> InfantryPool;

// A line reads: house, kind, strength, cell, spot, mission, facing, trigger.
void ReadInfantrySection(std::string_view scenario);
