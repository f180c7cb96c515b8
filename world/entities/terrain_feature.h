// Trees and rocks. Trees can burn and crumble, and some seed Xeronite around them.
#pragma once

#include <string_view>

#include "world/entities/map_entity.h"
#include "world/kinds/terrain_kind.h"
#include "world/pool.h"

class TerrainFeature final : public MapEntity {
public:
    static constexpr ClassId Class = ClassId::TerrainFeature;

    TerrainFeature() = default;  // blank, for a saved game to fill
    explicit TerrainFeature(TerrainId kind);

    void Destroy() override;
    void Think() override;
    ClassId ClassIdOf() const override { return Class; }
    const TerrainKind& Kind() const override { return *kind_; }
    TargetRef ToTargetRef() const override;
    void DrawBody(int x, int y) override;
    void Fields(SavedRecord& record) override;

private:
    const TerrainKind* kind_ = nullptr;
};

extern IndexedObjectPool<TerrainFeature> TerrainFeaturePool;

void ReadTerrainSection(std::string_view scenario);
