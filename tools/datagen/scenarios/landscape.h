// Shapes the land of a generated scenario. What is to be played on is cleared first, and joined by roads;
// lakes, crags and woods then grow only in what is left. So every goal can be reached on the ground.
#pragma once

#include "tools/datagen/chance.h"
#include "tools/datagen/scenarios/draft.h"

namespace datagen {

// What lies between the two sides.
enum class Landform { River, Ridge, Lakes, Count };

// The eighth of a turn that leads most nearly from one cell to the other.
Facing HeadingBetween(CellNumber from, CellNumber to);

// So many cells along the straight line.
CellNumber CellToward(CellNumber from, CellNumber to, int cells);

class Landscape {
public:
    explicit Landscape(Draft& draft) : draft_(draft), seed_(SeedOf(draft.Name)), dice_(seed_) {}

    // Runs right across the map, between two places, which it joins by a road through each of its two gaps.
    // Gives the gaps.
    std::array<CellNumber, 2> Divide(Landform form, CellNumber one, CellNumber other);

    void Clear(CellNumber centre, int radius);
    void Flood(CellNumber centre, int radius, Ground ground);  // spares what is cleared
    void LayRoad(CellNumber from, CellNumber to);

    // Xeronite round a tree that seeds more, with a way to it.
    void SowField(CellNumber centre, int radius, CellNumber reachedFrom);

    // The nearest cleared place; NoCell when there is none. A building gets a lane all round.
    CellNumber SiteFor(const StructureKind& kind, CellNumber near) const;
    CellNumber StandNear(CellNumber near) const;

    void FoundVillage(CellNumber centre);

    // When all is cleared. What can't be reached from `home` turns to rock, so that nothing arrives there.
    void GrowWilderness(Landform form, CellNumber home);

private:
    void ClearWay(CellNumber from, CellNumber to, bool paved);
    void RaiseBlots(Ground ground, int threshold);
    void FillPockets(CellNumber home);
    void PlantWoods();
    bool HasRoomFor(const TerrainKind& kind, CellNumber corner) const;
    bool Fits(const StructureKind& kind, int left, int top) const;

    Draft& draft_;
    uint32_t seed_;
    Dice dice_;
};

}  // namespace datagen
