// The kinds of overlay: what lies in a cell above the ground and below the objects.
#pragma once

#include "world/kinds/entity_kind.h"

struct OverlayTraits {
    LandClass Land = LandClass::Open;  // Open leaves the land to the ground beneath
    int DamageLevels = 0;              // the stages that a wall goes through before it is gone
    int DamagePoints = 0;              // a hit of this much always costs a wall a stage

    bool Wall = false;
    bool High = false;  // stops shots that do not fly over walls
    bool Wooden = false;
    bool Resource = false;
    bool Crate = false;
    bool TheaterImage = false;
    bool OnRadar = false;
};

class OverlayKind final : public EntityKind, public OverlayTraits {
public:
    OverlayId Index;

    constexpr OverlayKind(OverlayId index, KindName name, Text fullName, const EntityTraits& entity,
                          const OverlayTraits& overlay)
        : EntityKind(name, fullName, entity), OverlayTraits(overlay), Index(index) {}

    ClassId ClassIdOf() const override { return ClassId::OverlayKind; }
    Coordinate PlacementCoord(Coordinate coordinate) const override { return coordinate.CellCorner(); }

    // 3 × 3 pixels, row by row; empty when there is no such frame.
    Bytes RadarPixels(int frame) const;

    // Needs the live display.
    void DrawInCell(int frame, int x, int y) const;
};

extern const EnumArray<OverlayId, OverlayKind> OverlayKinds;

// Null for a number that names no kind.
inline const OverlayKind* OverlayKindByIndex(OverlayId index) {
    return RowAt(OverlayKinds, index);
}

inline OverlayId OverlayKindFromName(std::string_view name) {
    return RowNamed(OverlayKinds, name);
}
