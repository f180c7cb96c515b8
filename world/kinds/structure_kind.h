// The kinds of building, and the walls, which are bought like buildings but become overlays.
#pragma once

#include <optional>

#include "world/kinds/cell_list.h"
#include "world/kinds/combat_kind.h"

// Width by height, in cells.
enum class StructureSize : uint8_t { S1x1, S2x1, S1x2, S2x2, S2x3, S3x2, S3x3, S4x2, S5x5, Count };

// The last three are the refinery's, as it serves a harvester.
enum class StructureAnim : int8_t { None = -1, BuildUp, Idle, Active, Docking, Unloading, Leaving, Count };

struct AnimControl {
    int FirstFrame = 0;
    int FrameCount = 1;
    int Rate = 0;  // game frames to a picture

    bool operator==(const AnimControl&) const = default;
};

// The foundation under a building: two rows of cells, from the building's bottom row down.
struct BibPlacement {
    SmudgeId Smudge;
    int16_t CellOffset;
};

struct StructureTraits {
    StructureSize SizeClass = StructureSize::S1x1;
    CellList OccupyList;
    CellList OverlapList;
    Facing StartFacing = FacingNorth;

    int PowerOutput = 0;
    int PowerDrain = 0;
    int Storage = 0;  // credits' worth of Xeronite

    ClassId FactoryClass = ClassId::None;  // of the kinds that it produces
    Coordinate ExitOffset;                 // where a product appears
    CellList ExitCells;                    // where it may step out, the best first

    bool CanBePrimary = false;
    bool Capturable = false;
    bool HasBib = false;
    bool Wall = false;
    bool TheaterImage = false;
    bool SpeedScaledAnim = false;
};

class StructureKind final : public CombatKind, public StructureTraits {
public:
    StructureId Type;
    mutable EnumArray<StructureAnim, AnimControl> AnimControls;
    mutable Bytes BuildUpShape;

    constexpr StructureKind(StructureId type, KindName name, Text fullName, const EntityTraits& entity,
                            const CombatTraits& combat, const StructureTraits& structure)
        : CombatKind(name, fullName, entity, combat),
          StructureTraits(structure),
          Type(type),
          AnimControls{{{{}, {}, {}, {.FrameCount = 0}, {}, {}}}},
          withBib_(OnBib(BibOffset())),
          withRaisedBib_(OnBib(BibOffset() - MapSide)) {
        Targetable = true;
    }

    ClassId ClassIdOf() const override { return ClassId::StructureKind; }
    Coordinate PlacementCoord(Coordinate coordinate) const override { return coordinate.CellCorner(); }
    Text GetFullNameTextId() const override;
    int MaxPips() const override;
    SelectBox SelectBoxSize() const override;
    int Cost() const override;
    int RawCost() const override;
    int RepairStepCost() const override;
    int RepairStepStrength() const override { return 5; }
    CellOffsets OccupiedCells(bool placing = false) const override;
    CellOffsets CoveredCells() const override { return OverlapList; }

    constexpr int WidthInCells() const { return Widths[SizeClass]; }
    constexpr int HeightInCells() const { return Heights[SizeClass]; }

    // Nothing for a kind without a foundation, and while foundations are switched off.
    std::optional<BibPlacement> BibSmudge() const;

    void SetAnimControl(StructureAnim state, AnimControl control) const { AnimControls[state] = control; }

    // Whether the building and its foundation fit there. Needs the live map.
    bool CanPlaceAt(CellNumber cell) const;

private:
    static constexpr EnumArray<StructureSize, int> Widths = {{1, 2, 1, 2, 2, 3, 3, 4, 5}};
    static constexpr EnumArray<StructureSize, int> Heights = {{1, 1, 2, 2, 3, 2, 3, 2, 5}};

    constexpr int16_t BibOffset() const { return CellAt(0, HeightInCells() - 1); }

    constexpr CellList OnBib(int bibOffset) const {
        CellList cells = CellList::Block(WidthInCells(), 2, bibOffset);
        for (const int16_t offset : OccupyList) cells.Add(offset);
        return cells;
    }

    CellList withBib_;
    CellList withRaisedBib_;
};

extern const EnumArray<StructureId, StructureKind> StructureKinds;

// Null for a number that names no kind.
inline const StructureKind* StructureKindByIndex(StructureId index) {
    return RowAt(StructureKinds, index);
}

inline StructureId StructureKindByName(std::string_view name) {
    return RowNamed(StructureKinds, name);
}
