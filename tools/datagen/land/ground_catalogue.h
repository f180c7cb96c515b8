// What each template is for, and from that, what each of its tiles shows.
//
// Tiles join because their outlines hang on their corners. A corner lies in water, or in rock, only when all
// four cells around it do; so a shore or a cliff never reaches into a cell where one can drive.
#pragma once

#include <algorithm>
#include <array>
#include <compare>

#include "tools/datagen/land/ground_plan.h"
#include "world/kinds/tile_set_kind.h"

namespace datagen {

// The ways in which a piece runs on into its neighbours, a bit for each.
using Joins = uint8_t;
namespace join {
inline constexpr Joins N = 1, E = 2, S = 4, W = 8, NE = 16, SE = 32, SW = 64, NW = 128;
inline constexpr Joins Nowhere = 0, Everywhere = 255;

// Named for where the edge of the water or the rock lies.
inline constexpr Joins NorthEdge = E | SE | S | SW | W, SouthEdge = E | NE | N | NW | W;
inline constexpr Joins WestEdge = N | NE | E | SE | S, EastEdge = N | NW | W | SW | S;
inline constexpr Joins NorthWestCorner = E | SE | S, NorthEastCorner = W | SW | S;
inline constexpr Joins SouthWestCorner = N | NE | E, SouthEastCorner = N | NW | W;
inline constexpr Joins NorthWestNook = Everywhere - NW, NorthEastNook = Everywhere - NE;
inline constexpr Joins SouthWestNook = Everywhere - SW, SouthEastNook = Everywhere - SE;
}  // namespace join

Joins JoinsOf(TileSetId piece);

// A bridge runs from the middle of one icon to the middle of another.
struct Bridge {
    TileSetId Whole;
    TileSetId Broken;
    int From;
    int To;
};

// Null for any other piece.
const Bridge* BridgeOf(TileSetId piece);

// How far into its water or rock a corner lies.
inline constexpr int Dry = 0;
inline constexpr int Sandy = 60;
inline constexpr int Deep = 256;

struct TileLook {
    Ground Kind = Ground::Open;
    std::array<int, 4> Corners{};  // north-west, north-east, south-west, south-east
    Joins Links = join::Nowhere;   // of a road

    auto operator<=>(const TileLook&) const = default;
};

// A cell and its neighbours, by row and column.
using Neighbourhood = std::array<std::array<Ground, 3>, 3>;

TileLook LookAmong(const Neighbourhood& cells);
TileLook LookOf(const TileSetKind& piece, int icon);

}  // namespace datagen
