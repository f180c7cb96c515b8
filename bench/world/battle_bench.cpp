#include <algorithm>
#include <ctime>
#include <numeric>
#include <vector>

#include "bench/bench.h"
#include "core/text.h"
#include "simulation/saves/saved_game.h"
#include "tests/support/test_game.h"

namespace {

constexpr int WholeArmy = 300;  // of vehicles, of soldiers, and of structures
constexpr int BattleFrames = 600;
constexpr int FrontWidth = 50;

// The two sides take the objects in turn, and line them up in ranks that lead away from the middle.
template <class Line> std::string Ranks(const char* section, int count, int firstRank, Line line) {
    std::string text = Formatted("[%s]\n", section);
    for (int i = 0; i < count; ++i) {
        const bool north = i % 2 == 0;
        const int place = i / 2;
        const int rank = firstRank + place / FrontWidth * 2;
        const CellNumber cell = CellAt(7 + place % FrontWidth, MapSide / 2 + (north ? -rank : rank));
        text += Formatted("%03d=%s,", i, north ? "GoodGuy" : "BadGuy") + line(place, cell) + "\n";
    }
    return text;
}

std::string Armies(int count) {
    const auto vehicle = [](int place, CellNumber cell) {
        constexpr const char* Kinds[] = {"MTNK", "LTNK", "HTNK", "JEEP", "ARTY", "BIKE"};
        return Formatted("%s,256,%d,0,Hunt,None", Kinds[place % std::size(Kinds)], cell);
    };
    const auto soldier = [](int place, CellNumber cell) {
        return Formatted("E%d,256,%d,0,Hunt,0,None", 1 + place % 4, cell);
    };
    const auto structure = [](int place, CellNumber cell) {
        return Formatted("%s,256,%d,0,None", place % 2 == 0 ? "GUN" : "GTWR", cell);
    };
    return Ranks("UNITS", count, 5, vehicle) + Ranks("INFANTRY", count, 11, soldier) +
           Ranks("STRUCTURES", count, 17, structure);
}

// Nobody stays hurt, so that the armies keep close to their size throughout.
void Heal() {
    for (MapEntity* object : LogicList) {
        if (object->IsCombatObject() && object->Strength > 0) object->Strength = object->Kind().FullStrength;
    }
}

// A battle under way. One that lacks part of its army meets no goal.
struct Battle : TestGame {
    Battle(benchmark::State& state, int army) : TestGame(Armies(army)) {
        if (GroundVehiclePool.Count() + InfantryPool.Count() + StructurePool.Count() != 3 * army) {
            state.SkipWithError("the army is incomplete");
        }
    }
};

double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// The seconds that each frame took, in rising order.
std::vector<double> TimeBattle(benchmark::State& state, int army) {
    Battle battle(state, army);
    std::vector<double> times;
    for (int frame = 0; frame < BattleFrames; ++frame) {
        Heal();
        const double start = ProcessorSeconds();
        battle.RunFrame();
        times.push_back(ProcessorSeconds() - start);
    }
    std::ranges::sort(times);
    return times;
}

template <int Army> double MeanFrame(benchmark::State& state) {
    const std::vector<double> times = TimeBattle(state, Army);
    return std::accumulate(times.begin(), times.end(), 0.0) / BattleFrames;
}

double SlowFrame(benchmark::State& state) {
    return TimeBattle(state, WholeArmy)[BattleFrames * 99 / 100];
}

void Save(benchmark::State& state) {
    Battle battle(state, WholeArmy);
    for (auto _ : state) {
        if (!WriteSavedGame(1, "Battle")) state.SkipWithError("not saved");
    }
}

void Load(benchmark::State& state) {
    Battle battle(state, WholeArmy);
    WriteSavedGame(1, "Battle");
    for (auto _ : state) {
        if (!ReadSavedGame(1)) state.SkipWithError("not loaded");
    }
}

const Goal Whole("logic_frame", MeanFrame<WholeArmy>, 15);
const Goal Half("logic_frame_half_army", MeanFrame<WholeArmy / 2>, 15);
const Goal Quarter("logic_frame_quarter_army", MeanFrame<WholeArmy / 4>, 15);

// These need only go unnoticed: a frame at the usual speed lasts over a thousand passes.
const Goal Slow("logic_frame_99th_percentile", SlowFrame, 150);
const Goal Saving("save_battle", Save, 500);
const Goal Loading("load_battle", Load, 500);

}  // namespace
