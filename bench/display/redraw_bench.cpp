// Drawing the map screen over a crowded battlefield.
#include "bench/bench.h"
#include "core/text.h"
#include "shell/display/map_display.h"
#include "simulation/game_frame.h"
#include "simulation/scenario/mission_flow.h"
#include "tests/support/starter_pictures.h"
#include "tests/support/test_game.h"
#include "world/map/cell_map.h"
#include "world/needs.h"

namespace {

// Its view opens on a base, a field, trees, a road and the shore of a river.
constexpr const char* Mission = "SCG01EA";

bool CanStandOn(MapCell& cell) {
    const LandClass land = cell.Land();
    return (land == LandClass::Open || land == LandClass::Paved || land == LandClass::Xeronite) &&
           !cell.FirstOccupier();
}

// The mission as it is, with a tank or a soldier added in every second cell of its view where there is
// room: tanks on even rows, soldiers on odd ones.
std::string CrowdedMission() {
    const Bytes file = CachedFileData(std::string(Mission) + ".INI");
    std::string text(file.begin(), file.end());
    if (!LoadMission(Mission)) return {};

    std::string units;
    std::string infantry;
    const ViewCells view = CellsOfView();
    for (int row = 0; row < view.Rows; ++row) {
        for (int column = row % 2; column < view.Columns; column += 2) {
            const CellNumber cell = view.TopLeft + CellAt(column, row);
            if (!CanStandOn(WorldMap[cell])) continue;
            if (row % 2 == 0) units += Formatted("C%d=GoodGuy,MTNK,256,%d,64,Guard,None\r\n", cell, cell);
            if (row % 2 != 0) infantry += Formatted("C%d=GoodGuy,E1,256,%d,0,Guard,0,None\r\n", cell, cell);
        }
    }
    for (const auto& [section, lines] : {std::pair{"[UNITS]\r\n", units}, {"[INFANTRY]\r\n", infantry}}) {
        const size_t at = text.find(section);
        if (at == std::string::npos) return {};
        text.insert(at + std::string_view(section).size(), lines);
    }
    return text;
}

template <bool Complete> void Render(benchmark::State& state) {
    const StarterPictures pictures;
    const TestGame game;
    ResetForNewGame();
    SoloGame().Apply();
    SeedAndNameScenario();
    const std::string crowded = CrowdedMission();
    if (crowded.empty()) return state.SkipWithError("the mission did not load");
    game.WriteScenario(Mission, crowded);
    if (!LoadMission(Mission)) return state.SkipWithError("the crowded mission did not load");
    MapDisplay.Render();

    for (auto _ : state) {
        if (Complete) MapDisplay.RequestRedraw(Redraw::Complete);
        MapDisplay.Render();
    }
}

const Goal CompleteRedraw("complete_redraw", Render<true>, 5.0);
const Goal StillFrame("still_frame", Render<false>, 0.05);

}  // namespace
