// What the dialogs ask of the rest of the shell, which defines all of it.
#pragma once

// Keeps music, speech and the links going. It never waits.
void PollNetwork();

// One frame of the game behind a box, with its wait. True when the game has ended, or the mission that
// was under way when the frame began: an answer given after that would be taken for the next mission.
bool RunGameFrameBehindBox();

// True in a multiplayer game, which cannot stand still for one player's dialog.
bool GameRunsBehindDialogs();

// Clears BackPage and renders the map screen completely, which wipes any dialog off it.
void RepaintMapScreen();
