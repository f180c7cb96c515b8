// The menu that opens during a game.
#pragma once

void RunOptionsMenu();
