/*
 * Shapes the ground of a Draft and finds room on it for objects. Divide, LayRoad, Clear and
 * SowField mark cells in Cleared; SiteFor and StandNear then offer only cleared cells that are
 * still free, so places must be cleared before anything is put there. GrowWilderness comes last,
 * because it reads Cleared and the taken cells to know what to spare. Noise and dice both start
 * from the scenario's name, so the same calls in the same order give the same land.
 */
#include "tools/datagen/scenarios/landscape.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "world/kinds/infantry_kind.h"

namespace datagen {
namespace {

// Left squared, as comparing distances needs no root.
int SquaredDistance(CellNumber one, CellNumber other) {
    const int across = ColumnOf(one) - ColumnOf(other);
    const int down = RowOf(one) - RowOf(other);
    return across * across + down * down;
}

// The cells of the map in a square.
template <class Visit> void ForCellsAround(CellNumber centre, int reach, Visit visit) {
    // Cut off at the edges of the map, so `visit` gets only real cells, though fewer of them near
    // a border.
    const auto span = [reach](int middle) {
        return std::pair{std::max(middle - reach, 0), std::min(middle + reach, MapSide - 1)};
    };
    const auto [left, right] = span(ColumnOf(centre));
    const auto [top, bottom] = span(RowOf(centre));
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) visit(CellAt(column, row));
    }
}

// A disc whose rim wanders outward by a cell or so.
template <class Visit> void ForCellsOfBlot(CellNumber centre, int radius, uint32_t seed, Visit visit) {
    // One cell beyond the radius is enough. With radius 4 the fringe is at most 255 * 12 / 256 =
    // 11, so the limit is 27, while a cell two beyond the radius is already at 36.
    ForCellsAround(centre, radius + 1, [&](CellNumber cell) {
        const int fringe = SmoothNoise(ColumnOf(cell), RowOf(cell), 2, seed) * 3 * radius / 256;
        if (SquaredDistance(cell, centre) <= radius * radius + fringe) visit(cell);
    });
}

// Searches a square of 12 cells to each side and gives NoCell when nothing in it suits.
template <class Test> CellNumber NearestCell(CellNumber near, Test suits) {
    constexpr int Reach = 12;
    CellNumber best = NoCell;
    int least = INT_MAX;
    ForCellsAround(near, Reach, [&](CellNumber cell) {
        const int distance = SquaredDistance(cell, near);
        // The distance is compared first, which spares most calls of the costlier test. Among
        // equals the first one stays, so the upper row wins, then the left column.
        if (distance >= least || !suits(cell)) return;
        least = distance;
        best = cell;
    });
    return best;
}

int Sign(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

Facing HeadingBetween(CellNumber from, CellNumber to) {
    // Rows stand for up, level and down, columns for left, level and right. The middle entry is
    // for two equal cells, which give north.
    constexpr Facing Headings[3][3] = {{FacingNorthWest, FacingNorth, FacingNorthEast},
                                       {FacingWest, FacingNorth, FacingEast},
                                       {FacingSouthWest, FacingSouth, FacingSouthEast}};
    const int across = ColumnOf(to) - ColumnOf(from);
    const int down = RowOf(to) - RowOf(from);
    // A part less than half as large as the other counts as none: 5 across and 2 down is plain
    // east, but 5 across and 3 down is south-east.
    const auto lean = [](int way, int otherWay) {
        return 2 * std::abs(way) < std::abs(otherWay) ? 0 : Sign(way);
    };
    return Headings[1 + lean(down, across)][1 + lean(across, down)];
}

CellNumber CellToward(CellNumber from, CellNumber to, int cells) {
    // At least 1, so that two equal cells don't divide by zero but give `from` back. Going 5 cells
    // from (10,10) to (40,50) has length 50 and ends at (13,14). A negative count leads away from
    // `to`.
    const int length = std::max(SquareRoot(SquaredDistance(from, to)), 1);
    return CellAt(ColumnOf(from) + (ColumnOf(to) - ColumnOf(from)) * cells / length,
                  RowOf(from) + (RowOf(to) - RowOf(from)) * cells / length);
}

std::array<CellNumber, 2> Landscape::Divide(Landform form, CellNumber one, CellNumber other) {
    constexpr int StraightReach = 2;  // to either side of a gap
    constexpr int Approach = 5;       // the straight road up to a gap
    constexpr int Stem = 3;           // and up to a fork
    // The divide runs down the map when the places lie further apart in columns than in rows, and
    // across it otherwise. From here on, `along` follows the divide and `across` leads from one
    // side to the other.
    const bool upright = std::abs(ColumnOf(one) - ColumnOf(other)) >= std::abs(RowOf(one) - RowOf(other));
    const auto cellAt = [&](int along, int across) {
        return upright ? CellAt(across, along) : CellAt(along, across);
    };
    const auto acrossOf = [&](CellNumber cell) { return upright ? ColumnOf(cell) : RowOf(cell); };
    // Midway between the two places, give or take 3: the noise of 0 to 255 becomes 0 to 6, less 3.
    const auto course = [&](int along) {
        return (acrossOf(one) + acrossOf(other)) / 2 + SmoothNoise(along, 0, 11, seed_) * 7 / 256 - 3;
    };

    const int spread = (upright ? draft_.Height : draft_.Width) / 4;
    const int shift = dice_.Roll(-3, 3);
    // Both gaps move by the same shift, so they stay half the window apart. With a spread of 12
    // and a shift of 2 they lie 10 before the middle and 14 after it.
    const std::array<int, 2> gaps = {MapSide / 2 + shift - spread, MapSide / 2 + shift + spread};
    // Lakes have no barrier, but still get their gaps and roads. The barrier runs on past the
    // window to the edges of the map.
    for (int along = 0; form != Landform::Lakes && along < MapSide; ++along) {
        int middle = course(along);
        for (const int gap : gaps) {
            // The course is held straight beside a gap, so that the road meets a level stretch and
            // not a bend.
            if (std::abs(along - gap) <= StraightReach) middle = course(gap);
        }
        for (int across = middle - 1; across <= middle + 1; ++across) {
            draft_.Plan[cellAt(along, across)] = form == Landform::River ? Ground::Water : Ground::Rock;
        }
    }

    const int toOne = Sign(acrossOf(one) - acrossOf(other)) * Approach;
    // The cell so many steps to one side of the divide; side 0 is the gap itself.
    const auto bank = [&](int gap, int side) { return cellAt(gap, course(gap) + side); };
    const auto trunk = [&](CellNumber place, int side) {
        // One road leaves each place, and forks well short of the divide.
        const int across = acrossOf(place) - Sign(side) * Stem;
        // The fork lies level with its place and three cells nearer to the divide.
        const CellNumber fork = cellAt(upright ? RowOf(place) : ColumnOf(place), across);
        LayRoad(place, fork);
        for (const int gap : gaps) {
            LayRoad(fork, bank(gap, side));
            // The last five cells run straight at the gap. The barrier has to be there already,
            // because the road is what opens it.
            LayRoad(bank(gap, side), bank(gap, 0));
        }
    };
    trunk(one, toOne);
    trunk(other, -toOne);
    return {bank(gaps[0], 0), bank(gaps[1], 0)};
}

// Only reserves the cells; water or rock that already lies there stays.
void Landscape::Clear(CellNumber centre, int radius) {
    ForCellsOfBlot(centre, radius, seed_, [&](CellNumber cell) { draft_.Cleared[cell] = true; });
}

void Landscape::Flood(CellNumber centre, int radius, Ground ground) {
    ForCellsOfBlot(centre, radius, seed_, [&](CellNumber cell) {
        if (!draft_.Cleared[cell]) draft_.Plan[cell] = ground;
    });
}

void Landscape::LayRoad(CellNumber from, CellNumber to) {
    ClearWay(from, to, true);
}

// Three cells wide, through whatever is there.
void Landscape::ClearWay(CellNumber from, CellNumber to, bool paved) {
    // Goes one cell at a time, never slantwise, along whichever difference is larger. Once both
    // are equal it goes down and across by turns, so a long way ends in steps.
    for (CellNumber cell = from;;) {
        ForCellsAround(cell, 1, [&](CellNumber beside) {
            Ground& ground = draft_.Plan[beside];
            // Water becomes a ford and rock open ground, so a way can be driven on wherever it
            // leads.
            if (ground == Ground::Water) ground = Ground::Ford;
            if (ground == Ground::Rock) ground = Ground::Open;
            draft_.Cleared[beside] = true;
        });
        // Only the middle of the three cells is paved, and a ford stays a ford.
        if (paved && draft_.Plan[cell] == Ground::Open) draft_.Plan[cell] = Ground::Road;
        // Tested after the clearing, so that the last cell is cleared as well.
        if (cell == to) return;
        const int across = ColumnOf(to) - ColumnOf(cell);
        const int down = RowOf(to) - RowOf(cell);
        cell = OffsetCell(cell, std::abs(across) > std::abs(down) ? Sign(across) : Sign(down) * MapSide);
    }
}

void Landscape::SowField(CellNumber centre, int radius, CellNumber reachedFrom) {
    ClearWay(reachedFrom, centre, false);
    Clear(centre, radius + 1);
    const auto isBare = [&](CellNumber cell) {
        return draft_.IsFree(ColumnOf(cell), RowOf(cell)) && draft_.Plan[cell] == Ground::Open;
    };
    // The tree goes first, so that its cells are taken when the Xeronite is spread round it.
    // IsFree alone would allow a road, hence the test for open ground.
    if (isBare(centre)) draft_.PutTerrain(TerrainKinds[TerrainId::Split3], OffsetCell(centre, -MapSide));
    ForCellsOfBlot(centre, radius, seed_ + 1, [&](CellNumber cell) {
        if (isBare(cell)) draft_.PutXeronite(cell);
    });
}

// Looks at the building and a ring one cell wide. The ring need only be free, but the ground
// beneath must also be cleared and open, so no building stands on a road. A kind of 2 by 2 with a
// bib needs 4 by 5 cells.
bool Landscape::Fits(const StructureKind& kind, int left, int top) const {
    const int right = left + kind.WidthInCells();
    const int bottom = top + RowsOf(kind);
    for (int row = top - 1; row <= bottom; ++row) {
        for (int column = left - 1; column <= right; ++column) {
            if (!draft_.IsFree(column, row)) return false;
            const CellNumber cell = CellAt(column, row);
            const bool beneath = row >= top && row < bottom && column >= left && column < right;
            if (beneath && (!draft_.Cleared[cell] || draft_.Plan[cell] != Ground::Open)) return false;
        }
    }
    return true;
}

CellNumber Landscape::SiteFor(const StructureKind& kind, CellNumber near) const {
    // From the wanted middle to a corner: for 3 by 3 cells, one up and one left.
    const CellNumber centred = OffsetCell(near, -CellAt(kind.WidthInCells() / 2, RowsOf(kind) / 2));
    return NearestCell(centred, [&](CellNumber cell) { return Fits(kind, ColumnOf(cell), RowOf(cell)); });
}

CellNumber Landscape::StandNear(CellNumber near) const {
    return NearestCell(near, [&](CellNumber cell) {
        // A unit may wait on a road, but not in a ford, where it would block the crossing.
        return draft_.Cleared[cell] && draft_.IsFree(ColumnOf(cell), RowOf(cell)) &&
               draft_.Plan[cell] != Ground::Ford;
    });
}

void Landscape::FoundVillage(CellNumber centre) {
    constexpr int Houses = 4;
    constexpr int HouseKindCount = 10;
    constexpr int Radius = 4;
    const StructureId first = draft_.Scenery == Theater::Desert ? StructureId::V20 : StructureId::V01;
    Clear(centre, Radius);
    for (int house = 0; house < Houses; ++house) {
        // Relies on the ten house kinds following each other in StructureId.
        const StructureKind& kind =
            StructureKinds[StructureId(ToInt(first) + dice_.Roll(0, HouseKindCount - 1))];
        const CellNumber site = SiteFor(kind, centre);
        // SiteFor looks up to 12 cells away, but a house more than about 5 cells off, 32 when
        // squared, is left out. A village with fewer houses is no failure.
        if (site != NoCell && SquaredDistance(site, centre) <= 2 * Radius * Radius) {
            draft_.PutStructure(HouseId::Neutral, kind, site);
        }
    }
    for (const InfantryId villager : {InfantryId::C2, InfantryId::C3}) {
        const CellNumber cell = StandNear(centre);
        if (cell != NoCell) draft_.PutUnit(HouseId::Neutral, InfantryKinds[villager], cell);
    }
}

void Landscape::GrowWilderness(Landform form, CellNumber home) {
    constexpr int Plenty = 165;  // of the noise's 255
    constexpr int Some = 190;
    constexpr int Few = 210;
    const bool dry = draft_.Scenery == Theater::Desert;
    // A lower threshold lets more through. Pockets are filled before the woods are planted, so no
    // tree ends up in one.
    RaiseBlots(Ground::Water, form == Landform::Lakes ? Plenty : Few);
    RaiseBlots(Ground::Rock, form == Landform::Ridge || dry ? Some : Few);
    FillPockets(home);
    PlantWoods();
}

// In squares of four cells, since a single file of water or rock looks poor.
void Landscape::RaiseBlots(Ground ground, int threshold) {
    constexpr int Grain = 6;
    // These limits keep the square and the ring round it on the map.
    for (int row = 1; row < MapSide - 2; ++row) {
        for (int column = 1; column < MapSide - 2; ++column) {
            // The ground is part of the seed, so that water and rock don't rise in the same spots.
            if (SmoothNoise(column, row, Grain, seed_ + ToInt(ground)) < threshold) continue;
            const CellNumber corner = CellAt(column, row);
            const int square[] = {corner, corner + 1, corner + MapSide, corner + MapSide + 1};
            bool fits = true;
            for (const int cell : square) {
                ForCellsAround(static_cast<CellNumber>(cell), 1, [&](CellNumber beside) {
                    const Ground there = draft_.Plan[beside];
                    // The ring must be uncleared, and open or of the same ground. This leaves an
                    // open lane beside roads and bases, and between water and rock.
                    fits = fits && !draft_.Cleared[beside] && (there == Ground::Open || there == ground);
                });
            }
            if (!fits) continue;
            for (const int cell : square) draft_.Plan[cell] = ground;
        }
    }
}

void Landscape::FillPockets(CellNumber home) {
    CellSet reached;
    for (std::vector<CellNumber> rim = {home}; !rim.empty();) {
        const CellNumber cell = rim.back();
        rim.pop_back();
        ForCellsAround(cell, 1, [&](CellNumber next) {
            const Ground ground = draft_.Plan[next];
            if (reached[next] || ground == Ground::Water || ground == Ground::Rock) return;
            reached[next] = true;
            // Cells outside the window count as reached but lead no further, so a way round
            // outside the window doesn't join two parts of it.
            if (draft_.InWindow(ColumnOf(next), RowOf(next))) rim.push_back(next);
        });
    }
    for (CellNumber cell = 0; cell < MapCellCount; ++cell) {
        // IsFree spares cells that hold an object or Xeronite, even when they can't be reached.
        if (!reached[cell] && draft_.IsFree(ColumnOf(cell), RowOf(cell))) draft_.Plan[cell] = Ground::Rock;
    }
}

// With open land all round, so that no wood closes a way.
bool Landscape::HasRoomFor(const TerrainKind& kind, CellNumber corner) const {
    bool fits = true;
    for (const int offset : kind.OccupyList) {
        fits = fits && !draft_.Cleared[corner + offset];
        // Trees planted earlier are taken cells, so this also keeps two of them from touching.
        ForCellsAround(OffsetCell(corner, offset), 1,
                       [&](CellNumber cell) { fits = fits && draft_.IsFree(ColumnOf(cell), RowOf(cell)); });
    }
    return fits;
}

void Landscape::PlantWoods() {
    constexpr int Grain = 9;
    constexpr int WoodsFrom = 130;  // of the noise's 255
    constexpr int LargestKind = 3;  // rows
    std::vector<const TerrainKind*> kinds;
    for (const TerrainKind& kind : TerrainKinds) {
        if (kind.Theaters.Has(draft_.Scenery) && !kind.Blossoms) kinds.push_back(&kind);
    }
    const int sparseness = draft_.Scenery == Theater::Desert ? 12 : 3;
    // Stops three rows short, so that the tallest kind still ends inside the window.
    for (int row = draft_.Top; row < draft_.Top + draft_.Height - LargestKind; ++row) {
        for (int column = draft_.Left; column < draft_.Left + draft_.Width; ++column) {
            const bool wooded = SmoothNoise(column, row, Grain, ~seed_) >= WoodsFrom;
            // One cell in 3 within a wood and one in 30 elsewhere; in the desert, one in 12 and
            // one in 120.
            if (!dice_.OneIn(wooded ? sparseness : 10 * sparseness)) continue;
            const TerrainKind& kind = *kinds[dice_.Roll(0, std::ssize(kinds) - 1)];
            if (HasRoomFor(kind, CellAt(column, row))) draft_.PutTerrain(kind, CellAt(column, row));
        }
    }
}

}  // namespace datagen
