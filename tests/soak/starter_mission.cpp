/*
 * Turns a mission's name into a game setup and lays out the files it is played from; each start
 * reuses that setup with only the seed changed.
 */
#include "tests/soak/starter_mission.h"

#include <filesystem>
#include <utility>

#include "tests/soak/war_scenario.h"

namespace {

constexpr const char* Archives[] = {"GENERAL.MIX", "DESERT.MIX", "TEMPERAT.MIX", "WINTER.MIX"};
constexpr const char* ScenarioArchive = Archives[0];

// A name such as SCB07EA tells the campaign and the number.
GameSetup SetupFor(const std::string& name) {
    // In SCB07EA the letter is B, and stoi reads 07 and stops at the E, which gives 7.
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

const char* CopyArchives(const TestGame& game) {
    for (const char* name : Archives) {
        // Throws if an archive is missing or already there, so a game's folder takes one
        // StarterMission.
        std::filesystem::copy(std::filesystem::path(KORVANE_BUILD_FOLDER "/data/french") / name,
                              game.Folder.Path());
    }
    return ScenarioArchive;
}

}  // namespace

// Members are initialised as declared: setup_ needs name_, and the archives are copied before
// scenarios_ is built.
StarterMission::StarterMission(TestGame& game, std::string name)
    : game_(game), name_(std::move(name)), setup_(SetupFor(name_)), scenarios_(CopyArchives(game)) {}

bool StarterMission::Start() {
    ++setup_.Seed;
    return game_.StartNamed(name_, setup_);
}
