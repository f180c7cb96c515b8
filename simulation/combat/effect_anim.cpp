/*
 * Runs the effects on the map from start to end. StartEffect takes one from the pool and places
 * it, and Start sets it going, at once or when Think has counted the delay down. Play then steps
 * the counter, burns the object it is attached to, sets off the middle frame's effect and ends
 * each pass by looping, changing into the next kind or destroying the effect. Attached changes the
 * meaning of Coord as well as the layer, so the order of steps around it matters, and places are
 * read through MidpointCoord.
 */
#include "simulation/combat/effect_anim.h"

#include <algorithm>

#include "graphics/shape_set.h"
#include "media/effects.h"
#include "simulation/units/ground_vehicle.h"
#include "world/entities/terrain_feature.h"
#include "world/fraction.h"
#include "world/map/cell_map.h"
#include "world/map/object_shape.h"
#include "world/needs.h"
#include "world/options.h"
#include "world/saved_record.h"

namespace {

constexpr Coordinate MissileDoorOffset = Coordinate::At(-10, -384);
constexpr int FlareSight = 4;  // cells
constexpr int FlareSortShift = 149;

// One list for each direction that SprayDirection can give, as offsets from the effect's own cell,
// which is 0.
constexpr EnumArray<CompassDirection, CellList> SprayCells = {{{
    {0, -64, -65, -63, -128, -127, -129},
    {0, 1, -64, -63, -62, -126, -127},
    {0, 1, 2, -63, -62},
    {0, 1, 64, 65, 66, 130, 129},
    {0, 63, 64, 65, 129, 128, 127},
    {0, -1, 64, 63, 62, 126, 127},
    {0, -1, -2, -65, -66},
    {0, -1, -64, -65, -66, -130, -129},
}}};

// Three columns of cells, row by row.
constexpr auto PillarCells(int topRow, int bottomRow) {
    // The ion beam's rows -7 to 0 make 8 rows of 3 cells, which fills all 24 places; the
    // mushroom's -2 to 2 take 15.
    CellListOf<24> cells;
    for (int row = topRow; row <= bottomRow; ++row) {
        for (int column = -1; column <= 1; ++column) cells.Add(CellAt(column, row));
    }
    return cells;
}

constexpr auto IonBeamCells = PillarCells(-7, 0);
constexpr auto MushroomCells = PillarCells(-2, 2);

// Both ends count. The answer rests on the order of the enumeration, so a new id put between two
// others joins their range.
constexpr bool IsAmong(EffectId id, EffectId first, EffectId last) {
    return id >= first && id <= last;
}

// An empty result makes DrawBody draw the effect solid. The creatures and AtomSfx are tested first
// and so ignore the flags of their kind.
Bytes TranslucencyOf(const EffectAnimKind& kind) {
    const bool isCreature = IsAmong(kind.Index, EffectId::Tric, EffectId::Rapt);
    if (isCreature || kind.Index == EffectId::AtomSfx) return TheaterTables.UnitShadow;
    if (kind.WhiteTranslucent) return TheaterTables.White;
    if (kind.Translucent) return TheaterTables.Translucent;
    return {};
}

// A burning vehicle covers more cells.
void SetBurningMark(MapEntity& object, bool burning) {
    // The overlaps must be taken away under the old flag and added under the new one, or cells
    // would keep marks that no longer match the footprint.
    object.FlagFootprint(Footprint::RemoveOverlaps);
    object.Burning = burning;
    object.FlagFootprint(Footprint::AddOverlaps);
}

}  // namespace

EffectAnim::EffectAnim(EffectId kind) : JustMade(true), kind_(&EffectAnimKinds[kind]) {
    Counter.SetRate(StageRate());
}

EffectAnim* StartEffect(EffectId kind, Coordinate where, int delay, int loops) {
    // An id out of range is turned away before the constructor uses it as an index into the kinds.
    EffectAnim* effect = IsInRange(kind) ? EffectAnimPool.Allocate(kind) : nullptr;
    if (!effect) return nullptr;
    if (!effect->PutOnMap(kind == EffectId::AtomDoor ? where + MissileDoorOffset : where)) {
        effect->Destroy();
        return nullptr;
    }
    if (kind == EffectId::Smokland && !where.IsOffMap())
        WorldMap.RevealAround(false, FlareSight, where.Cell());

    // Two loops of a kind that has 3 of its own make 6 passes, and a kind with 0 still plays once.
    // The product has to fit in eight bits.
    const auto passes = static_cast<uint8_t>(std::max(loops, 1) * effect->Kind().Loops);
    effect->LoopsLeft = std::max<uint8_t>(passes, 1);
    effect->Delay = static_cast<uint8_t>(delay);
    // Start can set off the middle frame's effect straight away, so the passes and the delay are
    // set before it.
    if (effect->Delay == 0) effect->Start();
    return effect;
}

void EffectAnim::Destroy() {
    // A second call does nothing, so the effect is not given back to the pool twice.
    if (!Active) return;
    if (GameInProgress && Attached) Detach();
    // Attached is cleared only after this, because DisplayLayer and MidpointCoord depend on it.
    LiftFromMap();
    Attached = nullptr;
    EffectAnimPool.Free(*this);
}

TargetRef EffectAnim::ToTargetRef() const {
    return MakeTargetRef(TargetKind::EffectAnim, EffectAnimPool.IndexOf(this));
}

int EffectAnim::StageRate() const {
    return kind_->SpeedScaled ? CurrentPlaySettings().SpeedToDelay(kind_->Rate) : kind_->Rate;
}

void EffectAnim::Start() {
    FlagFootprint(Footprint::Redraw);
    if (kind_->Sound != SoundId::None) PlayEffectAt(kind_->Sound, Coord);
    // Play compares frames only after a step, which is too late for a middle frame of 0.
    if (kind_->MiddleFrame == 0) MiddleFrameEffect();

    // Past this test Attached is null, so Coord is a place on the map and not an offset.
    if (!kind_->FollowsBoat || Attached || !WorldMap.InMapWindow(Coord.Cell())) return;
    GroundVehicle* vehicle = WorldMap[Coord].FindVehicle();
    if (vehicle && vehicle->Is(VehicleId::Boat)) AttachTo(vehicle);
}

// The first call after creation only clears JustMade. With a delay of 3 the next three calls count
// down, the last of them starts the effect, and the call after that is the first to play it.
void EffectAnim::Think() {
    if (Delay == 0 && kind_->GroundLayer) RedrawCoveredCells();
    if (kind_->Index == EffectId::Smokland) {
        MapCell* cell = WorldMap.Find(MidpointCoord().Cell());
        // A flare goes out when a building stands on its cell. Finished is tested just below, so
        // it ends in this same call.
        if (cell && cell->FindBuilding()) Finished = true;
    }

    if (Finished) {
        Destroy();
    } else if (JustMade) {
        JustMade = false;
    } else if (Delay != 0) {
        if (--Delay == 0) Start();
    } else {
        Play();
    }
}

void EffectAnim::Play() {
    FlagFootprint(Footprint::Redraw);
    if (!Counter.Step()) return;
    BurnAttached();
    // Burning the object to death also destroys this effect, which must then not go on.
    if (!Active) return;
    if (kind_->FirstFrame + Counter.Stage == kind_->MiddleFrame) MiddleFrameEffect();
    EndPassWhenDue();
}

void EffectAnim::BurnAttached() {
    if (!Attached) return;
    // Damage is counted in parts of WholeFraction and the remainder is carried over. A FireDamage
    // of a quarter of it does one point on every fourth step.
    const int sum = FireCarry + kind_->FireDamage;
    FireCarry = static_cast<uint8_t>(sum % WholeFraction);

    int damage = sum / WholeFraction;
    if (damage == 0) return;
    if (Attached->ApplyDamage(damage, 0, WarheadId::Fire, nullptr) == DamageResult::Destroyed) Destroy();
}

void EffectAnim::EndPassWhenDue() {
    // Only the last pass runs through to the final frame. With LoopsLeft at 3, two passes stop at
    // the loop's end and the third plays everything. Stages count from FirstFrame: a loop end of
    // 25 with a first frame of 10 is stage 15.
    const int endStage = LoopsLeft > 1 ? kind_->LoopEnd() - kind_->FirstFrame : kind_->FrameCount();
    if (Counter.Stage < endStage) return;

    // DetachAllFrom may have set this to 0 already, and one less would wrap round to 255.
    if (LoopsLeft != 0) --LoopsLeft;
    if (LoopsLeft != 0) {
        Counter.Stage = static_cast<uint16_t>(kind_->LoopStart);
    } else if (kind_->ChainTo != EffectId::None) {
        // The kind changes first because StageRate reads it. LoopsLeft stays 0, so the new kind
        // plays a single pass, and as Start is not called again its sound is not played.
        kind_ = &EffectAnimKinds[kind_->ChainTo];
        Counter.Restart(kind_->FirstFrame, StageRate());
    } else {
        Destroy();
    }
}

void EffectAnim::AttachTo(MapEntity* object) {
    // A freed object would never tell the effect that it has gone.
    if (!object || !object->Active) return;
    SetBurningMark(*object, true);

    // The effect leaves its layer before Attached is set and joins one after, since DisplayLayer
    // changes in between.
    RemoveFromLayer(DisplayLayer(), this);
    // Worked out while MidpointCoord does not yet count the new object. An effect at 500 on an
    // object at 400 keeps 100, and reads back as 500.
    Coord = MidpointCoord() - object->MidpointCoord();
    Attached = object;
    AddToLayer(DisplayLayer(), this);
}

// The first of an object's effects to end puts it out, although the others play on.
void EffectAnim::Detach() {
    MapEntity& object = *Attached;
    // Hides this effect from the search of the pool below. The pointer returns at the end of the
    // scope, as Destroy still needs it to lift the effect from the map.
    const ScopedValue<MapEntity*> unattached(Attached, nullptr);
    if (IsAnyAttachedTo(object)) object.Extinguish();
    SetBurningMark(object, false);
}

bool EffectAnim::IsAnyAttachedTo(const MapEntity& object) {
    for (const EffectAnim& effect : EffectAnimPool) {
        if (effect.Attached == &object) return true;
    }
    return false;
}

void EffectAnim::DetachAllFrom(const MapEntity* object) {
    if (!object) return;
    for (EffectAnim& effect : EffectAnimPool) {
        // No pass is left after this one, but a kind that chains into another still does so.
        if (effect.Attached == object) effect.LoopsLeft = 0;
    }
}

void EffectAnim::ForgetTarget(TargetRef gone, bool all) {
    if (!all || !Attached || Attached->ToTargetRef() != gone) return;

    // A tree that dies ablaze is no target any more, but stands until its fires have burnt down.
    if (const auto* tree = As<TerrainFeature>(Attached); tree && tree->Ablaze) return;

    // The layer is left while Attached still tells which one it is. Finished leaves the
    // destruction to the next Think.
    RemoveFromLayer(DisplayLayer(), this);
    Attached = nullptr;
    Finished = true;
}

Coordinate EffectAnim::MidpointCoord() const {
    return Attached ? Attached->MidpointCoord() + Coord : Coord;
}

LayerId EffectAnim::DisplayLayer() const {
    return Attached || kind_->GroundLayer ? LayerId::Ground : LayerId::Raised;
}

uint32_t EffectAnim::LayerSortKey() const {
    // While attached, Coord is a mere offset and would sort wrongly, so the key is taken from the
    // object, one unit further on.
    if (Attached) return Coordinate{Attached->LayerSortKey()}.Moved(0, 1).Bits;
    if (kind_->Index == EffectId::MoveFlash) return Coord.Moved(0, -CellUnits).Bits;
    if (kind_->Index == EffectId::Smokland) return Coord.Moved(0, FlareSortShift).Bits;
    return Coord.Bits;
}

CellOffsets EffectAnim::CoveredCells() const {
    const EffectId id = kind_->Index;
    if (IsAmong(id, EffectId::FlameNorth, EffectId::ChemNorthWest)) return SprayCells[SprayDirection()];
    if (id == EffectId::IonSfx) return IonBeamCells;
    if (id == EffectId::AtomSfx) return MushroomCells;
    return ::CoveredCells(kind_->Size, MidpointCoord());
}

// The eight chemical sprays follow the eight flames.
CompassDirection EffectAnim::SprayDirection() const {
    // The second chemical spray is 9 past FlameNorth, a full turn and one step, so it points
    // north-east like the second flame. This has a meaning only for the sprays.
    return Turned(CompassDirection::North, ToInt(kind_->Index) - ToInt(EffectId::FlameNorth));
}

void EffectAnim::RedrawCoveredCells() const {
    FlagCellsForRedraw(MidpointCoord().Cell(), CoveredCells());
}

bool EffectAnim::FlagFootprint(Footprint mode) {
    if (!MapEntity::FlagFootprint(mode)) return false;
    RedrawCoveredCells();
    return true;
}

bool EffectAnim::DrawIfDue(bool force) {
    // An effect that is still waiting out its delay is on the map but not to be seen.
    if (Delay != 0) return false;
    RedrawPending = true;
    return MapEntity::DrawIfDue(force);
}

// Frames are drawn centred, so the beam is raised to bring its foot to the cell's lower edge. With
// cells of 24 pixels and a frame 192 high, y moves by 12 - 96 = -84, and the foot lies at y + 12.
void EffectAnim::DrawBody(int x, int y) {
    if (Hidden) return;
    const Bytes shapes = kind_->ImageData();

    // The beam stands on its cell.
    if (kind_->Index == EffectId::IonSfx) y += CellPixels / 2 - ShapeSetFrameHeight(shapes) / 2;

    const Bytes translucency = TranslucencyOf(*kind_);
    ShapeDrawFlags style = ShapeStyle::Centred;
    style.Set(ShapeStyle::Translucent, !translucency.empty());
    DrawObjectShape(shapes, kind_->FirstFrame + Counter.Stage, x, y, style, {}, translucency);
}

void EffectAnim::Fields(SavedRecord& record) {
    // The order of these calls is the order of the record, so moving one changes the layout of
    // saved games.
    MapEntity::Fields(record);
    Counter.Fields(record);
    record.Ref32(Attached);
    record.Require(!As<EffectAnim>(Attached));  // a ring of effects would have no position
    record.Enum8OrNone(Owner);
    record.U8(LoopsLeft);
    record.Bits32({&Finished, &JustMade, nullptr, &Hidden});
    record.Kind32(kind_, EffectAnimKindByIndex);
    record.U8(Delay);
    record.U8(FireCarry);
}
