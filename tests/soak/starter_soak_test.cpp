#include <gtest/gtest.h>

#include <fstream>

#include "core/text.h"
#include "tests/soak/soak.h"
#include "tests/soak/soak_length.h"
#include "tests/soak/war_scenario.h"

namespace {

constexpr int SliceFrames = 300;

std::vector<std::string> StarterScenarioNames() {
    std::vector<std::string> names;
    std::ifstream list(KORVANE_DATA_SOURCES "/scenarios/list.txt");
    for (std::string line; std::getline(list, line);) {
        if (line.starts_with("SC")) names.push_back(line.substr(0, line.find(' ')));
    }
    return names;
}

// A name such as SCB07EA tells the campaign and the number.
GameSetup SetupFor(const std::string& name) {
    const char campaign = name[2];
    GameSetup setup = campaign == 'M' ? LinkedWar(1) : SoloGame();
    setup.ScenarioNumber = std::stoi(name.substr(3));
    if (campaign == 'B') {
        setup.ScenarioPlayer = Campaign::BadGuy;
        setup.PlayerSide = HouseId::BadGuy;
    } else if (campaign == 'J') {
        setup.ScenarioPlayer = Campaign::Special;
        setup.SpecialOptions.Set(Special::Creatures);
    }
    return setup;
}

class StarterScenario : public testing::TestWithParam<std::string> {};

TEST_P(StarterScenario, Soaked) {
    TestGame game;
    for (const char* name : {"GENERAL.MIX", "DESERT.MIX", "TEMPERAT.MIX", "WINTER.MIX"}) {
        std::filesystem::copy(std::filesystem::path(KORVANE_BUILD_FOLDER "/data/french") / name,
                              game.Folder.Path());
    }
    const MixArchive scenarios("GENERAL.MIX");

    // A mission that is soon lost is played again, and then differently.
    GameSetup setup = SetupFor(GetParam());
    const auto start = [&] {
        ++setup.Seed;
        return game.StartNamed(GetParam(), setup);
    };
    Soak(game, start, ArchiveFileId(GetParam()), SoakFrames(SliceFrames));
}

INSTANTIATE_TEST_SUITE_P(Each, StarterScenario, testing::ValuesIn(StarterScenarioNames()),
                         [](const auto& scenario) { return scenario.param; });

}  // namespace
