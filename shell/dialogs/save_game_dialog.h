// The list of saved games, from which one is loaded, overwritten or deleted.
#pragma once

// For the main menu. True when a game was loaded.
bool ChooseSavedGame();
