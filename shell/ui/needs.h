// What the dialogs ask of the rest of the shell, which defines all of it.
#pragma once

// Keeps music, speech and the links going. It never waits.
void PollNetwork();

// One frame of the game, with its wait. True when the game has ended.
bool RunGameFrame();

// True in a multiplayer game, which cannot stand still for one player's dialog.
bool GameRunsBehindDialogs();

// Clears BackPage and renders the map screen completely, which wipes any dialog off it.
void RepaintMapScreen();
