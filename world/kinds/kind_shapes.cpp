// All that the kinds know of pictures is here, so that the tables link without archives and graphics.
#include "world/kinds/kind_shapes.h"

#include "core/archive.h"
#include "core/retry_file.h"
#include "graphics/icon_set.h"
#include "graphics/shape_set.h"
#include "world/kinds/aircraft_kind.h"
#include "world/kinds/effect_anim_kind.h"
#include "world/kinds/infantry_kind.h"
#include "world/kinds/overlay_kind.h"
#include "world/kinds/projectile_kind.h"
#include "world/kinds/radar_icon.h"
#include "world/kinds/smudge_kind.h"
#include "world/kinds/structure_kind.h"
#include "world/kinds/terrain_kind.h"
#include "world/kinds/theater.h"
#include "world/kinds/tile_set_kind.h"
#include "world/kinds/vehicle_kind.h"
#include "world/options.h"

// Empty until LoadVehicleKindShapes has run; the rotors and the roof below wait for the aircraft
// and structure loaders in the same way.
Bytes WakeShapes;
Bytes LeftRotorShapes;
Bytes RightRotorShapes;
Bytes FactoryRoofShapes;

namespace {

// One state of one kind. A kind has rows only for the states that it animates, and BuildUp has
// none, since its length comes from the picture.
struct StructureAnimRow {
    StructureId Type;
    StructureAnim State;
    AnimControl Control;
};

// clang-format off
constexpr StructureAnimRow StructureAnimTable[] = {
    {StructureId::Afld, StructureAnim::Idle, {.FrameCount = 16, .Rate = 3}},
    {StructureId::Eye, StructureAnim::Idle, {.FrameCount = 16, .Rate = 4}},
    {StructureId::Fact, StructureAnim::Idle, {.FrameCount = 4, .Rate = 3}},
    {StructureId::Fact, StructureAnim::Active, {.FirstFrame = 4, .FrameCount = 20, .Rate = 3}},
    {StructureId::Fix, StructureAnim::Idle, {.FrameCount = 1, .Rate = 0}},
    {StructureId::Fix, StructureAnim::Active, {.FrameCount = 7, .Rate = 2}},
    {StructureId::Hosp, StructureAnim::Idle, {.FrameCount = 4, .Rate = 3}},
    {StructureId::Hpad, StructureAnim::Idle, {.FrameCount = 0, .Rate = 0}},
    {StructureId::Hpad, StructureAnim::Active, {.FrameCount = 7, .Rate = 4}},
    {StructureId::Hq, StructureAnim::Idle, {.FrameCount = 16, .Rate = 4}},
    {StructureId::Lasr, StructureAnim::Active, {.FrameCount = 4, .Rate = 15}},
    {StructureId::Nuk2, StructureAnim::Idle, {.FrameCount = 4, .Rate = 15}},
    {StructureId::Nuke, StructureAnim::Idle, {.FrameCount = 4, .Rate = 15}},
    {StructureId::Proc, StructureAnim::Idle, {.FrameCount = 6, .Rate = 4}},
    {StructureId::Proc, StructureAnim::Active, {.FirstFrame = 12, .FrameCount = 7, .Rate = 4}},
    {StructureId::Proc, StructureAnim::Docking, {.FirstFrame = 6, .FrameCount = 6, .Rate = 4}},
    {StructureId::Proc, StructureAnim::Unloading, {.FirstFrame = 19, .FrameCount = 5, .Rate = 4}},
    {StructureId::Proc, StructureAnim::Leaving, {.FirstFrame = 24, .FrameCount = 6, .Rate = 4}},
    {StructureId::Pyle, StructureAnim::Idle, {.FrameCount = 10, .Rate = 3}},
    {StructureId::Pyle, StructureAnim::Active, {.FrameCount = 10, .Rate = 3}},
    {StructureId::Tmpl, StructureAnim::Idle, {.FrameCount = 1, .Rate = 0}},
    {StructureId::Tmpl, StructureAnim::Active, {.FrameCount = 5, .Rate = 1}},
    {StructureId::V19, StructureAnim::Idle, {.FrameCount = 14, .Rate = 4}},
    {StructureId::V20, StructureAnim::Idle, {.FrameCount = 3, .Rate = 3}},
    {StructureId::V21, StructureAnim::Idle, {.FrameCount = 3, .Rate = 3}},
    {StructureId::V22, StructureAnim::Idle, {.FrameCount = 3, .Rate = 3}},
    {StructureId::V23, StructureAnim::Idle, {.FrameCount = 3, .Rate = 3}},
    {StructureId::Weap, StructureAnim::Idle, {.FrameCount = 1, .Rate = 0}},
    {StructureId::Weap, StructureAnim::Active, {.FrameCount = 1, .Rate = 0}},
};
// clang-format on

// Game frames that a build-up takes, however many pictures it has.
constexpr int BuildUpDuration = 75;

// The pictures that do not lie in an archive's cache.
EnumArray<EffectId, ByteBuffer> LooseEffectImages;
EnumArray<ProjectileId, ByteBuffer> LooseProjectileImages;
// The kinds only refer to their radar pictures; these buffers own them, and each load of a theater
// replaces them.
EnumArray<OverlayId, ByteBuffer> OverlayRadarImages;
EnumArray<TerrainId, ByteBuffer> TerrainRadarImages;

// The suffix goes before the extension: "E1" with "ICON" asks for E1ICON.SHP.
Bytes Shapes(std::string_view name, std::string_view suffix = "") {
    return CachedFileData(std::string(name).append(suffix).append(".SHP"));
}

Bytes TheaterShapes(std::string_view name, Theater theater) {
    return CachedFileData(TheaterFileName(name, theater));
}

// A loose file goes before the archives. The returned bytes lie in the storage, which must outlive
// the kind's use of them and is overwritten by the next load.
Bytes LooseOrCachedShapes(KindName name, ByteBuffer& storage) {
    RetryFile file(name + ".SHP");
    if (!file.Exists()) return Shapes(name);
    storage = file.ReadAll();
    return storage;
}

// Needs the kind's Image to be set already. A frame of 24 by 20 gives 24, and one of 5 by 6 gives
// the least size, 8.
int MaxSizeOf(const VehicleKind& kind) {
    if (kind.Index == VehicleId::Msam || kind.Index == VehicleId::Mlrs) return 26;
    return std::max({ShapeSetFrameWidth(kind.Image), ShapeSetFrameHeight(kind.Image), 8});
}

void LoadBuildUp(const StructureKind& kind) {
    kind.BuildUpShape = Shapes(kind.Name, "MAKE");
    if (kind.BuildUpShape.empty()) return;

    // At rate 0 a long build-up would never play.
    const int count = ShapeSetFrameCount(kind.BuildUpShape);
    // Game frames to a picture, rounded down: 20 pictures get 3 each and take 60 frames, while 100
    // pictures would get 0 and are raised to 1. A count of 0 is caught before the division.
    const int rate = count == 0 ? 1 : std::max(BuildUpDuration / count, 1);
    kind.SetAnimControl(StructureAnim::BuildUp, {.FrameCount = count, .Rate = rate});
}

}  // namespace

// Reads the table alone, so it can be called before any picture is loaded. Proc gives 30, from
// Leaving at 24 + 6; a kind without rows gives 1.
int AnimatedFrameCount(StructureId type) {
    int count = 1;
    for (const StructureAnimRow& row : StructureAnimTable) {
        if (row.Type == type) count = std::max(count, row.Control.FirstFrame + row.Control.FrameCount);
    }
    return count;
}

void LoadVehicleKindShapes() {
    for (const VehicleKind& kind : VehicleKinds) {
        if (kind.Buildable) kind.BuildIconData = Shapes(kind.Name, "ICON");
        // Outside the creature mode the creatures' pictures are emptied, so that none stays from
        // an earlier load.
        kind.Image = kind.Creature && !IsCreatureMode() ? Bytes() : Shapes(kind.Name);
        kind.MaxSize = MaxSizeOf(kind);
    }
    WakeShapes = Shapes("WAKE");
}

void LoadAircraftKindShapes() {
    for (const AircraftKind& kind : AircraftKinds) {
        kind.BuildIconData = Shapes(kind.Name, "ICON");
        kind.Image = Shapes(kind.Name);
    }
    LeftRotorShapes = Shapes("LROTOR");
    RightRotorShapes = Shapes("RROTOR");
}

void LoadInfantryKindShapes() {
    for (const InfantryKind& kind : InfantryKinds) {
        // Four letters of the name and four of the suffix: VANDREK's icon is sought as
        // VANDICON.SHP, though its picture keeps the whole name.
        kind.BuildIconData = Shapes(kind.Name.View().substr(0, 4), "ICON");
        kind.Image = Shapes(kind.Name);
    }
}

void LoadStructureKindShapes() {
    for (const StructureKind& kind : StructureKinds) {
        if (kind.Buildable) kind.BuildIconData = Shapes(kind.Name, "ICON");
        LoadBuildUp(kind);
        // This also sets kinds whose picture depends on the theater;
        // LoadStructureKindTheaterShapes replaces it later.
        kind.Image = Shapes(kind.Name);
    }
    FactoryRoofShapes = Shapes("WEAP2");
    for (const StructureAnimRow& row : StructureAnimTable) {
        StructureKinds[row.Type].SetAnimControl(row.State, row.Control);
    }
}

void LoadEffectAnimShapes() {
    for (const EffectAnimKind& kind : EffectAnimKinds) {
        kind.Image = LooseOrCachedShapes(kind.Name, LooseEffectImages[kind.Index]);
    }
}

void LoadProjectileKindShapes() {
    for (const ProjectileKind& kind : ProjectileKinds) {
        // An invisible projectile's Image is left untouched.
        if (!kind.Invisible) kind.Image = LooseOrCachedShapes(kind.Name, LooseProjectileImages[kind.Index]);
    }
}

// Must run before LoadTheaterKindShapes, for the structures' plain pictures would otherwise
// overwrite those of the theater.
void LoadKindShapes() {
    LoadVehicleKindShapes();
    LoadAircraftKindShapes();
    LoadInfantryKindShapes();
    LoadStructureKindShapes();
    LoadEffectAnimShapes();
    LoadProjectileKindShapes();
}

void LoadTileSetKindShapes(Theater theater) {
    for (const TileSetKind& kind : TileSetKinds) {
        // A set foreign to this theater is given no bytes, which also clears the tiles left by the
        // theater before.
        kind.SetIconSet(kind.Theaters.Has(theater) ? TheaterShapes(kind.Name, theater) : Bytes());
    }
}

void LoadOverlayKindShapes(Theater theater) {
    for (const OverlayKind& kind : OverlayKinds) {
        kind.Image = kind.TheaterImage ? TheaterShapes(kind.Name, theater) : Shapes(kind.Name);
        // Built from the Image set just above. The buffer is stored first, and the kind then
        // refers to the stored one, not to a passing result.
        kind.RadarImage = OverlayRadarImages[kind.Index] = BuildRadarIcon(kind.Image, 0, -1);
    }
}

void LoadSmudgeKindShapes(Theater theater) {
    for (const SmudgeKind& kind : SmudgeKinds) kind.Image = TheaterShapes(kind.Name, theater);
}

void LoadTerrainKindShapes(Theater theater) {
    for (const TerrainKind& kind : TerrainKinds) {
        // Terrain foreign to the theater loses its old picture, and its radar picture is rebuilt
        // from the empty one.
        kind.Image = kind.Theaters.Has(theater) ? TheaterShapes(kind.Name, theater) : Bytes();
        kind.RadarImage = TerrainRadarImages[kind.Index] = BuildRadarIcon(kind.Image, 0, 1);
    }
}

void LoadStructureKindTheaterShapes(Theater theater) {
    for (const StructureKind& kind : StructureKinds) {
        // The other kinds keep the picture that LoadStructureKindShapes gave them.
        if (kind.TheaterImage) kind.Image = TheaterShapes(kind.Name, theater);
    }
}

void LoadTheaterKindShapes(Theater theater) {
    LoadTerrainKindShapes(theater);
    LoadTileSetKindShapes(theater);
    LoadOverlayKindShapes(theater);
    LoadStructureKindTheaterShapes(theater);
    LoadSmudgeKindShapes(theater);
}

// Image comes first because HasTileAt reads it. The old cells are dropped before the new ones are
// added, so a set can be loaded again for another theater.
void TileSetKind::SetIconSet(Bytes iconSet) const {
    Image = iconSet;
    tiledCells_ = {};
    for (int icon = 0; icon < IconCount(); ++icon) {
        if (HasTileAt(icon)) tiledCells_.Add(CellOffsetOf(icon));
    }
}

bool TileSetKind::HasTileAt(int icon) const {
    const Bytes map = IconSetMap(Image);
    // The bounds are tested before the map is read, and the map's own length counts too, so a map
    // shorter than the icon count gives no tile for the rest.
    return icon >= 0 && icon < IconCount() && icon < std::ssize(map) && map[icon] != NoIconTile;
}

Bytes OverlayKind::RadarPixels(int frame) const {
    return RadarIconCell(RadarImage, frame, 0, 0);
}

// Here the column and row choose a cell of the first frame, while an overlay chooses the frame and
// takes its first cell.
Bytes TerrainKind::RadarPixels(int column, int row) const {
    return RadarIconCell(RadarImage, 0, column, row);
}

// With AllFrames the count comes from the picture, so it is right only after LoadEffectAnimShapes.
int EffectAnimKind::FrameCount() const {
    return ListedFrameCount == AllFrames ? ShapeSetFrameCount(Image) : ListedFrameCount;
}

// AllFrames may stand in both lists: with a picture of 14 frames the count and the loop's end are
// then both 14.
int EffectAnimKind::LoopEnd() const {
    return ListedLoopEnd == AllFrames ? FrameCount() : ListedLoopEnd;
}
