/*
 * Gives map objects their common behaviour: placing, lifting, redrawing, selection, damage and
 * being forgotten by others. PutOnMap and LiftFromMap enclose an object's time on the map, and
 * both go through the virtual FlagFootprint, which keeps Marked and the threat of regions in step.
 * FlagFootprint ignores an object whose OffMap is set, so that flag is cleared before the
 * footprint is put down and set after it is lifted. Redraw requests gather in RedrawPending until
 * DrawIfDue clears it.
 */
#include "world/entities/map_entity.h"

#include <utility>

#include "simulation/combat/damage.h"
#include "world/fraction.h"
#include "world/map/cell_map.h"
#include "world/needs.h"
#include "world/pools.h"
#include "world/saved_record.h"
#include "world/selection.h"

namespace {

constexpr Coordinate Nowhere{UINT32_MAX};

bool IsLocalHouse(HouseId house) {
    return LocalHouse && LocalHouse->Id() == house;
}

// Only a campaign's teams go by the threat of regions.
void SpreadThreatOf(MapEntity& entity, CellNumber from, int sign) {
    if (IsMultiplayer()) return;
    const CombatObject* object = AsCombatObject(&entity);
    if (!object) return;
    if (const MapCell* cell = WorldMap.Find(from)) {
        // A sign of 1 adds the threat and -1 takes it back. The two cancel only if ThreatValue and
        // the owner are the same both times.
        cell->SpreadThreat(sign * object->ThreatValue(), object->OwningHouse());
    }
}

// Cells off the map belong to no zone, so two of them do not count as the same.
bool IsSameZone(CellNumber one, CellNumber other) {
    return IsCellOnMap(one) && IsCellOnMap(other) && CellMap::ZoneOfCell(one) == CellMap::ZoneOfCell(other);
}

template <class Object> void HaveAllForget(IndexedObjectPool<Object>& pool, TargetRef gone, bool all) {
    for (Object& object : pool) object.ForgetTarget(gone, all);
}

}  // namespace

EntryResult GameEntity::CheckCellEntry(CellNumber, CompassDirection) const {
    return EntryResult::Free;
}

void GameEntity::Fields(SavedRecord& record) {
    record.VirtualTable();
    record.Coord(Coord);

    // The pool alone sets Active, and only live objects are stored.
    bool active = Active;
    record.Bits32({&active});
    record.Require(active);
}

MapEntity::MapEntity() {
    Coord = Nowhere;
}

Text MapEntity::FullNameTextId() const {
    return Kind().GetFullNameTextId();
}

int MapEntity::StrengthFraction() const {
    return FractionOf(Strength, Kind().FullStrength);
}

bool MapEntity::Is(VehicleId kind) const {
    const auto* vehicle = As<GroundVehicle>(this);
    return vehicle && vehicle->Kind().Index == kind;
}

bool MapEntity::Is(InfantryId kind) const {
    const auto* soldier = As<Infantry>(this);
    return soldier && soldier->Kind().Index == kind;
}

bool MapEntity::Is(AircraftId kind) const {
    const auto* aircraft = As<AirUnit>(this);
    return aircraft && aircraft->Kind().Index == kind;
}

// Structures are told apart by Type, where the other classes use Index.
bool MapEntity::Is(StructureId kind) const {
    const auto* structure = As<Structure>(this);
    return structure && structure->Kind().Type == kind;
}

Coordinate MapEntity::MuzzleCoord(WeaponSlot) const {
    return Coord;
}

CellOffsets MapEntity::OccupiedCells(bool placing) const {
    return Kind().OccupiedCells(placing);
}

CellOffsets MapEntity::CoveredCells() const {
    return Kind().CoveredCells();
}

bool MapEntity::PutOnMap(Coordinate where, Facing) {
    if (!GameInProgress || !OffMap || Marked) return false;
    // While SetupNesting is not 0, objects are placed without asking whether the cell is free.
    if (SetupNesting == 0 && CheckCellEntry(where.Cell()) != EntryResult::Free) return false;

    OffMap = false;
    RedrawPending = false;
    // Coord must be set before the footprint is put down, because the threat is spread from it.
    // The entry test above used the coordinate as it was asked for.
    Coord = Kind().PlacementCoord(where);
    // A refusal here leaves OffMap false, so the caller must destroy the object, as Stamp and
    // PlaceOrFree do.
    if (!FlagFootprint(Footprint::PutDown)) return false;

    // A ground piece has freed itself by now, and must not enter a layer or the logic list.
    if (Active) {
        AddToLayer(DisplayLayer(), this);
        if (Kind().Thinks) LogicList.Add(this);
    }
    return true;
}

bool MapEntity::LiftFromMap() {
    if (!GameInProgress || OffMap) return false;

    // Deselecting comes first, since it takes back the overlaps through FlagFootprint, which works
    // only while the object is marked and on the map.
    RemoveFromSelection();
    ReleaseAllRefs(true);
    FlagFootprint(Footprint::Lift);
    RemoveFromLayer(DisplayLayer(), this);
    if (Kind().Thinks) LogicList.DeleteValue(this);

    ClearDiscovered();
    OffMap = true;
    RedrawPending = false;
    return true;
}

bool MapEntity::FlagFootprint(Footprint mode) {
    if (OffMap || !Active) return false;
    // Putting down needs an unmarked object, and each other mode a marked one. A second PutDown or
    // a second Lift is thus refused, and the threat is never counted twice.
    if (Marked == (mode == Footprint::PutDown)) return false;

    switch (mode) {
        case Footprint::Lift:
            if (keepsThreat_) {
                // The threat stays in the region, and the cell it was counted for is remembered
                // until the next PutDown.
                threatCell_ = Coord.Cell();
            } else {
                SpreadThreatOf(*this, Coord.Cell(), -1);
            }
            Marked = false;
            return true;
        case Footprint::PutDown:
            // A threat that was kept moves only to another region.
            if (threatCell_ == NoCell || !IsSameZone(threatCell_, Coord.Cell())) {
                if (threatCell_ != NoCell) SpreadThreatOf(*this, threatCell_, -1);
                SpreadThreatOf(*this, Coord.Cell(), 1);
            }
            threatCell_ = NoCell;
            Marked = true;
            break;
        case Footprint::Redraw:
            // Returning false tells an override that this redraw has been asked for already.
            if (RedrawPending) return false;
            break;
        case Footprint::AddOverlaps: WorldMap.MarkObjectOverlap(*this, Coord.Cell()); break;
        case Footprint::RemoveOverlaps: WorldMap.UnmarkObjectOverlap(*this, Coord.Cell()); break;
    }
    QueueRedraw();
    return true;
}

// Lifts the object for as long as this guard lives, for a short move. The flag is set before the
// lift, which would otherwise take the threat away.
MapEntity::ThreatKeepingLift::ThreatKeepingLift(MapEntity& object) : object_(object) {
    object_.keepsThreat_ = true;
    object_.FlagFootprint(Footprint::Lift);
}

MapEntity::ThreatKeepingLift::~ThreatKeepingLift() {
    object_.FlagFootprint(Footprint::PutDown);
    object_.keepsThreat_ = false;

    // Not put down again, it takes its threat along.
    if (object_.threatCell_ != NoCell) {
        // The exchange also resets threatCell_, or a later PutDown would subtract the same threat
        // again.
        SpreadThreatOf(object_, std::exchange(object_.threatCell_, NoCell), -1);
    }
}

void MapEntity::ApplyFootprint(Footprint mode) {
    const CellNumber cell = Coord.Cell();
    if (mode == Footprint::Lift) {
        WorldMap.UnmarkObjectCells(*this, cell);
    } else if (mode == Footprint::PutDown) {
        WorldMap.MarkObjectCells(*this, cell);
    } else {
        FlagCellsForRedraw(cell, CoveredCells());
        FlagCellsForRedraw(cell, OccupiedCells());
    }
}

// The lift takes the threat from the old cell, so it must come before Coord changes. If the next
// cell is off the map or not free, the object is put down where it stood.
void MapEntity::StepOneCell(CompassDirection direction) {
    FlagFootprint(Footprint::Lift);
    const Coordinate next = StepCoordinate(direction, Coord);
    if (!next.IsOffMap() && CheckCellEntry(next.Cell()) == EntryResult::Free) Coord = next;
    FlagFootprint(Footprint::PutDown);
}

// The two flags change places in the call. Both are bool, so the compiler would not notice a
// mix-up.
Structure* MapEntity::FindFactory(bool allowBusy, bool requireBuildable) const {
    return Kind().FindFactory(OwningHouse(), requireBuildable, allowBusy);
}

// Without all, an object of the local house stays selected, though the others are still told to
// forget it.
void MapEntity::ReleaseAllRefs(bool all) {
    if (all || !IsLocalHouse(OwningHouse())) RemoveFromSelection();
    DetachTargetEverywhere(ToTargetRef(), all);
}

void MapEntity::QueueRedraw() {
    if (RedrawPending) return;
    RedrawPending = true;
    WorldMap.RequestRedraw(Redraw::Partial);
}

bool MapEntity::DrawIfDue(bool force) {
    const bool due = (force || RedrawPending) && Marked && !OffMap;
    if (!due && !PlayerDefeated) return false;
    // Cleared even when the object turns out to be outside the view, so it does not stay pending
    // there.
    RedrawPending = false;

    const auto pixel = CoordToViewPixel(DrawOriginCoord());
    if (pixel) DrawBody(pixel->X, pixel->Y);
    return pixel.has_value();
}

bool MapEntity::AddToSelection() {
    if (Selected || !Kind().Selectable || PendingPlacement()) return false;
    const HouseId house = OwningHouse();
    const CombatObject* object = AsCombatObject(this);
    if (object && object->Delivering && IsLocalHouse(house)) return false;

    // Only the player's own objects can be selected together.
    if (!SelectionList.IsEmpty() && (SelectionList[0]->OwningHouse() != house || !IsLocalHouse(house))) {
        DeselectAll();
    }

    const bool leads = object && object->Kind().LeadsSelection;
    // A leader goes to the front and anything else to the end: with three selected, index 0 or 3.
    // The first entry's owner is also the one tested above.
    SelectionList.InsertAt(leads ? 0 : SelectionList.Count(), this);
    SetSelected(true);
    return true;
}

void MapEntity::RemoveFromSelection() {
    if (!Selected) return;
    SelectionList.DeleteValue(this);
    SetSelected(false);
}

// With its corners and its health bar, a selected object covers more cells.
void MapEntity::SetSelected(bool selected) {
    // The overlaps are taken back at the old size before the flag changes. Otherwise, on
    // deselecting, cells that only the larger outline covers would keep the object.
    FlagFootprint(Footprint::RemoveOverlaps);
    Selected = selected;
    FlagFootprint(Footprint::AddOverlaps);
}

// On return damage holds the points really taken. The early exits for an object that is immune or
// has no strength leave it as it came.
DamageResult MapEntity::ApplyDamage(int& damage, int distance, WarheadId warhead, CombatObject* source) {
    const EntityKind& kind = Kind();
    if (Strength == 0 || damage == 0 || kind.Immune) return DamageResult::None;
    damage = ScaleDamage(damage, warhead, kind.Armour, distance);
    if (damage == 0) return DamageResult::None;

    const int before = Strength;
    // Capped so that the unsigned Strength can't wrap: 50 points against a strength of 30 count as
    // 30 and leave 0.
    damage = std::min(damage, before);
    Strength = static_cast<uint16_t>(before - damage);

    const int half = kind.FullStrength / 2;
    // Reported only for the hit that crosses the half. With a full strength of 100, going from 60
    // to 45 gives BelowHalf, and from 45 to 30 Hurt.
    DamageResult result = before >= half && Strength < half ? DamageResult::BelowHalf : DamageResult::Hurt;
    if (Strength == 1) result = DamageResult::LastPoint;
    if (Strength == 0) {
        result = DamageResult::Destroyed;
        RecordDeath(source);
        // References are dropped at once, but the object is not lifted here and stays on the map.
        ReleaseAllRefs(true);
    } else if (source) {
        SpringTrigger(TriggerEvent::Attacked);
    }

    if (Selected) FlagFootprint(Footprint::Redraw);
    return result;
}

void MapEntity::SpringTrigger(TriggerEvent event) {
    if (Trigger && Trigger->Active) Trigger->SpringForObject(*this, event);
}

Radio MapEntity::ReceiveRadio(CombatObject&, Radio message, TargetRef&) {
    if (message != Radio::Bumped) return Radio::Static;
    FlagFootprint(Footprint::Redraw);
    return Radio::Roger;
}

void MapEntity::Fields(SavedRecord& record) {
    GameEntity::Fields(record);
    record.Bits32({&Marked, nullptr, &RedrawPending, &OffMap, &Selected, &Burning});
    record.Ref32(NextInCell);
    record.Ref32(Trigger);
    record.U16(Strength);
    // An object that came next after itself would make a walk along the cell's objects endless.
    record.Require(NextInCell != this);
}

// What a plain object, which neither acts nor fights, does with the rest.

void MapEntity::SpreadOut(Coordinate, bool) {}
void MapEntity::ForgetTarget(TargetRef, bool) {}
void MapEntity::RevealSurroundings(bool) {}
void MapEntity::Flash(int) {}
void MapEntity::OrderOnObject(CursorAction, MapEntity&) {}
void MapEntity::OrderOnCell(CursorAction, CellNumber) {}
void MapEntity::Repair(Switch) {}
void MapEntity::Sell(Switch) {}
void MapEntity::RecordDeath(CombatObject*) {}

ReleaseResult MapEntity::ReleaseObject(CombatObject&) {
    return ReleaseResult::Failed;
}

CursorAction MapEntity::ActionOnObject(MapEntity&) {
    return CursorAction::None;
}

CursorAction MapEntity::ActionOnCell(CellNumber) {
    return CursorAction::None;
}

int MapEntity::WeaponReach(WeaponSlot) const {
    return 0;
}

bool MapEntity::CanReachCoord(Coordinate, WeaponSlot) const {
    return false;
}

CombatObject* AsCombatObject(MapEntity* object) {
    return object && object->IsCombatObject() ? static_cast<CombatObject*>(object) : nullptr;
}

// Every combat object that is not a structure is taken for a MobileUnit, so a new class that is
// neither needs its own test here.
MobileUnit* AsMobileUnit(MapEntity* object) {
    const bool mobile = AsCombatObject(object) && object->ClassIdOf() != ClassId::Structure;
    return mobile ? static_cast<MobileUnit*>(object) : nullptr;
}

Coordinate StepCoordinate(CompassDirection direction, Coordinate from) {
    constexpr struct {
        int Columns;
        int Rows;
    } Steps[] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

    // The mask wraps the direction round: 9 becomes 1, one column right and one row up. The result
    // is the centre of the new cell, wherever in its cell the start lay.
    const auto& step = Steps[ToInt(direction) & 7];
    return from.Moved(step.Columns * CellUnits, step.Rows * CellUnits).CellCentre();
}

void DetachTargetEverywhere(TargetRef gone, bool all) {
    if (!IsValidTarget(gone)) return;

    for (Team& team : TeamPool) team.Detach(gone);
    HaveAllForget(GroundVehiclePool, gone, all);
    HaveAllForget(InfantryPool, gone, all);
    HaveAllForget(AirUnitPool, gone, all);
    HaveAllForget(StructurePool, gone, all);
    HaveAllForget(ProjectilePool, gone, all);
    HaveAllForget(EffectAnimPool, gone, all);
}
