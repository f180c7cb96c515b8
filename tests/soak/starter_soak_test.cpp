/*
 * Soaks each scenario named in the list as a test of its own. The random player's seed is made
 * from the name, so a scenario gets the same one in each run.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/text.h"
#include "tests/soak/soak.h"
#include "tests/soak/soak_length.h"
#include "tests/soak/starter_mission.h"

namespace {

constexpr int SliceFrames = 300;

std::vector<std::string> StarterScenarioNames() {
    std::vector<std::string> names;
    std::ifstream list(KORVANE_DATA_SOURCES "/scenarios/list.txt");
    for (std::string line; std::getline(list, line);) {
        // Without a space find gives npos, and the whole line is the name.
        if (line.starts_with("SC")) names.push_back(line.substr(0, line.find(' ')));
    }
    return names;
}

class StarterScenario : public testing::TestWithParam<std::string> {};

TEST_P(StarterScenario, Soaked) {
    TestGame game;
    StarterMission mission(game, GetParam());
    Soak(
        game, [&] { return mission.Start(); }, ArchiveFileId(GetParam()), SoakFrames(SliceFrames));
}

// GoogleTest allows only letters, digits and underscores in this suffix, and no name twice.
INSTANTIATE_TEST_SUITE_P(Each, StarterScenario, testing::ValuesIn(StarterScenarioNames()),
                         [](const auto& scenario) { return scenario.param; });

}  // namespace
