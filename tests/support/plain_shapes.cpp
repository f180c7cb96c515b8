/*
 * Builds one archive, on first use, with a blank picture set for each entry of the kind tables.
 * FramesOf settles how many frames an object gets, AddObjects stores the files that are the same
 * in all theaters, and AddTheater stores those whose names depend on the theater. Both hand their
 * names and counts to ArchiveBuilder, which encodes the sets and collects them.
 */
#include "tests/support/plain_shapes.h"

#include <algorithm>
#include <map>
#include <string>

#include "tools/formats/archive_writer.h"
#include "tools/formats/icon_set_writer.h"
#include "tools/formats/shape_set_writer.h"
#include "world/kinds/aircraft_kind.h"
#include "world/kinds/effect_anim_kind.h"
#include "world/kinds/infantry_kind.h"
#include "world/kinds/overlay_kind.h"
#include "world/kinds/projectile_kind.h"
#include "world/kinds/smudge_kind.h"
#include "world/kinds/structure_kind.h"
#include "world/kinds/terrain_kind.h"
#include "world/kinds/theater.h"
#include "world/kinds/tile_set_kind.h"
#include "world/kinds/vehicle_kind.h"
#include "world/map/theater_data.h"

namespace {

constexpr int StructureFrames = 64;
constexpr int FactoryRoofFrames = 20;
constexpr int ResourceFrames = 12;
constexpr int WallFrames = 64;
constexpr int SmudgeFrames = 8;
constexpr int ClearIcons = 16;

int FramesOf(const VehicleKind& kind) {
    switch (kind.Index) {
        case VehicleId::Harv: return 68;
        case VehicleId::Mlrs: return 128;
        case VehicleId::Apc: return 38;
        case VehicleId::Boat: return 192;
        case VehicleId::Tric: return 196;
        case VehicleId::Steg: return 198;
        case VehicleId::Trex:
        case VehicleId::Rapt: return 184;
        // A vehicle not listed above gets one frame per facing, and a turret doubles that.
        default: return kind.HasTurret ? 2 * FacingFrameCount : FacingFrameCount;
    }
}

int FramesOf(const InfantryKind& kind) {
    switch (kind.Index) {
        case InfantryId::E1: return 532;
        case InfantryId::E2:
        case InfantryId::E4:
        case InfantryId::E5: return 660;
        case InfantryId::E3: return 548;
        case InfantryId::E6: return 248;
        case InfantryId::Zevo: return 468;
        default: return 375;
    }
}

// Enough for every kind that shares the picture.
int FramesOf(const EffectAnimKind& effect) {
    constexpr int Tail = 5;
    int frames = PlainEffectFrames;
    for (const EffectAnimKind& kind : EffectAnimKinds) {
        // Only the first set added under a name is kept, so whichever kind comes first must
        // already bring enough frames for the others that use the same name.
        if (kind.Name.View() != effect.Name.View()) continue;
        // The middle frame and both loop bounds need Tail frames counted from them. With
        // FirstFrame 0, 14 listed frames, MiddleFrame 10 and both loop bounds 0, the candidates
        // are 14, 15, 5 and 5, so 15 wins over the floor of 12.
        frames = std::max({frames, kind.FirstFrame + kind.ListedFrameCount, kind.MiddleFrame + Tail,
                           kind.LoopStart + Tail, kind.ListedLoopEnd + Tail});
    }
    return frames;
}

class ArchiveBuilder {
public:
    // The first picture of a name stands.
    void AddShapes(const std::string& name, int frames, int side = 2) {
        // Sets are cached by frame count and side, as nothing else in them varies. Many kinds
        // share a pair, and encoding runs once for each pair.
        ByteBuffer& set = shapeSets_[{frames, side}];
        if (set.empty()) {
            // Each frame takes side * side bytes, one per pixel, so the default side of 2 costs 4
            // bytes a frame.
            set = formats::WriteShapeSet({.Width = side,
                                          .Height = side,
                                          .Frames = std::vector(frames, ByteBuffer(side * side, 1)),
                                          .Kinds = std::vector(frames, ShapeFrameKind::Key)});
        }
        (void)archive_.Add(name, set);
    }

    void AddIcons(const std::string& name, int icons) {
        // The icon count alone is enough as a key, because icons have a fixed size of CellPixels
        // by CellPixels.
        ByteBuffer& set = iconSets_[icons];
        if (set.empty()) {
            set =
                formats::WriteIconSet({.Icons = std::vector(icons, ByteBuffer(CellPixels * CellPixels, 1))});
        }
        (void)archive_.Add(name, set);
    }

    // One zero byte lets the name be found in the archive, with no usable table behind it.
    void AddBlank(const std::string& name) { (void)archive_.Add(name, ByteBuffer(1)); }

    ByteBuffer Build() const { return archive_.Build(); }

private:
    formats::ArchiveWriter archive_;
    std::map<std::pair<int, int>, ByteBuffer> shapeSets_;
    std::map<int, ByteBuffer> iconSets_;
};

void AddObjects(ArchiveBuilder& builder) {
    // Vehicles alone are given a cell-sized picture. The other shapes keep the tiny default, so a
    // test can rely on their frame counts but not on their dimensions.
    for (const auto& kind : VehicleKinds) builder.AddShapes(kind.Name + ".SHP", FramesOf(kind), CellPixels);
    for (const auto& kind : InfantryKinds) builder.AddShapes(kind.Name + ".SHP", FramesOf(kind));
    for (const auto& kind : AircraftKinds) builder.AddShapes(kind.Name + ".SHP", FacingFrameCount);
    for (const auto& kind : EffectAnimKinds) builder.AddShapes(kind.Name + ".SHP", FramesOf(kind));
    for (const auto& kind : ProjectileKinds) builder.AddShapes(kind.Name + ".SHP", FacingFrameCount);
    for (const auto& kind : OverlayKinds) builder.AddShapes(kind.Name + ".SHP", WallFrames);
    for (const auto& kind : StructureKinds) {
        builder.AddShapes(kind.Name + ".SHP", StructureFrames);
        // This comparison depends on the order of StructureId: V01 and whatever follows it get no
        // build-up picture.
        if (kind.Type < StructureId::V01) builder.AddShapes(kind.Name + "MAKE.SHP", PlainBuildUpFrames);
    }
    builder.AddShapes("WEAP2.SHP", FactoryRoofFrames);
}

void AddTheater(ArchiveBuilder& builder, Theater theater) {
    const auto fileOf = [theater](const EntityKind& kind) { return TheaterFileName(kind.Name, theater); };
    for (const auto& kind : TileSetKinds) {
        // Clear1 gets ClearIcons icons, whatever its own IconCount says.
        builder.AddIcons(fileOf(kind), kind.Index == TileSetId::Clear1 ? ClearIcons : kind.IconCount());
    }
    for (const char* table : {"GREEN", "YELLOW", "RED", "MOUSE", "TRANS", "WHITE", "SHADOW", "UNITS", "SHADE",
                              "LIGHT", "CLOCK"}) {
        builder.AddBlank(RemapFileName(table, theater));
    }
    for (const auto& kind : TerrainKinds) builder.AddShapes(fileOf(kind), PlainTreeFrames);
    for (const auto& kind : SmudgeKinds) builder.AddShapes(fileOf(kind), SmudgeFrames);
    for (const auto& kind : OverlayKinds) {
        // AddObjects has already stored a .SHP with WallFrames frames for each overlay. This adds
        // a picture with ResourceFrames frames under the theater's file name.
        if (kind.TheaterImage) builder.AddShapes(fileOf(kind), ResourceFrames);
    }
    for (const auto& kind : StructureKinds) {
        if (kind.TheaterImage) builder.AddShapes(fileOf(kind), StructureFrames);
    }
}

}  // namespace

Bytes PlainShapesArchive() {
    // Being static, the archive is built by the first call and kept until the process ends, so
    // later calls cost no encoding.
    static const ByteBuffer archive = [] {
        ArchiveBuilder builder;
        AddObjects(builder);
        for (const Theater theater : AllOf<Theater>) AddTheater(builder, theater);
        return builder.Build();
    }();
    return archive;
}
