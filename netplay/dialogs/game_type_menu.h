// The choice between a cable or modem game and a network game.
#pragma once

#include "simulation/scenario/scenario.h"

// A cable or modem game is set up already when this returns. Single player stands for cancelled.
GameMode GameTypeMenu();
