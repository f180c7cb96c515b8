/*
 * Writes a scenario as text: a fixed opening, then a line for each structure, vehicle and soldier
 * in each of four bases, and a field of Xeronite between them. The lambdas in WarScenario place
 * the objects relative to a base's corner, and Section numbers the lines.
 */
#include "tests/soak/war_scenario.h"

#include "core/text.h"

namespace {

// A base spans 20 columns and 20 rows from its corner, down to the soldiers in row 19. The first
// so fills rows 3 to 22, clear of the field in rows 27 to 29.
constexpr CellNumber BaseCorners[] = {CellAt(3, 3), CellAt(39, 39), CellAt(39, 3), CellAt(3, 39)};
constexpr int PlotSide = 4;
constexpr int PlotsInARow = 5;

constexpr const char* Structures[] = {"FACT", "NUK2", "NUK2", "NUK2", "NUK2", "PROC", "WEAP",
                                      "PYLE", "HAND", "AFLD", "HQ",   "HPAD", "FIX",  "EYE",
                                      "TMPL", "SILO", "SAM",  "ATWR", "LASR", "GUN"};
constexpr const char* Vehicles[] = {"HTNK", "MTNK", "LTNK", "STNK", "FTNK", "APC",  "APC", "MLRS",
                                    "JEEP", "BGGY", "HARV", "ARTY", "MSAM", "BIKE", "MCV"};
constexpr const char* Soldiers[] = {"E1", "E1", "E2", "E3", "E4", "E5", "C1", "E6", "E6", "E6", "ZEVO"};
constexpr int FirstRaider = 7;

constexpr const char* Opening = R"(
    [Basic]
    BuildLevel=98
    [GoodGuy]
    Credits=100
    [BadGuy]
    Credits=200
    MaxUnit=100
    [Waypoints]
    0=1560
    1=1574
    2=2456
    3=2470
    4=1311
    5=2719
    [TERRAIN]
    1950=T01,None
    2146=T01,None
    2080=SPLIT2,None
    [TeamTypes]
    RAID=BadGuy,0,0,0,1,0,7,3,0,0,2,E1:2,LTNK:1,1,Attack Base:50
    [Triggers]
    PROD=Time,Production,1,BadGuy,None,0
    AUTO=Time,Autocreate,2,BadGuy,None,0
    RAID=Time,Reinforce.,15,BadGuy,RAID,2
)";

// A section with a line for each kind in each base.
template <class Kinds, class Line> std::string Section(const char* name, const Kinds& kinds, Line line) {
    std::string text = Formatted("[%s]\n", name);
    int number = 0;
    for (size_t base = 0; base < std::size(BaseCorners); ++base) {
        for (int i = 0; i < static_cast<int>(std::size(kinds)); ++i) {
            // The number runs on from base to base, so that no key comes twice: with 15 vehicles
            // the second base begins at 015.
            text += Formatted("%03d=", number++) + line(base, kinds[i], i) + "\n";
        }
    }
    return text;
}

std::string XeroniteField() {
    std::string text = "[OVERLAY]\n";
    for (int row = 27; row < 30; ++row) {
        for (int column = 10; column < 54; ++column) text += Formatted("%d=XN1\n", CellAt(column, row));
    }
    return text;
}

}  // namespace

std::string WarScenario(const std::array<const char*, 4>& houses) {
    const auto structure = [&](size_t base, const char* kind, int i) {
        // WEAP is number 6: one plot right and one down, so 4 columns and 4 rows from the corner.
        const int cell = BaseCorners[base] + CellAt(i % PlotsInARow * PlotSide, i / PlotsInARow * PlotSide);
        return Formatted("%s,%s,256,%d,0,None", houses[base], kind, cell);
    };
    const auto vehicle = [&](size_t base, const char* kind, int i) {
        return Formatted("%s,%s,256,%d,0,Guard,None", houses[base], kind, BaseCorners[base] + CellAt(i, 17));
    };
    const auto soldier = [&](size_t base, const char* kind, int i) {
        // The raiders start behind the next base.
        const bool raids = i >= FirstRaider;
        // Raiders stand 4 columns apart in the row above the corner, so a corner cannot be in row
        // 0. The first base's are at columns 39, 43, 47 and 51 of row 38; the last base's wrap
        // round to the first base.
        const int cell =
            raids ? BaseCorners[(base + 1) % houses.size()] + (i - FirstRaider) * PlotSide - MapSide
                  : BaseCorners[base] + CellAt(i, 19);
        return Formatted("%s,%s,256,%d,0,Guard,0,None", houses[base], kind, cell);
    };
    return Opening + Section("STRUCTURES", Structures, structure) + Section("UNITS", Vehicles, vehicle) +
           Section("INFANTRY", Soldiers, soldier) + XeroniteField();
}

GameSetup LinkedWar(uint32_t seed, int local) {
    GameSetup setup = LinkedGame(3, local);
    setup.Seed = seed;
    setup.ResourceGrowth = setup.Crates = setup.ComputerPlayers = true;
    setup.UnitCount = 6;
    return setup;
}
