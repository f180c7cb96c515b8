/*
 * Carries the options of a linked game between the program's settings and a GameOptions value.
 * Current gathers them, Fields lays them out in a record, IsSound checks their ranges, and Apply
 * puts them into force. A scenario travels as its number and is looked up again in the local list.
 */
#include "netplay/session/game_options.h"

#include <algorithm>

#include "core/record.h"
#include "simulation/scenario/multiplayer_rules.h"

namespace {

// Still fits the single byte that Fields gives the scenario.
constexpr int NobodysScenario = 255;

// Above it come the kinds that are not meant to be built in a linked game.
constexpr int HighestOfferedLevel = 98;

constexpr bool IsWithin(int value, int highest) {
    return value >= 0 && value <= highest;
}

int ChosenScenario() {
    // With an empty list the highest index is -1, so nothing counts as chosen.
    const bool chosen = IsWithin(MultiplayerScenarioIndex, static_cast<int>(ScenarioNumberList.size()) - 1);
    return chosen ? ScenarioNumberList[MultiplayerScenarioIndex] : NobodysScenario;
}

int IndexOfScenario(int number) {
    const auto found = std::ranges::find(ScenarioNumberList, number);
    return found == ScenarioNumberList.end() ? NoSelection
                                             : static_cast<int>(found - ScenarioNumberList.begin());
}

}  // namespace

int FrameDelayFor(uint32_t responseTime, int shortest) {
    constexpr uint32_t ResponseTicksPerFrame = 8;
    // A response of 60 ticks gives 7 frames. One of 24 gives 3, which a `shortest` of 5 raises to
    // 5.
    return std::clamp(static_cast<int>(responseTime / ResponseTicksPerFrame), shortest, MaxFrameDelay);
}

void SetMultiplayerResourceGrowth(bool on) {
    MultiplayerResourceGrowth = on;
    SpecialOptions.Set(Special::ResourceGrows, on);
    SpecialOptions.Set(Special::ResourceSpreads, on);
}

GameOptions GameOptions::Current() {
    GameOptions options{.Scenario = ChosenScenario()};
    TakeMultiplayerRules(options, options.GameSpeed);
    return options;
}

void GameOptions::Apply() const {
    MultiplayerScenarioIndex = IndexOfScenario(Scenario);
    ApplyMultiplayerRules(*this, GameSpeed);
    // The host's choice decides growth, whatever its special options said of it.
    SetMultiplayerResourceGrowth(ResourceGrowth);
}

// The order and widths here are the layout of the record, so machines that exchange it must agree
// on them.
void GameOptions::Fields(Record& record) {
    record.U8(Scenario);
    record.I32(Credits);
    record.Bits32({&Bases, &ResourceGrowth, &Crates, &ComputerPlayers});
    record.U8(BuildLevel);
    record.U8(UnitCount);
    record.U32(Seed);
    record.Flags32(SpecialOptions);
    record.I32(GameSpeed);
}

// Negative values fail as well as those that are too high. The scenario isn't judged here: Apply
// turns a number that the list lacks into NoSelection.
bool GameOptions::IsSound() const {
    return IsWithin(Credits, MaxCredits) && IsWithin(BuildLevel, HighestOfferedLevel) &&
           IsWithin(UnitCount, MaxUnitCount) && IsWithin(GameSpeed, PlaySettings::SlowestSpeed);
}
