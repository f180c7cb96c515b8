// The kinds of mark on the ground: craters, scorch marks and the foundations (bibs) of buildings.
#pragma once

#include "world/kinds/cell_list.h"
#include "world/kinds/entity_kind.h"

struct SmudgeTraits {
    int Width = 1;  // cells
    int Height = 1;
    bool Crater = false;
    bool Bib = false;
};

class SmudgeKind final : public EntityKind, public SmudgeTraits {
public:
    SmudgeId Index;

    constexpr SmudgeKind(SmudgeId index, KindName name, Text fullName, const SmudgeTraits& smudge)
        : EntityKind(name, fullName, {.Immune = true}),
          SmudgeTraits(smudge),
          Index(index),
          cells_(CellList::Block(smudge.Width, smudge.Height)) {}

    ClassId ClassIdOf() const override { return ClassId::SmudgeKind; }
    CellOffsets OccupiedCells(bool /*placing*/ = false) const override { return cells_; }
    CellOffsets CoveredCells() const override { return cells_; }

    // Needs the live display.
    void DrawInCell(int frame, int x, int y) const;

private:
    CellList cells_;
};

extern const EnumArray<SmudgeId, SmudgeKind> SmudgeKinds;

// Null for a number that names no kind.
inline const SmudgeKind* SmudgeKindByIndex(SmudgeId index) {
    return RowAt(SmudgeKinds, index);
}

inline SmudgeId SmudgeKindFromName(std::string_view name) {
    return RowNamed(SmudgeKinds, name);
}
