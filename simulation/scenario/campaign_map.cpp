/*
 * Holds the campaign as a table with one row for each side, won mission and direction, and answers
 * questions from it. A row's choices give the direction and variant of the next scenario, whose
 * number is one higher; that direction then helps to pick the next row. Everything handed out as a
 * pointer or span refers to the constant table, so it stays valid.
 */
#include "simulation/scenario/campaign_map.h"

#include <algorithm>

namespace {

constexpr HouseId Tav = HouseId::GoodGuy;
constexpr HouseId Vek = HouseId::BadGuy;
constexpr Direction East = Direction::East;
constexpr Direction West = Direction::West;
constexpr Variant A = Variant::A;
constexpr Variant B = Variant::B;
constexpr Variant C = Variant::C;

// The mission won, its two frames, and for each choice: click colour, next direction and variant, country.
// clang-format off
constexpr Crossroads Table[] = {
    {Tav,  1, East,   0,   3, {{{149, East, A, 17}}}},
    {Tav,  2, East,  16,  19, {{{128, East, A, 0}}}},
    {Tav,  3, East,  32,  35, {{{129, West, A, 3}, {130, West, B, 3}, {131, East, A, 1}}}},
    {Tav,  4, East,  48,  51, {{{132, East, A, 4}, {133, East, A, 4}}}},
    {Tav,  4, West,  64,  67, {{{134, West, A, 2}, {135, West, B, 2}}}},
    {Tav,  5, East,  99, 102, {{{136, East, A, 7}, {137, East, A, 7}}}},
    {Tav,  5, West,  99, 102, {{{136, East, A, 7}, {137, East, A, 7}}}},
    {Tav,  6, East,  80,  86, {{{136, East, A, 7}, {137, East, A, 7}}}},
    {Tav,  6, West,  83,  86, {{{136, East, A, 7}, {137, East, A, 7}}}},
    {Tav,  7, East, 115, 118, {{{139, East, A, 6}, {138, East, B, 8}}}},
    {Tav,  8, East, 131, 134, {{{140, East, A, 9}}}},
    {Tav,  9, East, 147, 150, {{{141, East, A, 10}, {142, East, B, 13}}}},
    {Tav, 10, East, 163, 166, {{{143, East, A, 16}}}},
    {Tav, 11, East, 179, 182, {{{144, East, A, 14}, {145, East, B, 15}}}},
    {Tav, 12, East, 195, 198, {{{146, East, A, 12}, {147, East, B, 12}}}},
    {Tav, 13, East, 211, 214, {{{147, East, A, 12}}}},
    {Tav, 14, East,   0,   3, {{{129, East, A, 0}, {130, East, B, 0}, {131, East, C, 0}}}},
    {Vek,  1, East,   0,   3, {{{128, East, A, 4}, {129, East, B, 4}}}},
    {Vek,  2, East,  16,  19, {{{130, East, A, 6}, {131, East, B, 6}}}},
    {Vek,  3, East,  32,  35, {{{132, East, A, 5}, {133, East, B, 5}}}},
    {Vek,  4, East,  48,  51, {{{134, East, A, 0}}}},
    {Vek,  5, East,  64,  67, {{{135, East, A, 1}, {136, East, B, 2}, {137, East, C, 3}}}},
    {Vek,  6, East,  80,  83, {{{138, East, A, 9}, {139, East, B, 7}, {140, East, C, 8}}}},
    {Vek,  7, East,  96,  99, {{{141, East, A, 10}, {142, East, B, 10}}}},
    {Vek,  8, East, 112, 115, {{{160, East, A, 4}}}},
    {Vek,  9, East, 128, 131, {{{143, East, A, 11}, {144, East, B, 15}}}},
    {Vek, 10, East, 144, 147, {{{145, East, A, 12}, {146, East, B, 16}}}},
    {Vek, 11, East, 160, 163, {{{147, East, A, 13}}}},
    {Vek, 12, East,   0,   3, {{{129, East, A, 14}, {130, East, B, 0}, {131, East, C, 0}}}},
};

constexpr Point FirstSideCentres[CountryShapeCount] = {
    {195,  35}, {217,  57}, {115,  82}, {167,  75}, {244,  93}, { 97, 111}, {130, 108}, {142,  91}, {171, 100},
    {170, 111}, {139, 120}, {158, 136}, {180, 136}, {207, 117}, {177, 158}, {213, 143}, {201, 167}, {198,  21},
};

constexpr Point SecondSideCentres[CountryShapeCount] = {
    { 69,  45}, { 82,  80}, {105,  75}, {119,  76}, {184,  31}, {149,  64}, {187,  69}, {130,  89}, {153,  88},
    {124, 106}, {162, 115}, {144, 139}, {145, 168}, {164, 164}, {166, 183}, {200, 123}, {201, 154}, { 35,   0},
};
// clang-format on

}  // namespace

// Every side but the first gets the second table. The country must lie in 0 .. CountryShapeCount -
// 1, as no check is made here.
Point CountryCentre(HouseId side, int country) {
    return (side == Tav ? FirstSideCentres : SecondSideCentres)[country];
}

// The second side's mission 8 offers only colour 160, so 128, 129 and 160 all choose it. After its
// mission 1, 128 and 129 are separate choices and each matches only itself.
bool RegionChoice::Accepts(uint8_t colour) const {
    constexpr uint8_t BothHalves = 160;
    constexpr uint8_t FirstHalf = 128;
    constexpr uint8_t SecondHalf = 129;
    return colour == ClickColour ||
           (ClickColour == BothHalves && (colour == FirstHalf || colour == SecondHalf));
}

// Unused regions keep colour 0, and the first of them ends the span, so the used ones must come
// first. A row with one region gives a span of one; a full row gives all three.
std::span<const RegionChoice> Crossroads::Choices() const {
    return {Regions.begin(), std::ranges::find(Regions, 0, &RegionChoice::ClickColour)};
}

// Asking for East is enough, because every mission in the table has an East row. Mission 14 of the
// first side is final since 15 has no row; 13 is not.
bool Crossroads::IsFinalMap() const {
    return !FindCrossroads(Side, Mission + 1, East);
}

std::span<const Crossroads> RegionChoiceTable() {
    return Table;
}

// The direction matters for the first side's missions 4 to 6, which also have West rows.
const Crossroads* FindCrossroads(HouseId side, int mission, Direction direction) {
    for (const Crossroads& each : Table) {
        if (each.Side == side && each.Mission == mission && each.WonDirection == direction) return &each;
    }
    return nullptr;
}

// The list doubles as the queue of scenarios still to follow. It ends because each step raises the
// mission number and the table runs out.
std::vector<CampaignScenario> CampaignScenarios(HouseId side) {
    std::vector<CampaignScenario> reached = {{1, East, A}};
    // Goes by index, since push_back may move the elements.
    for (size_t index = 0; index < reached.size(); ++index) {
        const Crossroads* crossroads = FindCrossroads(side, reached[index].Number, reached[index].Heading);
        if (!crossroads) continue;
        for (const RegionChoice& choice : crossroads->Choices()) {
            const CampaignScenario next = {crossroads->Mission + 1, choice.NextDirection, choice.NextVariant};
            // Roads can meet again: the first side's mission 5 leads to 6, East, A from both
            // directions, and that is listed once.
            if (std::ranges::find(reached, next) == reached.end()) reached.push_back(next);
        }
    }
    return reached;
}
