// A scenario in the making: its ground, which cells are spoken for, and the lines of its file.
#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "tools/datagen/build.h"
#include "tools/datagen/land/ground_plan.h"
#include "world/kinds/structure_kind.h"
#include "world/kinds/terrain_kind.h"
#include "world/map/cell_map.h"

namespace datagen {

using CellSet = std::bitset<MapCellCount>;

std::string NameOf(HouseId house);

// What a placed object does at first, and the trigger that watches it.
struct Posting {
    std::string_view Mission = "Guard";
    Facing Heading = FacingNorth;
    std::string_view Trigger = "None";
};

class Draft {
public:
    // The window lies in the middle of the map.
    Draft(std::string_view name, Theater theater, int width, int height);

    bool InWindow(int column, int row) const;

    // By the window's own columns and rows.
    CellNumber WindowCell(int column, int row) const { return CellAt(Left + column, Top + row); }

    // In the window, fit to drive on, and without an object or Xeronite.
    bool IsFree(int column, int row) const;

    // Sections are written in the order of their first lines.
    void Set(std::string_view section, std::string_view key, std::string_view value);
    void Set(std::string_view section, std::string_view key, int value);
    void SetWaypoint(int number, CellNumber cell);

    // These take the cell as given.
    void PutStructure(HouseId house, const StructureKind& kind, CellNumber corner,
                      const Posting& posting = {});
    void PutUnit(HouseId house, const CombatKind& kind, CellNumber cell, const Posting& posting = {});
    void PutTerrain(const TerrainKind& kind, CellNumber corner);
    void PutXeronite(CellNumber cell);

    // Nothing else is put next to this cell.
    void KeepRoomAround(CellNumber cell);

    // The computer rebuilds these, in this order.
    void AddToBasePlan(const StructureKind& kind, CellNumber corner);

    void AddFilesTo(Build& build) const;

    const std::string Name;
    const Theater Scenery;
    const int Left, Top, Width, Height;
    GroundPlan Plan{};
    CellSet Cleared;  // bases, fields and roads: all joined, and kept free of scenery

private:
    struct Section {
        std::string Name;
        std::string Lines;
        int Count = 0;
    };

    Section& SectionNamed(std::string_view name);
    void Append(std::string_view section, std::string_view value);

    std::vector<Section> sections_;
    CellSet taken_;
};

// With its foundation.
inline int RowsOf(const StructureKind& kind) {
    return kind.HeightInCells() + (kind.HasBib ? 1 : 0);
}

}  // namespace datagen
