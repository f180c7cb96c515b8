// The root of everything that can be referred to, and the base of everything that stands on the map.
#pragma once

#include "core/text_id.h"
#include "world/entities/outcomes.h"
#include "world/geometry.h"
#include "world/kinds/entity_kind.h"
#include "world/kinds/ids.h"
#include "world/mission.h"
#include "world/sorted_layer.h"
#include "world/target_ref.h"

class PlayerHouse;
class SavedRecord;
enum class TriggerEvent : int8_t;

class GameEntity {
public:
    GameEntity() = default;
    GameEntity(const GameEntity&) = delete;
    GameEntity& operator=(const GameEntity&) = delete;
    virtual ~GameEntity() = default;

    // Takes the object out of the game and frees its slot; nothing when that has happened already. The
    // object can still be read afterwards, and is no longer Active.
    virtual void Destroy() = 0;

    virtual ClassId ClassIdOf() const = 0;
    virtual HouseId OwningHouse() const { return HouseId::None; }
    virtual Coordinate MidpointCoord() const { return Coord; }
    virtual Coordinate AimPointCoord() const { return Coord; }
    virtual EntryResult CheckCellEntry(CellNumber cell, CompassDirection step = CompassDirection::None) const;
    virtual void Think() {}

    // Each class lists its base's fields first.
    virtual void Fields(SavedRecord& record);

    Coordinate Coord;
    bool Active = false;
};

class MapEntity : public GameEntity {
public:
    MapEntity();

    // What it is.
    ClassId ClassIdOf() const override { return ClassId::OtherEntity; }
    virtual const EntityKind& Kind() const = 0;
    virtual Text FullNameTextId() const;
    virtual TargetRef ToTargetRef() const { return TargetRef::None; }
    bool IsCombatObject() const { return isCombatObject_; }
    virtual bool CanBeRunOver() const { return false; }
    virtual MissionId CurrentMission() const { return MissionId::None; }
    virtual int StrengthFraction() const;
    virtual int TargetWorth() const { return 0; }

    // Whether it is an object of just this kind.
    bool Is(VehicleId kind) const;
    bool Is(InfantryId kind) const;
    bool Is(AircraftId kind) const;
    bool Is(StructureId kind) const;

    // Where it is.
    Coordinate AimPointCoord() const override { return MidpointCoord(); }
    virtual Coordinate ArrivalCoord() const { return MidpointCoord(); }
    virtual Coordinate DrawOriginCoord() const { return MidpointCoord(); }
    virtual Coordinate MuzzleCoord(WeaponSlot weapon) const;
    virtual CellOffsets OccupiedCells(bool placing = false) const;
    virtual CellOffsets CoveredCells() const;

    // Coming, moving and going.
    virtual bool PutOnMap(Coordinate where, Facing facing = FacingNorth);
    virtual bool LiftFromMap();
    virtual bool FlagFootprint(Footprint mode);
    class ThreatKeepingLift;  // a lift and a put-down that leave the threat of regions alone
    virtual void StepOneCell(CompassDirection direction);
    virtual void SpreadOut(Coordinate from, bool forced);
    virtual ReleaseResult ReleaseObject(CombatObject& object);
    virtual Structure* FindFactory(bool allowBusy, bool requireBuildable) const;

    // With `all`, the thing is leaving the game; without, it only goes out of sight or changes hands.
    virtual void ForgetTarget(TargetRef gone, bool all);
    virtual void ReleaseAllRefs(bool all);

    // Being seen.
    virtual LayerId DisplayLayer() const { return LayerId::Ground; }
    virtual uint32_t LayerSortKey() const { return Coord.Bits; }
    virtual void QueueRedraw();
    virtual bool DrawIfDue(bool force);
    virtual void DrawBody(int x, int y) = 0;  // in pixels of the tactical window
    virtual bool RevealTo(PlayerHouse* house) { return house != nullptr; }
    virtual void RevealSurroundings(bool incremental = false);
    virtual void ClearDiscovered() {}
    virtual void Flash(int count);
    virtual void Flicker() {}

    // The player's hand.
    virtual bool IsLocalPlayers() const { return false; }
    virtual bool CanAttack() const { return false; }
    virtual bool AllowsRepair() const { return false; }
    virtual bool AllowsSale() const { return false; }
    virtual bool AddToSelection();
    virtual void RemoveFromSelection();
    virtual CursorAction ActionOnObject(MapEntity& object);
    virtual CursorAction ActionOnCell(CellNumber cell);
    virtual void OrderOnObject(CursorAction action, MapEntity& object);
    virtual void OrderOnCell(CursorAction action, CellNumber cell);
    virtual void Repair(Switch mode);
    virtual void Sell(Switch mode);

    // Fighting. `damage` comes back as the damage done.
    virtual int WeaponReach(WeaponSlot weapon) const;
    virtual bool CanReachCoord(Coordinate where, WeaponSlot weapon) const;
    virtual DamageResult ApplyDamage(int& damage, int distance, WarheadId warhead, CombatObject* source);
    virtual void RecordDeath(CombatObject* killer);
    virtual bool Ignite() { return false; }
    virtual void Extinguish() {}

    virtual Radio ReceiveRadio(CombatObject& from, Radio message, TargetRef& parameter);

    // Tells its trigger, if it still has one: springing can free any trigger.
    void SpringTrigger(TriggerEvent event);

    void Fields(SavedRecord& record) override;

    bool Marked = false;     // its footprint is entered on its cells
    bool Collected = false;  // a blast has listed it and is yet to hit it
    bool RedrawPending = false;
    bool OffMap = true;
    bool Selected = false;
    bool Burning = false;             // an effect is attached to it
    MapEntity* NextInCell = nullptr;  // off the map, the next passenger
    ::Trigger* Trigger = nullptr;
    uint16_t Strength = UINT8_MAX;

protected:
    // Takes the object out of its cells, enters it in them, or has them redrawn.
    void ApplyFootprint(Footprint mode);

    bool isCombatObject_ = false;  // asked of everything that a search or a scan comes by

private:
    void SetSelected(bool selected);

    // While a ThreatKeepingLift lasts: that it does, and the cell in which it lifted the object.
    bool keepsThreat_ = false;
    CellNumber threatCell_ = NoCell;
};

// Lifts the object off its cells and, at the end, puts it down on those that it has come to, as a lift and
// a put-down with FlagFootprint do. Its threat is taken from the region round it only if it has come to
// another. For a while in which nothing asks about threats: a look at a cell in which the object must not
// stand in its own way, or a step.
class MapEntity::ThreatKeepingLift {
public:
    explicit ThreatKeepingLift(MapEntity& object);
    ~ThreatKeepingLift();
    ThreatKeepingLift(const ThreatKeepingLift&) = delete;
    ThreatKeepingLift& operator=(const ThreatKeepingLift&) = delete;

private:
    MapEntity& object_;
};

// The object as the class that it is; null for no object and for one of another class.
CombatObject* AsCombatObject(MapEntity* object);
class MobileUnit* AsMobileUnit(MapEntity* object);

template <class Object> Object* As(MapEntity* object) {
    return object && object->ClassIdOf() == Object::Class ? static_cast<Object*>(object) : nullptr;
}
template <class Object> const Object* As(const MapEntity* object) {
    return As<Object>(const_cast<MapEntity*>(object));
}

// The centre of the neighbouring cell.
Coordinate StepCoordinate(CompassDirection direction, Coordinate from);

// Has every team and object forget a reference.
void DetachTargetEverywhere(TargetRef gone, bool all = true);
