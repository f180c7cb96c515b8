// Drawing the map screen over a crowded battlefield.
#include "bench/bench.h"
#include "shell/display/map_display.h"
#include "simulation/game_frame.h"
#include "simulation/scenario/mission_flow.h"
#include "tests/support/starter_pictures.h"
#include "tests/support/test_game.h"

namespace {

// A tank or a soldier in every second cell of the view.
std::string CrowdedScenario() {
    std::string units = "[UNITS]\n";
    std::string infantry = "[INFANTRY]\n";
    for (int row = 1; row <= 8; ++row) {
        for (int column = 1 + row % 2; column <= 13; column += 2) {
            const int cell = CellAt(column, row);
            if (row % 2 == 0) units += Formatted("%d=GoodGuy,MTNK,256,%d,64,Guard,None\n", cell, cell);
            if (row % 2 != 0) infantry += Formatted("%d=GoodGuy,E1,256,%d,0,Guard,0,None\n", cell, cell);
        }
    }
    return "[MAP]\nTheater=TEMPERATE\n" + units + infantry;
}

template <bool Complete> void Render(benchmark::State& state) {
    const StarterPictures pictures;
    const TestGame game;
    ResetForNewGame();
    SoloGame().Apply();
    SeedAndNameScenario();
    game.WriteScenario(ScenarioName, CrowdedScenario());
    if (!LoadMission(ScenarioName)) return state.SkipWithError("the scenario did not load");
    MapDisplay.Render();

    for (auto _ : state) {
        if (Complete) MapDisplay.RequestRedraw(Redraw::Complete);
        MapDisplay.Render();
    }
}

const Goal CompleteRedraw("complete_redraw", Render<true>, 5.0);
const Goal StillFrame("still_frame", Render<false>, 0.05);

}  // namespace
