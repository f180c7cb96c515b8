// The roads through the two campaigns: which regions the world map offers after each mission, and to
// which scenario each of them leads.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "graphics/geometry.h"
#include "simulation/scenario/scenario.h"

// So many frames of a continent's animation make the choices blink. The last of them leaves the choices in
// the shimmer colours, which the screen rotates.
inline constexpr int BlinkFrameCount = 13;
inline constexpr int FirstShimmerColour = 249;
inline constexpr int LastShimmerColour = 254;

inline constexpr int CountryShapeCount = 18;

// Where a country's shape is drawn on its side's continent.
Point CountryCentre(HouseId side, int country);

struct RegionChoice {
    uint8_t ClickColour = 0;  // the region's colour in the click map
    Direction NextDirection = Direction::East;
    Variant NextVariant = Variant::A;
    int Country = 0;  // its frame among the side's country shapes

    // One choice is made of two regions of an earlier map.
    bool Accepts(uint8_t colour) const;
};

// What follows one won mission.
struct Crossroads {
    HouseId Side;
    int Mission;
    Direction WonDirection;
    int WonFrame;   // of the continent's animation: the won region; the two after it move the fronts
    int LoopFrame;  // the first of those in which the choices blink
    std::array<RegionChoice, 3> Regions;  // those without a colour don't count

    std::span<const RegionChoice> Choices() const;

    // Ahead of the last mission the map shows a single country.
    bool IsFinalMap() const;
};

std::span<const Crossroads> RegionChoiceTable();

// Null when no map follows that mission.
const Crossroads* FindCrossroads(HouseId side, int mission, Direction direction);

struct CampaignScenario {
    int Number;
    Direction Heading;
    Variant Version;

    bool operator==(const CampaignScenario&) const = default;
};

// Every scenario that a side's campaign can come to, from the first mission on, each once.
std::vector<CampaignScenario> CampaignScenarios(HouseId side);
