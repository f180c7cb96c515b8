// Templates, overlays and smudges. Each piece exists only for the moment in which it stamps itself
// into the cells, so each pool has a single slot.
#pragma once

#include <string_view>

#include "world/entities/map_entity.h"
#include "world/kinds/overlay_kind.h"
#include "world/kinds/smudge_kind.h"
#include "world/kinds/tile_set_kind.h"
#include "world/pool.h"

// The cells draw what a piece has left in them.
class GroundPiece : public MapEntity {
public:
    void DrawBody(int, int) override {}

    // Puts it on the map, and frees it whether or not that was refused.
    bool Stamp(Coordinate where);
};

class TileSetPiece final : public GroundPiece {
public:
    TileSetPiece() = default;
    explicit TileSetPiece(TileSetId kind);

    void Destroy() override;
    ClassId ClassIdOf() const override { return ClassId::TileSetPiece; }
    const TileSetKind& Kind() const override { return *kind_; }
    TargetRef ToTargetRef() const override;
    bool FlagFootprint(Footprint mode) override;
    void Fields(SavedRecord& record) override;

private:
    void CoverCells(Footprint mode);

    const TileSetKind* kind_ = nullptr;
    bool stamped_ = false;  // its tiles stay when it goes
};

class OverlayPiece final : public GroundPiece {
public:
    OverlayPiece() = default;
    explicit OverlayPiece(OverlayId kind, HouseId owner = HouseId::None);

    void Destroy() override;
    ClassId ClassIdOf() const override { return ClassId::OverlayPiece; }
    const OverlayKind& Kind() const override { return *kind_; }
    bool FlagFootprint(Footprint mode) override;
    void Fields(SavedRecord& record) override;

private:
    const OverlayKind* kind_ = nullptr;
    HouseId placingHouse_ = HouseId::None;
};

class SmudgeMark final : public GroundPiece {
public:
    SmudgeMark() = default;
    explicit SmudgeMark(SmudgeId kind, HouseId owner = HouseId::None);

    void Destroy() override;
    ClassId ClassIdOf() const override { return ClassId::SmudgeMark; }
    const SmudgeKind& Kind() const override { return *kind_; }
    bool FlagFootprint(Footprint mode) override;
    void Fields(SavedRecord& record) override;

    // Takes a building's foundation away again, except from under walls. Nothing for other kinds.
    static void ClearFootprint(SmudgeId bib, CellNumber origin);

private:
    const SmudgeKind* kind_ = nullptr;
    HouseId placingHouse_ = HouseId::None;
};

extern IndexedObjectPool<TileSetPiece> TileSetPiecePool;
extern IndexedObjectPool<OverlayPiece> OverlayPiecePool;
extern IndexedObjectPool<SmudgeMark> SmudgeMarkPool;

// Each makes a piece, puts it on the map and frees it again; false when it was refused.
bool StampTemplate(TileSetId kind, CellNumber cell);
bool StampOverlay(OverlayId kind, CellNumber cell, HouseId owner = HouseId::None);
bool StampSmudge(SmudgeId kind, Coordinate where, HouseId owner = HouseId::None);

// One of the six scorch marks, picked at random.
void StampRandomScorch(Coordinate where);

void ReadTemplateSection(std::string_view scenario);
void ReadOverlaySection(std::string_view scenario);
void ReadSmudgeSection(std::string_view scenario);
