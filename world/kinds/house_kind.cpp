/*
 * Builds a colour remap table for each scheme at compile time and holds the table of houses, whose
 * rows name a scheme and two radar colours. HouseRemapTable looks up a scheme's table, while
 * ApplySpecialHouseColors changes radar colours in the house table at run time and leaves the
 * schemes alone.
 */
#include "world/kinds/house_kind.h"

#include <array>
#include <numeric>

#include "world/options.h"

namespace {

using RemapTable = std::array<uint8_t, 256>;

// Each entry holds its own index, so remapping through this table changes no colour.
constexpr RemapTable Unchanged() {
    RemapTable table{};
    std::iota(table.begin(), table.end(), 0);
    return table;
}

// Starting from the identity keeps every colour outside the house range as it was. Entry
// FirstHouseColour + i becomes colours[i]: in the second table below, the first house colour turns
// into 127 and the next into 126.
constexpr RemapTable Recoloured(const std::array<uint8_t, HouseColourCount>& colours) {
    RemapTable table = Unchanged();
    std::copy(colours.begin(), colours.end(), &table[FirstHouseColour]);
    return table;
}

// The scheme is the index, so the rows must stay in the order of HouseScheme.
constexpr EnumArray<HouseScheme, RemapTable> SchemeTables = {{
    Unchanged(),
    Recoloured({127, 126, 125, 124, 122, 46, 120, 47, 125, 124, 123, 122, 42, 121, 120, 120}),
    Recoloured({2, 119, 118, 135, 136, 138, 112, 12, 118, 135, 136, 137, 138, 139, 114, 112}),
    Recoloured({24, 25, 26, 27, 29, 31, 46, 47, 26, 27, 28, 29, 30, 31, 43, 47}),
    Recoloured({5, 165, 166, 167, 159, 142, 140, 199, 166, 167, 157, 3, 159, 143, 142, 141}),
    Recoloured({161, 200, 201, 202, 204, 205, 206, 12, 201, 202, 203, 204, 205, 115, 198, 114}),
}};

}  // namespace

// The last two columns are the radar colours of structures and of units.
// clang-format off
constinit const EnumArray<HouseId, HouseKind> HouseKinds = {{{
    {HouseId::GoodGuy, "GoodGuy", Text::FirstSideHouse,  "TAV", 'G', HouseScheme::Plain,  180, 176},
    {HouseId::BadGuy,  "BadGuy",  Text::SecondSideHouse, "VEK", 'B', HouseScheme::Sixth,  123, 127},
    {HouseId::Neutral, "Neutral", Text::Civilian,        "CIV", 'C', HouseScheme::Plain,  205, 202},
    {HouseId::Special, "Special", Text::SpecialHouse,    "JP",  'J', HouseScheme::Plain,  205, 202},
    {HouseId::Multi1,  "Multi1",  Text::Civilian,        "MP1", 'M', HouseScheme::Third,  205, 202},
    {HouseId::Multi2,  "Multi2",  Text::Civilian,        "MP2", 'M', HouseScheme::Fourth, 205, 202},
    {HouseId::Multi3,  "Multi3",  Text::Civilian,        "MP3", 'M', HouseScheme::Fifth,  205, 202},
    {HouseId::Multi4,  "Multi4",  Text::Civilian,        "MP4", 'M', HouseScheme::Sixth,  205, 202},
    {HouseId::Multi5,  "Multi5",  Text::Civilian,        "MP5", 'M', HouseScheme::Plain,  205, 202},
    {HouseId::Multi6,  "Multi6",  Text::Civilian,        "MP6", 'M', HouseScheme::Second, 205, 202},
}}};
// clang-format on

Bytes HouseRemapTable(HouseScheme scheme) {
    // A scheme out of range gets the Plain table instead of reading past the array.
    return SchemeTables[IsInRange(scheme) ? scheme : HouseScheme::Plain];
}

// Outside creature mode Special keeps its own 205 and 202. In that mode it takes BadGuy's 123 for
// structures and 127 for units. The values are copied, so a later change to BadGuy's row would not
// carry over without another call.
void ApplySpecialHouseColors() {
    if (!IsCreatureMode()) return;
    const HouseKind& enemy = HouseKinds[HouseId::BadGuy];
    HouseKinds[HouseId::Special].StructureRadarColour = enemy.StructureRadarColour;
    HouseKinds[HouseId::Special].UnitRadarColour = enemy.UnitRadarColour;
}
