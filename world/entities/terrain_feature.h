// Trees and rocks. Trees can burn and crumble, and some seed Xeronite around them.
#pragma once

#include <string_view>

#include "world/entities/map_entity.h"
#include "world/kinds/terrain_kind.h"
#include "world/motion.h"
#include "world/pool.h"

class TerrainFeature final : public MapEntity {
public:
    static constexpr ClassId Class = ClassId::TerrainFeature;

    // A blossoming tree waits, ripe, at the first of these frames, and bursts again from the second on.
    static constexpr int RipeStage = 22;
    static constexpr int BurstAgainStage = 30;

    TerrainFeature() = default;  // blank, for a saved game to fill
    explicit TerrainFeature(TerrainId kind);

    void Destroy() override;
    void Think() override;
    ClassId ClassIdOf() const override { return Class; }
    const TerrainKind& Kind() const override { return *kind_; }
    TargetRef ToTargetRef() const override;

    Coordinate MidpointCoord() const override { return Coord + kind_->CentreOffset; }
    Coordinate DrawOriginCoord() const override { return Coord; }
    uint32_t LayerSortKey() const override { return MidpointCoord().Bits; }

    EntryResult CheckCellEntry(CellNumber cell,
                               CompassDirection step = CompassDirection::None) const override;
    bool PutOnMap(Coordinate where, Facing facing = FacingNorth) override;
    bool LiftFromMap() override;
    bool FlagFootprint(Footprint mode) override;

    DamageResult ApplyDamage(int& damage, int distance, WarheadId warhead, CombatObject* source) override;
    bool Ignite() override;
    void Extinguish() override;

    void DrawBody(int x, int y) override;

    // 3 × 3 pixels, row by row; empty for a cell outside its picture.
    Bytes RadarPixels(CellNumber cell) const;

    void Fields(SavedRecord& record) override;

    StageCounter Counter;
    bool Ablaze = false;  // unlike Burning, this lasts only until it is extinguished
    bool Crumbling = false;
    bool Blossoming = false;
    bool Ripe = false;
    bool Bursting = false;

private:
    void RunBlossomCycle();
    void StartCrumbling();
    bool IsAtLastStage() const;
    int Frame() const;

    const TerrainKind* kind_ = nullptr;
};

extern IndexedObjectPool<TerrainFeature> TerrainFeaturePool;

// Null when the pool is full or the cell is refused.
TerrainFeature* PlantTerrain(TerrainId kind, CellNumber cell);

void ReadTerrainSection(std::string_view scenario);
