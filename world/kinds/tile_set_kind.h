// The templates of the ground: rectangles of tiles, whose positions (icons) are numbered row by row.
#pragma once

#include "world/kinds/cell_list.h"
#include "world/kinds/entity_kind.h"

inline constexpr size_t MaxTileSetIcons = 48;

class IconPositions {
public:
    constexpr IconPositions() = default;
    constexpr IconPositions(std::initializer_list<int> icons) {
        for (const int icon : icons) bits_ |= uint64_t{1} << icon;
    }

    constexpr bool Has(int icon) const {
        return static_cast<size_t>(icon) < MaxTileSetIcons && (bits_ >> icon & 1) != 0;
    }

private:
    uint64_t bits_ = 0;
};

struct TileSetTraits {
    uint8_t Width = 1;  // cells
    uint8_t Height = 1;
    LandClass Land = LandClass::Open;
    LandClass AlternativeLand = LandClass::Open;
    IconPositions AlternativeIcons;
};

class TileSetKind final : public EntityKind, public TileSetTraits {
public:
    TileSetId Index;
    TheaterSet Theaters;

    constexpr TileSetKind(TileSetId index, KindName name, Text fullName, TheaterSet theaters,
                          const TileSetTraits& tileSet)
        : EntityKind(name, fullName, {.Immune = true}),
          TileSetTraits(tileSet),
          Index(index),
          Theaters(theaters) {}

    ClassId ClassIdOf() const override { return ClassId::TileSetKind; }
    Coordinate PlacementCoord(Coordinate coordinate) const override { return coordinate.CellCorner(); }

    // The cells that have a tile in this theater; an outline need not fill its rectangle.
    CellOffsets OccupiedCells(bool /*placing*/ = false) const override { return tiledCells_; }
    bool HasTileAt(int icon) const;

    int IconCount() const { return Width * Height; }
    int16_t CellOffsetOf(int icon) const { return CellAt(icon % Width, icon / Width); }
    LandClass LandAt(int icon) const { return AlternativeIcons.Has(icon) ? AlternativeLand : Land; }

    // Takes an icon set as the Image, and the outline from its icon map.
    void SetIconSet(Bytes iconSet) const;

private:
    mutable CellListOf<MaxTileSetIcons> tiledCells_;
};

extern const EnumArray<TileSetId, TileSetKind> TileSetKinds;

// Null for a number that names no kind.
inline const TileSetKind* TileSetKindByIndex(TileSetId index) {
    return RowAt(TileSetKinds, index);
}

inline TileSetId TileSetKindFromName(std::string_view name) {
    return RowNamed(TileSetKinds, name);
}
