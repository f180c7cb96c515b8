// What is done once, between start-up and the first menu.
#pragma once

// Every failure ends the program.
void PrepareGame();
