/*
 * Turns a side and a map row into the labelled lines that describe a sector. FactsOfSector chooses
 * the side's sector table and searches it for the row; the country number found there then indexes
 * that side's tables of figures, names and capitals alike. Each side has its own builder, because
 * the two show different figures, but sector number, capital, government and flash point appear
 * for both. The tables are constant, and the strings are made afresh on each call.
 */
#include "shell/screens/country_facts.h"

#include <algorithm>
#include <span>

#include "core/text.h"
#include "graphics/language_text.h"

namespace {

// Row is the key that is searched for, while Country is an index into the side's country tables.
// Sectors may share a country: rows 1 and 2 of the first side both point to country 3, and differ
// only in their flash point.
struct Sector {
    int Row;
    int Country;
    Text FlashPoint;
};

// clang-format off
constexpr Sector FirstSideSectors[] = {
    {0, 0, Text::FlashPointHarbour},
    {1, 3, Text::FlashPointDam},
    {2, 3, Text::FlashPointRailway},
    {3, 1, Text::FlashPointMines},
    {4, 4, Text::FlashPointAirfield},
    {5, 4, Text::FlashPointBridge},
    {6, 2, Text::FlashPointPass},
    {7, 2, Text::FlashPointBorder},
    {8, 7, Text::FlashPointHarbour},
    {9, 7, Text::FlashPointDam},
    {10, 8, Text::FlashPointRailway},
    {11, 6, Text::FlashPointMines},
    {12, 9, Text::FlashPointAirfield},
    {13, 10, Text::FlashPointBridge},
    {14, 13, Text::FlashPointPass},
    {15, 16, Text::FlashPointBorder},
    {16, 14, Text::FlashPointHarbour},
    {17, 15, Text::FlashPointDam},
    {18, 12, Text::FlashPointRailway},
    {19, 12, Text::FlashPointMines},
    {20, 5, Text::FlashPointAirfield},
    {21, 17, Text::FlashPointBridge},
};

// The rows run from 0 to 20 and then jump to 32. That does no harm, because a sector is found by
// its Row and not by its place in the table.
constexpr Sector SecondSideSectors[] = {
    {0, 4, Text::FlashPointBorder},
    {1, 4, Text::FlashPointHarbour},
    {2, 6, Text::FlashPointDam},
    {3, 6, Text::FlashPointRailway},
    {4, 5, Text::FlashPointMines},
    {5, 5, Text::FlashPointAirfield},
    {6, 0, Text::FlashPointBridge},
    {7, 1, Text::FlashPointPass},
    {8, 2, Text::FlashPointBorder},
    {9, 3, Text::FlashPointHarbour},
    {10, 9, Text::FlashPointDam},
    {11, 7, Text::FlashPointRailway},
    {12, 8, Text::FlashPointMines},
    {13, 10, Text::FlashPointAirfield},
    {14, 10, Text::FlashPointBridge},
    {15, 11, Text::FlashPointPass},
    {16, 15, Text::FlashPointBorder},
    {17, 12, Text::FlashPointHarbour},
    {18, 16, Text::FlashPointDam},
    {19, 13, Text::FlashPointRailway},
    {20, 14, Text::FlashPointMines},
    {32, 4, Text::FlashPointBorder},
};

// The two sides ask different things of a country. Both tables are in the order of the country shapes.
constexpr struct {
    int Area;
    Text Government;
    int Population;
    Text MilitaryPower;
} FirstSideCountries[] = {
    {146'900, Text::GovernmentRepublic, 10'700'000, Text::StrengthNegligible},
    {96'200, Text::GovernmentMonarchy, 5'900'000, Text::StrengthNegligible},
    {201'000, Text::GovernmentRepublic, 9'800'000, Text::StrengthWeak},
    {156'700, Text::GovernmentFederation, 16'600'000, Text::StrengthWeak},
    {48'500, Text::GovernmentCouncil, 15'300'000, Text::StrengthWeak},
    {185'000, Text::GovernmentJunta, 10'900'000, Text::StrengthFormidable},
    {71'700, Text::GovernmentProtectorate, 12'000'000, Text::StrengthModest},
    {68'200, Text::GovernmentRepublic, 7'200'000, Text::StrengthModest},
    {41'100, Text::GovernmentMonarchy, 4'500'000, Text::StrengthModest},
    {157'900, Text::GovernmentRepublic, 2'800'000, Text::StrengthFair},
    {226'600, Text::GovernmentFederation, 3'800'000, Text::StrengthFair},
    {102'300, Text::GovernmentCouncil, 18'400'000, Text::StrengthStrong},
    {85'600, Text::GovernmentInterim, 3'400'000, Text::StrengthFormidable},
    {225'400, Text::GovernmentProtectorate, 6'500'000, Text::StrengthFair},
    {129'400, Text::GovernmentRepublic, 9'900'000, Text::StrengthStrong},
    {235'000, Text::GovernmentMonarchy, 6'300'000, Text::StrengthFormidable},
    {209'000, Text::GovernmentRepublic, 11'700'000, Text::StrengthStrong},
    {42'600, Text::GovernmentFederation, 13'700'000, Text::StrengthNegligible},
};

// The position of an entry is its country number, so a new entry put in the middle would shift the
// countries of the sectors that point behind it. The name and capital tables have to be in the
// same order.
constexpr struct {
    int Sympathisers;  // per cent, as are Corruption and Risk
    Text Government;
    int Corruption;
    int Reserves;
    Text Resistance;
    // Also chooses the word that follows the figure, so it must stay from 0 to 99.
    int Risk;
} SecondSideCountries[] = {
    {59, Text::GovernmentMonarchy, 18, 12'900, Text::StrengthWeak, 28},
    {59, Text::GovernmentCouncil, 29, 31'300, Text::StrengthWeak, 30},
    {50, Text::GovernmentRepublic, 89, 10'900, Text::StrengthWeak, 36},
    {48, Text::GovernmentJunta, 16, 5'000, Text::StrengthModest, 41},
    {74, Text::GovernmentNone, 17, 26'400, Text::StrengthNegligible, 10},
    {66, Text::GovernmentInterim, 78, 28'300, Text::StrengthNegligible, 21},
    {69, Text::GovernmentFederation, 23, 21'100, Text::StrengthNegligible, 16},
    {47, Text::GovernmentMonarchy, 26, 36'600, Text::StrengthModest, 49},
    {39, Text::GovernmentCouncil, 37, 31'900, Text::StrengthFair, 50},
    {34, Text::GovernmentRepublic, 49, 29'200, Text::StrengthFair, 59},
    {31, Text::GovernmentJunta, 49, 38'500, Text::StrengthFair, 64},
    {26, Text::GovernmentNone, 30, 36'900, Text::StrengthStrong, 68},
    {19, Text::GovernmentInterim, 35, 32'000, Text::StrengthStrong, 79},
    {10, Text::GovernmentFederation, 61, 35'300, Text::StrengthFormidable, 89},
    {10, Text::GovernmentProtectorate, 87, 36'000, Text::StrengthFormidable, 90},
    {24, Text::GovernmentCouncil, 29, 30'700, Text::StrengthStrong, 72},
    {17, Text::GovernmentRepublic, 41, 21'300, Text::StrengthFormidable, 81},
};
// clang-format on

static_assert(std::size(FirstSideCountries) == FirstSideCountryTexts.Count());
// These two checks compare lengths only. Entries in the wrong order still compile, and the capital
// tables are not checked here.
static_assert(std::size(SecondSideCountries) == SecondSideCountryTexts.Count());

std::string Word(Text text) {
    return std::string(TextFor(text));
}

std::string Percent(int value) {
    return Formatted("%d%%", value);
}

// "12 400 000"
std::string Grouped(int value) {
    // Splits off the last three digits and calls itself for the rest: 10'700'000 gives
    // Grouped(10'700), which gives "10" and " 700", and then " 000" is added. The %03d keeps the
    // leading zeros, so 5'000 becomes "5 000" and not "5 0". Values below 1000, negative ones
    // included, are written without groups.
    return value < 1000 ? std::to_string(value) : Grouped(value / 1000) + Formatted(" %03d", value % 1000);
}

// The lines come out in the order in which they are listed here. Rows count from 0 but are shown
// from 1: row 3 becomes sector 4, and its country 1 gives an area of "96 200" and a population of
// "5 900 000".
CountryFacts FirstSideFacts(const Sector& sector) {
    const auto& country = FirstSideCountries[sector.Country];
    return {FirstSideCountryTexts[sector.Country],
            {{Text::FactSector, std::to_string(sector.Row + 1)},
             {Text::FactArea, Grouped(country.Area)},
             {Text::FactCapital, Word(FirstSideCapitalTexts[sector.Country])},
             {Text::FactGovernment, Word(country.Government)},
             {Text::FactPopulation, Grouped(country.Population)},
             {Text::FactFlashPoint, Word(sector.FlashPoint)},
             {Text::FactMilitaryPower, Word(country.MilitaryPower)}}};
}

CountryFacts SecondSideFacts(const Sector& sector) {
    const auto& country = SecondSideCountries[sector.Country];
    // Spreads 0 to 99 per cent evenly over the words. If there were five of them, a risk of 49
    // would give 49 * 5 / 100 = 2, while 100 would give 5, one past the end. The multiplication
    // must come first, since 49 / 100 is already 0 in whole numbers.
    const Text risk = RiskTexts[country.Risk * RiskTexts.Count() / 100];
    // Has two lines more than the first side's list, so whoever shows the facts must go by the
    // length of the list.
    return {SecondSideCountryTexts[sector.Country],
            {{Text::FactSector, std::to_string(sector.Row + 1)},
             {Text::FactSympathisers, Percent(country.Sympathisers)},
             {Text::FactCapital, Word(SecondSideCapitalTexts[sector.Country])},
             {Text::FactGovernment, Word(country.Government)},
             {Text::FactCorruption, Percent(country.Corruption)},
             {Text::FactReserves, Grouped(country.Reserves)},
             {Text::FactFlashPoint, Word(sector.FlashPoint)},
             {Text::FactResistance, Word(country.Resistance)},
             {Text::FactRisk, Percent(country.Risk) + " " + Word(risk)}}};
}

}  // namespace

CountryFacts FactsOfSector(HouseId side, int row) {
    using Sectors = std::span<const Sector>;
    // A side other than GoodGuy gets the second side's tables.
    const bool firstSide = side == HouseId::GoodGuy;
    const Sectors sectors = firstSide ? Sectors(FirstSideSectors) : Sectors(SecondSideSectors);
    const auto sector = std::ranges::find(sectors, row, &Sector::Row);
    // An unknown row gives no lines and the name Text::None. Row 21 is a sector for the first side
    // only, and row 32 for the second side only.
    if (sector == sectors.end()) return {};
    return firstSide ? FirstSideFacts(*sector) : SecondSideFacts(*sector);
}
