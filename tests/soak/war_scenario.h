// A scenario in which four houses have a whole base and one of everything.
#pragma once

#include <array>
#include <string>

#include "tests/support/test_game.h"

inline constexpr std::array SoloHouses = {"GoodGuy", "BadGuy", "GoodGuy", "BadGuy"};
inline constexpr std::array LinkedHouses = {"Multi1", "Multi2", "Multi3", "Multi4"};

std::string WarScenario(const std::array<const char*, 4>& houses);

// Three players and the computer, with crates and growing Xeronite.
GameSetup LinkedWar(uint32_t seed, int local = 0);
