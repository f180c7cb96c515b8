// The title screen, and the way from its menu into a game.
#pragma once

// True when a game is set up and its first screen is drawn; false when the player wants to leave.
bool RunMainMenu(bool fadeIn);
