// The choice between a cable or modem game and a network game.
#pragma once

#include "world/game_state.h"

// A cable or modem game is set up already when this returns. Single player stands for cancelled.
GameMode GameTypeMenu();
