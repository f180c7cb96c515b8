// What the world map has to say about the sector that the player has chosen.
#pragma once

#include <string>
#include <vector>

#include "core/text_id.h"
#include "world/kinds/ids.h"

// A sector's row is its click colour without the top bit; the final map has a row of its own.
constexpr int SectorRowOf(uint8_t clickColour) {
    return clickColour & 0x7F;
}
inline constexpr int FinalSectorRow = 20;

struct CountryFact {
    Text Label;
    std::string Value;
};

struct CountryFacts {
    Text Name = Text::None;
    std::vector<CountryFact> Facts;
};

// Empty for a row that is no sector.
CountryFacts FactsOfSector(HouseId side, int row);
