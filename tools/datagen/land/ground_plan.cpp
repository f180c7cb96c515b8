/*
 * Lays a plan out as templates. StockOf sorts the icons a theater has by their look, LayGround
 * works out the look that each cell wants and takes one of the icons that MostLike finds for it,
 * and StrewPatches then fills some of the cells still empty. The result depends only on plan,
 * theater and seed.
 */
#include "tools/datagen/land/ground_plan.h"

#include <bit>
#include <climits>
#include <cstdlib>
#include <map>
#include <vector>

#include "tools/datagen/chance.h"
#include "tools/datagen/land/ground_catalogue.h"

namespace datagen {
namespace {

struct Tile {
    TileSetId Piece = TileSetId::None;
    int Icon = 0;
};

using Layer = std::array<Tile, MapCellCount>;
using Stock = std::map<TileLook, std::vector<Tile>>;

Stock StockOf(Theater theater) {
    Stock stock;
    for (const TileSetKind& piece : TileSetKinds) {
        // Bridges are read as the water beneath them, so without this test their icons could turn
        // up at random in a river.
        if (!piece.Theaters.Has(theater) || BridgeOf(piece.Index)) continue;
        for (int icon = 0; icon < piece.IconCount(); ++icon) {
            stock[LookOf(piece, icon)].push_back({piece.Index, icon});
        }
    }
    return stock;
}

// Fords and beaches do not come in every outline, and make do with the nearest. Null when the theater has no
// such ground at all.
const std::vector<Tile>* MostLike(const TileLook& wanted, const Stock& stock) {
    const std::vector<Tile>* best = nullptr;
    int least = INT_MAX;
    for (const auto& [look, tiles] : stock) {
        if (look.Kind != wanted.Kind) continue;
        // Roads have no corners set and other ground has no links, so only one of the two measures
        // counts at a time. For a road that wants E | W, a piece with E alone differs by 1 and one
        // with E | S by 2.
        int difference = std::popcount(static_cast<Joins>(look.Links ^ wanted.Links));
        for (int corner = 0; corner < 4; ++corner) {
            difference += std::abs(look.Corners[corner] - wanted.Corners[corner]);
        }
        // On a tie the first look in the map's order stays, which keeps the choice repeatable.
        if (difference < least) {
            least = difference;
            best = &tiles;
        }
    }
    return best;
}

Neighbourhood Around(const GroundPlan& plan, int column, int row) {
    Neighbourhood cells;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Beyond the map the edge cells repeat, so a river that reaches the edge seems to run
            // on instead of ending in a shore.
            cells[y][x] = plan[std::clamp(row + y - 1, 0, MapSide - 1) * MapSide +
                               std::clamp(column + x - 1, 0, MapSide - 1)];
        }
    }
    return cells;
}

void StrewPatches(Layer& layer, Theater theater, uint32_t seed) {
    using enum TileSetId;
    constexpr TileSetId Patches[] = {P01, P03, P05, P07, P08, P13, P14, P15, P16, Sh36, Sh37};
    constexpr int Tries = 110;
    Dice dice(seed);
    for (int attempt = 0; attempt < Tries; ++attempt) {
        const TileSetKind& patch = TileSetKinds[Patches[dice.Roll(0, std::ssize(Patches) - 1)]];
        // The highest column and row still leave room for the whole patch. All three rolls come
        // before the test for a fit, so a failed try does not shift the rolls after it.
        const int column = dice.Roll(0, MapSide - patch.Width);
        const int row = dice.Roll(0, MapSide - patch.Height);
        const auto under = [&](int icon) -> Tile& {
            return layer[row * MapSide + column + patch.CellOffsetOf(icon)];
        };
        bool fits = patch.Theaters.Has(theater);
        // One taken cell rules the patch out, so shores, roads and earlier patches are never
        // overwritten.
        for (int icon = 0; icon < patch.IconCount(); ++icon) fits = fits && under(icon).Piece == None;
        if (!fits) continue;
        for (int icon = 0; icon < patch.IconCount(); ++icon) under(icon) = {patch.Index, icon};
    }
}

}  // namespace

ByteBuffer LayGround(const GroundPlan& plan, Theater theater, uint32_t seed) {
    // Built once, on the first call. The order must be that of the Theater enum, because ToInt
    // picks the entry.
    static const std::array<Stock, 4> stocks = {StockOf(Theater::Desert), StockOf(Theater::Jungle),
                                                StockOf(Theater::Temperate), StockOf(Theater::Winter)};
    Layer layer;
    for (int cell = 0; cell < MapCellCount; ++cell) {
        if (plan[cell] == Ground::Open) continue;
        const TileLook look = LookAmong(Around(plan, cell % MapSide, cell / MapSide));
        if (const std::vector<Tile>* tiles = MostLike(look, stocks[ToInt(theater)])) {
            layer[cell] = (*tiles)[Scramble(cell, 0, seed) % tiles->size()];
        }
    }
    // Has to follow the loop above, as it takes an empty cell to be free ground.
    StrewPatches(layer, theater, seed);

    ByteWriter file;
    for (const Tile& tile : layer) {
        file.U8(static_cast<uint8_t>(tile.Piece));
        file.U8(static_cast<uint8_t>(tile.Icon));
    }
    return file.Release();
}

}  // namespace datagen
