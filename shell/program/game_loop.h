// The spine of the program: the menu, then the frames of one game, then the menu again.
// RunGameFrame and PollNetwork, which the dialogs call too, are declared in shell/ui/needs.h.
#pragma once

// Returns when the player leaves the menu.
void RunGameLoop();

// After a game has ended, or has failed to begin: fades out, signs off, and gives the player's own
// settings back.
void WindUpGame();

// Gives the map screen its input, and draws it. Waits of a linked game call this too.
void ServeMapScreen();
