/*
 * Fire, decay and blossom of map scenery run on a few flags and one stage counter that they share.
 * PlantTerrain takes a feature from the pool and puts it on the map. ApplyDamage can set it alight
 * or start it crumbling. Think then puts out a dead tree's fire, steps the counter, frees what has
 * crumbled away and moves blossoming kinds on, while Frame turns the same state into the picture
 * to draw. Destroy hands the object back to the pool, so code that may have called it must test
 * Active before going on.
 */
#include "world/entities/terrain_feature.h"

#include "core/random.h"
#include "graphics/shape_set.h"
#include "simulation/combat/damage.h"
#include "simulation/combat/effect_anim.h"
#include "world/map/cell_map.h"
#include "world/map/object_shape.h"
#include "world/needs.h"
#include "world/options.h"
#include "world/saved_record.h"

namespace {

constexpr int CrumbleRate = 2;

constexpr int BlossomOdds = 5000;  // against, in each frame
constexpr int PollenDamage = 5;

// How far north of a tree's foot its two fires stand.
constexpr int LowerFireHeight = 80;
constexpr int UpperFireHeight = 224;
constexpr int UpperFireDelay = 15;

int BlossomRate() {
    return CurrentPlaySettings().SpeedToDelay(1);
}

}  // namespace

TerrainFeature::TerrainFeature(TerrainId kind) : kind_(&TerrainKinds[kind]) {
    Strength = kind_->FullStrength;
}

TerrainFeature* PlantTerrain(TerrainId kind, CellNumber cell) {
    if (!IsInRange(kind) || !IsCellOnMap(cell)) return nullptr;
    TerrainFeature* feature = TerrainFeaturePool.Allocate(kind);
    // A null from a full pool is passed on as it is. A feature that the map refuses goes back to
    // the pool, so the caller gets either a placed feature or null.
    if (!feature || feature->PutOnMap(CentreOfCell(cell))) return feature;
    feature->Destroy();
    return nullptr;
}

void TerrainFeature::Destroy() {
    if (!Active) return;
    // The kind is still null in a blank feature that no saved game has filled, and Kind()
    // dereferences it.
    if (GameInProgress && kind_) LiftFromMap();
    TerrainFeaturePool.Free(*this);
}

TargetRef TerrainFeature::ToTargetRef() const {
    return MakeTargetRef(TargetKind::TerrainFeature, TerrainFeaturePool.IndexOf(this));
}

EntryResult TerrainFeature::CheckCellEntry(CellNumber cell, CompassDirection) const {
    if (!IsCellOnMap(cell)) return EntryResult::Impossible;
    for (const int16_t offset : OccupiedCells()) {
        MapCell* ground = WorldMap.Find(cell + offset);
        if (!ground || !ground->IsClearToPlace()) return EntryResult::Impossible;
    }
    return EntryResult::Free;
}

bool TerrainFeature::PutOnMap(Coordinate where, Facing facing) {
    return kind_->Theaters.Has(WorldMap.CurrentTheater()) && MapEntity::PutOnMap(where, facing);
}

bool TerrainFeature::LiftFromMap() {
    Ablaze = false;  // so that its fires go with it
    // The mark is cleared before the base class lifts the feature; one that is off the map has no
    // cell to clear.
    if (MapCell* origin = OffMap ? nullptr : WorldMap.Find(Coord.Cell())) {
        origin->Occupancy.Clear(Occupant::Terrain);
    }
    return MapEntity::LiftFromMap();
}

bool TerrainFeature::FlagFootprint(Footprint mode) {
    if (!MapEntity::FlagFootprint(mode)) return false;
    ApplyFootprint(mode);
    return true;
}

void TerrainFeature::Think() {
    // A fire that ends alone does not put the tree out, and there may have been no room for any.
    if (Ablaze && Strength == 0 && !EffectAnim::IsAnyAttachedTo(*this)) Extinguish();

    if (Counter.Step()) {
        FlagFootprint(Footprint::Redraw);
        // Destroy frees this very object, hence the test of Active before the blossom cycle.
        if (Crumbling && IsAtLastStage()) Destroy();
    }
    if (Active && kind_->Blossoms) RunBlossomCycle();
}

// Each call takes one branch, so a tree moves on by at most one state a frame. Blossoming runs the
// pictures from 1 to 22, where rate 0 holds them. A draw of 255 sets them going again up to the
// last one, which releases the pollen and goes back to 30. An even draw then repeats the burst
// from there at once, and an odd one holds the tree at 30 until 255 comes up again.
void TerrainFeature::RunBlossomCycle() {
    if (!Blossoming) {
        Blossoming = RandomInSpan(1, BlossomOdds) == 1;
        if (Blossoming) Counter.Restart(1, BlossomRate());
    } else if (!Ripe) {
        Ripe = Counter.Stage == RipeStage;
        if (Ripe) Counter.SetRate(0);
    } else if (!Bursting) {
        Bursting = ShiftRandom() == UINT8_MAX;
        if (Bursting) Counter.SetRate(BlossomRate());
    } else if (IsAtLastStage()) {
        BlastDamage(MidpointCoord(), PollenDamage, nullptr, WarheadId::Pollen);
        Counter.Stage = BurstAgainStage;
        Bursting = ShiftRandom() % 2 == 0;
        if (!Bursting) Counter.SetRate(0);
    }
}

bool TerrainFeature::IsAtLastStage() const {
    // With 10 pictures this is true from stage 9. Crumbling shows picture Stage + 1, so stage 8
    // shows the last one, and at stage 9 Think destroys the tree before a picture 10 is asked for.
    return Counter.Stage >= ShapeSetFrameCount(kind_->ImageData()) - 1;
}

DamageResult TerrainFeature::ApplyDamage(int& damage, int distance, WarheadId warhead, CombatObject* source) {
    const bool byFire = warhead == WarheadId::Fire;
    if ((Ablaze && !byFire) || warhead == WarheadId::Bullet || kind_->Immune) return DamageResult::None;

    const DamageResult result = MapEntity::ApplyDamage(damage, distance, warhead, source);
    // The base class takes the damage by reference, so it is read again here: a hit reduced to
    // nothing lights no fire. A killing blow can still light one.
    if (damage != 0 && byFire) Ignite();
    if (result != DamageResult::Destroyed) return result;

    ReleaseAllRefs(true);
    if (Ablaze) {
        // Without attached fires, the next Think finds the tree ablaze at strength 0 and calls
        // Extinguish, which starts the crumbling.
        EffectAnim::DetachAllFrom(this);
    } else {
        StartCrumbling();
    }
    return result;
}

bool TerrainFeature::Ignite() {
    if (Crumbling || Ablaze || !kind_->Flammable) return false;

    const auto kindle = [this](EffectId fire, int height, int delay) {
        if (EffectAnim* effect = StartEffect(fire, MidpointCoord().Moved(0, -height), delay)) {
            effect->AttachTo(this);
        }
    };
    kindle(EffectId::BurnL, LowerFireHeight, 0);
    kindle(EffectId::BurnM, UpperFireHeight, UpperFireDelay);
    Ablaze = true;
    return true;
}

void TerrainFeature::Extinguish() {
    if (!Ablaze) return;
    Ablaze = false;
    // A tree with strength left just stops burning and stays.
    if (Crumbling || Strength != 0) return;

    ReleaseAllRefs(true);
    FlagFootprint(Footprint::Redraw);
    StartCrumbling();
    StartEffect(EffectId::SmokeM, MidpointCoord());
}

void TerrainFeature::StartCrumbling() {
    if (Crumbling) return;
    Crumbling = true;
    Counter.Restart(0, CrumbleRate);
}

// A tree's pictures are: sound, charred, and then its crumbling.
int TerrainFeature::Frame() const {
    if (Crumbling) return Counter.Stage + 1;
    if (kind_->Blossoms) return Counter.Stage;
    return Strength < 2 ? 1 : 0;
}

void TerrainFeature::DrawBody(int x, int y) {
    ShapeDrawFlags style = ShapeStyle::Translucent;
    style.Set(ShapeStyle::Remapped, Selected && HiddenDebugMode);
    DrawObjectShape(kind_->ImageData(), Frame(), x, y, style, TheaterTables.Light, TheaterTables.UnitShadow);
}

Bytes TerrainFeature::RadarPixels(CellNumber cell) const {
    const CellNumber origin = Coord.Cell();
    return kind_->RadarPixels(ColumnOf(cell) - ColumnOf(origin), RowOf(cell) - RowOf(origin));
}

void TerrainFeature::Fields(SavedRecord& record) {
    MapEntity::Fields(record);
    Counter.Fields(record);
    record.Kind32(kind_, TerrainKindByIndex);
    record.Bits32({&Ablaze, &Crumbling, &Blossoming, &Ripe, &Bursting});
    record.Require(OffMap || !Coord.IsOffMap());
}
