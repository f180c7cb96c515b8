// The sections of a scenario that lay its ground and plant its trees. A line that can't be used is skipped.
#include "core/comma_list.h"
#include "core/profile.h"
#include "simulation/teams/trigger.h"
#include "world/entities/ground_pieces.h"
#include "world/entities/terrain_feature.h"
#include "world/map/cell_map.h"

namespace {

constexpr size_t LongestValue = 126;

// The last row's first cell is let in, though the rest of that row is not.
constexpr CellNumber FirstOverlayCell = CellAt(0, 1);
constexpr CellNumber LastOverlayCell = CellAt(0, MapSide - 1);

CommaList ItemsOf(std::string_view section, std::string_view key, std::string_view scenario) {
    return CommaList(ProfileGetString(section, key, "", scenario, LongestValue));
}

// For the sections whose keys are cell numbers.
template <class Read> void ForEachCellLine(std::string_view section, std::string_view scenario, Read read) {
    for (const std::string& key : ProfileKeys(section, scenario)) {
        const int cell = LeadingNumber(key);
        if (IsCellOnMap(cell)) read(static_cast<CellNumber>(cell), ItemsOf(section, key, scenario));
    }
}

}  // namespace

// cell = name
void ReadTemplateSection(std::string_view scenario) {
    ForEachCellLine("TEMPLATE", scenario, [](CellNumber cell, const CommaList& items) {
        StampTemplate(TileSetKindFromName(items[0]), cell);
    });
}

// cell = name
void ReadOverlaySection(std::string_view scenario) {
    ForEachCellLine("OVERLAY", scenario, [](CellNumber cell, const CommaList& items) {
        const OverlayKind* kind = OverlayKindByIndex(OverlayKindFromName(items[0]));
        if (!kind || (kind->Crate && IsMultiplayer())) return;
        if (cell >= FirstOverlayCell && cell <= LastOverlayCell) StampOverlay(kind->Index, cell);
    });
}

// anything = name, cell, data
void ReadSmudgeSection(std::string_view scenario) {
    constexpr std::string_view section = "SMUDGE";
    for (const std::string& key : ProfileKeys(section, scenario)) {
        const CommaList items = ItemsOf(section, key, scenario);
        const SmudgeId kind = SmudgeKindFromName(items[0]);
        MapCell* cell = WorldMap.Find(items.NumberAt(1).value_or(NoCell));
        if (kind == SmudgeId::None || !cell) continue;

        StampSmudge(kind, cell->MidpointCoord());
        const int data = items.NumberAt(2).value_or(0);
        if (cell->Smudge == kind && data != 0) cell->SmudgeData = static_cast<uint8_t>(data);
    }
}

// cell = name, trigger
void ReadTerrainSection(std::string_view scenario) {
    ForEachCellLine("TERRAIN", scenario, [](CellNumber cell, const CommaList& items) {
        TerrainFeature* feature = PlantTerrain(TerrainKindFromName(items[0]), cell);
        Trigger* trigger = items.Count() > 1 ? TriggerFromName(items[1]) : nullptr;
        if (feature && trigger) trigger->AttachTo(*feature);
    });
}
