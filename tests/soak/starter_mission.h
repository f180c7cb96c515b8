// A mission of the starter set, played by a test game from the French edition's archives.
#pragma once

#include <string>

#include "tests/support/test_game.h"

class StarterMission {
public:
    // Puts the archives into the game's folder. The name is one of the set's, such as SCB07EA.
    StarterMission(TestGame& game, std::string name);

    // Each start, the first too, takes the next seed: a mission that is soon lost is played again, and
    // then differently.
    bool Start();

private:
    TestGame& game_;
    std::string name_;
    GameSetup setup_;
    MixArchive scenarios_;
};
