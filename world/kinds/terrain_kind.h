// The kinds of tree and rock.
#pragma once

#include "world/kinds/cell_list.h"
#include "world/kinds/entity_kind.h"

struct TerrainTraits {
    TheaterSet Theaters;
    Coordinate CentreOffset;  // from the corner of its cell to where it seems to stand
    CellList OccupyList;
    CellList OverlapList;
    bool Blossoms = false;
    bool SpreadsResource = false;
};

class TerrainKind final : public EntityKind, public TerrainTraits {
public:
    TerrainId Index;

    constexpr TerrainKind(TerrainId index, KindName name, Text fullName, const EntityTraits& entity,
                          const TerrainTraits& terrain)
        : EntityKind(name, fullName, entity), TerrainTraits(terrain), Index(index) {
        Thinks = true;
    }

    ClassId ClassIdOf() const override { return ClassId::TerrainKind; }
    Coordinate PlacementCoord(Coordinate coordinate) const override { return coordinate.CellCorner(); }
    CellOffsets OccupiedCells(bool /*placing*/ = false) const override { return OccupyList; }
    CellOffsets CoveredCells() const override { return OverlapList; }

    // 3 × 3 pixels, row by row, of one cell of the picture; empty outside it.
    Bytes RadarPixels(int column, int row) const;
};

extern const EnumArray<TerrainId, TerrainKind> TerrainKinds;

// Null for a number that names no kind.
inline const TerrainKind* TerrainKindByIndex(TerrainId index) {
    return RowAt(TerrainKinds, index);
}

inline TerrainId TerrainKindFromName(std::string_view name) {
    return RowNamed(TerrainKinds, name);
}
