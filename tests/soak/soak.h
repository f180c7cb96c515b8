// Plays a game with random orders, audits the world, and saves and loads it along the way.
#pragma once

#include <functional>

#include "tests/support/test_game.h"

// `start` begins the game, and begins it again whenever it has ended.
void Soak(TestGame& game, const std::function<bool()>& start, uint32_t seed, int frames);
