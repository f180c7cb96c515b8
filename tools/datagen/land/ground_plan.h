// From a plan that says what each cell of a map is, to the templates that show it.
//
// Shores, cliffs and roads are chosen cell by cell from the catalogue (ground_catalogue.h), so any outline
// joins up, and each cell gets exactly the land class of its plan. What looks best:
//  - water at least two cells wide, and better three (a single file of cells is a string of ponds);
//  - rock at least two cells thick (a single file is a row of boulders);
//  - roads one cell wide and joined by their sides (a staircase is drawn as a slanting road);
//  - a ford straight across a straight stretch of river;
//  - a beach as a row of cells along the north side of water.
#pragma once

#include <array>

#include "core/bytes.h"
#include "world/geometry.h"
#include "world/kinds/ids.h"

namespace datagen {

enum class Ground : uint8_t {
    Open,
    Water,
    Rock,
    Road,   // open land
    Ford,   // open land, drawn as shallow water
    Beach,  // LandClass::Shore; the desert has none, and leaves it open
    Patch,  // open land, worn bare; strewn by LayGround itself
};

// By cell number.
using GroundPlan = std::array<Ground, MapCellCount>;

// The contents of a scenario's .BIN file. The jungle has no templates: there everything is open.
ByteBuffer LayGround(const GroundPlan& plan, Theater theater, uint32_t seed);

}  // namespace datagen
