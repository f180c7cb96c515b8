// The spine of the program: the menu, then the frames of one game, then the menu again.
// PollNetwork and RunGameFrameBehindBox, which the dialogs call, are declared in shell/ui/needs.h.
#pragma once

// Returns when the player leaves the menu.
void RunGameLoop();

// One frame of the game, with its wait. True when the game has ended.
bool RunGameFrame();

// Checks the cells after every frame, and says when one is found wrong. No switch turns this on; it is
// there for the debugger.
extern bool MapCheckOn;

// After a game has ended, or has failed to begin: fades out, signs off, and gives the player's own
// settings back.
void WindUpGame();

// Gives the map screen its input, and draws it. Waits of a linked game call this too.
void ServeMapScreen();
