// The menu that opens during a game. A multiplayer game runs on behind it.
#pragma once

// The game may have ended by the time this returns.
void RunOptionsMenu();
